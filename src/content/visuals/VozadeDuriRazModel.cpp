/*
 * Builds a tank in one of three paints and a glowing flame ball out of small coloured voxel grids.
 * Each grid is painted on a PropCanvas in a set order, as later strokes cover earlier ones, and
 * MakeVoxelModel turns it into a scene object. The tank's parts hang in a tree, the turret under
 * the look and the barrel under the turret, so turning one carries all that hangs below it.
 */
#include "content/visuals/VozadeDuriRazModel.h"

#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace grue {
namespace {

constexpr float kVoxel = 0.1f;
const glm::vec4 kTrack{0.18f, 0.18f, 0.2f, 1.0f};
const glm::vec4 kWheel{0.45f, 0.45f, 0.47f, 1.0f};
const glm::vec4 kSteel{0.3f, 0.3f, 0.32f, 1.0f};
const glm::vec4 kHatch{0.22f, 0.22f, 0.24f, 1.0f};
const glm::vec4 kFlameCore{1.0f, 0.85f, 0.3f, 1.0f};
const glm::vec4 kFlameRim{1.0f, 0.42f, 0.08f, 1.0f};
const glm::vec4 kFlameGlow{0.9f, 0.45f, 0.1f, 1.0f};

struct Paint {
    glm::vec4 base;
    glm::vec4 blotch;
};

Paint PaintOf(TankCamo camo) {
    switch (camo) {
        case TankCamo::Woodland:
            return {{0.38f, 0.47f, 0.27f, 1.0f}, {0.27f, 0.33f, 0.2f, 1.0f}};
        case TankCamo::Desert:
            return {{0.8f, 0.68f, 0.45f, 1.0f}, {0.6f, 0.46f, 0.3f, 1.0f}};
        case TankCamo::Winter:
            return {{0.9f, 0.92f, 0.95f, 1.0f}, {0.55f, 0.6f, 0.66f, 1.0f}};
    }
    return {};
}

// Blotches of the darker paint over the base, the same on every tank of a theme.
void Camouflage(PropCanvas& c, const Paint& paint, std::uint32_t seed) {
    c.Recolour(paint.blotch, [&](glm::ivec3 cell) {
        // Integer division groups the cells into patches 3 voxels wide: x 0 to 2 give 0, x 3 to 5
        // give 1. Hashing the patch colours whole blocks alike, about one in three, and the seed
        // shifts the pattern so that hull and turret differ.
        glm::ivec3 patch = cell / 3;
        return VoxelHash(patch + glm::ivec3(static_cast<int>(seed))) % 3 == 0;
    });
}

// Two tracks with road wheels, and the hull between them with a sloped front.
VoxelGrid HullVoxels(const Paint& paint) {
    PropCanvas c({14, 6, 14}, kVoxel);
    c.Box({3, 2, 1}, {10, 5, 12}, paint.base);
    // Done before the tracks are painted, so that they keep their plain colours.
    Camouflage(c, paint, 7);
    // The glacis: the top front edge cut away.
    for (int x = 3; x <= 10; ++x) c.Clear({x, 5, 12});
    for (int x : {0, 11}) {
        c.Box({x, 0, 0}, {x + 2, 3, 13}, kTrack);
        for (int z = 2; z <= 11; z += 3) c.Box({x, 1, z}, {x + 2, 2, z + 1}, kWheel);
        // The track's links, every other one raised.
        for (int z = 0; z <= 13; z += 2) c.Set({x + 1, 3, z}, kSteel);
    }
    return c.grid();
}

VoxelGrid TurretVoxels(const Paint& paint) {
    PropCanvas c({8, 5, 8}, kVoxel);
    c.Box({0, 0, 0}, {7, 2, 7}, paint.base);
    Camouflage(c, paint, 11);
    // The commander's hatch on top.
    c.Box({1, 3, 1}, {3, 4, 3}, kHatch);
    c.Box({5, 3, 2}, {5, 3, 2}, kSteel);
    return c.grid();
}

VoxelGrid BarrelVoxels(const Paint& paint) {
    PropCanvas c({2, 2, 4}, kVoxel);
    c.Box({0, 0, 0}, {1, 1, 3}, kSteel);
    c.Box({0, 0, 0}, {1, 1, 1}, paint.base);
    return c.grid();
}

VoxelGrid FlameBallVoxels() {
    PropCanvas c({6, 6, 6}, 0.06f);
    c.Ball({3.0f, 3.0f, 3.0f}, 3.0f, kFlameRim);
    c.Ball({3.0f, 3.0f, 3.0f}, 2.0f, kFlameCore);
    return c.grid();
}

// The returned raw pointer relies on the parent keeping the child alive, as this shared_ptr ends
// with the call.
SceneObject* Part(SceneObject& parent, std::shared_ptr<SceneObject> part, const glm::vec3& at) {
    part->localPosition = at;
    part->SetParent(&parent, false);
    return part.get();
}

SceneObject* Pivot(SceneObject& parent, std::string name, const glm::vec3& at) {
    return Part(parent, SceneObject::Create(std::move(name)), at);
}

}  // namespace

std::shared_ptr<SceneObject> MakeTankModel(TankCamo camo) {
    const Paint paint = PaintOf(camo);
    auto look = SceneObject::Create("Look");
    Part(*look, MakeVoxelModel("Hull", HullVoxels(paint)), glm::vec3(0.0f));
    SceneObject* turret = Part(*look, MakeVoxelModel("Turret", TurretVoxels(paint)), {0.0f, 0.6f, -0.1f});
    // The barrel turns about its breech, at the turret's front, a little above the hull.
    SceneObject* barrel = Pivot(*turret, "Barrel", {0.0f, 0.15f, 0.35f});
    // The tube is 0.4 long and 0.2 thick: 0.2 forward makes it start at the pivot, and 0.1 down
    // centres it on the pivot's axis. The muzzle at 0.45 then lies 0.05 beyond its tip.
    Part(*barrel, MakeVoxelModel("Tube", BarrelVoxels(paint)), {0.0f, -0.1f, 0.2f});
    Pivot(*barrel, "Muzzle", {0.0f, 0.0f, 0.45f});
    return look;
}

std::shared_ptr<SceneObject> MakeFlameBallModel() {
    // The name must match kVisibleBody in FlameBullet.cpp, by which a spent bullet finds its body
    // to destroy.
    auto ball = SceneObject::Create("Sphere");
    auto mesh = MakeVoxelModel("Ball", FlameBallVoxels());
    mesh->GetComponent<MeshRenderer>()->material().SetColor(Material::kEmissionColor, kFlameGlow);
    // Six voxels of 0.06 make 0.36, and the model stands on its base, so lowering it by half
    // centres it.
    Part(*ball, std::move(mesh), {0.0f, -0.18f, 0.0f});
    return ball;
}

}  // namespace grue
