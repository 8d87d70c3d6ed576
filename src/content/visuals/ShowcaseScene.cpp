/*
 * Builds a small voxel world and registers its builder under a scene name. RowAt decides what each
 * x row is, and both the floor and the props ask it, so cars land on roads, logs on rivers and
 * trees on grass. Positions come from a fixed pattern and a hash of the cell, so each build starts
 * out the same. From then on one component slides cars and logs along z, and another squashes and
 * stretches the Grue.
 */
#include "content/visuals/ShowcaseScene.h"

#include <cmath>
#include <string>

#include "content/visuals/GrueModel.h"
#include "content/visuals/Palette.h"
#include "content/visuals/Shapes.h"
#include "content/visuals/VoxelModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"

namespace grue {
namespace {

enum class Row { Grass, Road, River };

constexpr int kFirstRow = -5;
constexpr int kLastRow = 24;
constexpr int kHalfWidth = 7;     // cells either side of the centre line
constexpr int kPlayableHalf = 4;  // beyond this the strip is darker, out of bounds
constexpr float kFloorDepth = 0.5f;
constexpr float kWaterDrop = 0.18f;

// Rows up to x = 1 are grass; from x = 2 the 14 entries repeat. Both x = 7 and x = 21 read entry
// 5, a river.
Row RowAt(int x) {
    static const Row kPattern[] = {Row::Grass, Row::Grass, Row::Road,  Row::Road, Row::Grass,
                                   Row::River, Row::River, Row::Grass, Row::Road, Row::Road,
                                   Row::Road,  Row::Grass, Row::River, Row::Grass};
    int n = static_cast<int>(std::size(kPattern));
    return x <= 1 ? Row::Grass : kPattern[((x - 2) % n + n) % n];
}

// Where the trees and rocks stand: a fixed scatter.
std::uint32_t CellHash(int x, int z) {
    // The products are signed ints until the cast, so x must stay within 29 of zero and z within
    // 110, or they overflow.
    auto h = static_cast<std::uint32_t>(x * 73856093) ^ static_cast<std::uint32_t>(z * 19349663);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

glm::vec4 Shade(const glm::vec4& colour, float factor) {
    return glm::vec4(glm::vec3(colour) * factor, colour.a);
}

// Cars drive and logs float across the strip, coming back round at the far side.
class Drift : public Cloneable<Drift> {
public:
    float speed = 1.0f;
    void Update() override {
        SceneObject* o = gameObject();
        float z = o->localPosition.z + speed * Engine::Current().clock().deltaTime();
        // The span is 18, from -9 to 9, which puts the jump two cells past the last floor cell. A
        // car at 9.1 reappears at -8.9, keeping its overshoot. One wrap a frame is enough while a
        // frame's step stays below the span.
        float span = 2.0f * (kHalfWidth + 2);
        if (z > kHalfWidth + 2) z -= span;
        if (z < -kHalfWidth - 2) z += span;
        o->localPosition.z = z;
    }
};

// The Grue breathes while it waits for the first hop.
class Breathe : public Cloneable<Breathe> {
public:
    void Update() override {
        float t = static_cast<float>(Engine::Current().clock().time());
        float s = 0.04f * std::sin(t * 3.0f);
        // Height shrinks as width and depth grow, by at most 4 percent. The whole scale is
        // overwritten, so one set elsewhere on this object does not last.
        gameObject()->localScale = glm::vec3(1.0f + s, 1.0f - s, 1.0f + s);
    }
};

// The shared cube measures one unit, so `size` is the full extent and `position` the centre. The
// returned renderer belongs to the block, not to the caller.
MeshRenderer& AddBlock(Scene& scene, const glm::vec3& position, const glm::vec3& size,
                       const glm::vec4& colour, const std::string& name) {
    auto block = MakeMeshObject(name, UnitCube(), colour);
    block->localPosition = position;
    block->localScale = size;
    scene.AddRoot(block);
    return *block->GetComponent<MeshRenderer>();
}

// The floor only receives shadows: nothing lies beneath it, and leaving it out of the shadow map
// saves most of that pass.
void AddFloorBlock(Scene& scene, const glm::vec3& position, const glm::vec4& colour,
                   const std::string& name) {
    AddBlock(scene, position, {1, kFloorDepth, 1}, colour, name).castShadows = false;
}

void AddTree(Scene& scene, int x, int z, int height) {
    glm::vec3 base(static_cast<float>(x), 0.0f, static_cast<float>(z));
    AddBlock(scene, base + glm::vec3(0, 0.25f, 0), {0.32f, 0.5f, 0.32f}, Palette::kTrunk, "Trunk");
    for (int level = 0; level < height; ++level) {
        // Layers are 0.55 high and 0.55 apart, so they meet exactly while narrowing from 0.82 to
        // 0.70 to 0.58.
        float size = 0.82f - 0.12f * static_cast<float>(level);
        glm::vec4 colour = level % 2 ? Palette::kLeavesLight : Palette::kLeaves;
        AddBlock(scene, base + glm::vec3(0, 0.85f + 0.55f * static_cast<float>(level), 0),
                 {size, 0.55f, size}, colour, "Leaves");
    }
}

VoxelGrid CarVoxels() {
    VoxelGrid car({9, 6, 16}, 0.1f);
    std::uint8_t body = car.AddColour(Palette::kCarRed);
    std::uint8_t glass = car.AddColour(Palette::kCarWindow);
    std::uint8_t tyre = car.AddColour(Palette::kTyre);
    // Later fills overwrite earlier ones, so order matters: the roof replaces the top of the solid
    // glass cabin except a rim at front and back, and the tyres cut into the body's lowest layer.
    car.Fill({0, 1, 0}, {8, 3, 15}, body);
    car.Fill({1, 4, 3}, {7, 5, 11}, glass);
    car.Fill({1, 5, 4}, {7, 5, 10}, body);
    for (int z : {2, 12}) {
        car.Fill({0, 0, z}, {0, 1, z + 2}, tyre);
        car.Fill({8, 0, z}, {8, 1, z + 2}, tyre);
    }
    return car;
}

void AddFloor(Scene& scene) {
    for (int x = kFirstRow; x <= kLastRow; ++x) {
        Row row = RowAt(x);
        for (int z = -kHalfWidth; z <= kHalfWidth; ++z) {
            bool outside = std::abs(z) > kPlayableHalf;
            float shade = outside ? 0.8f : 1.0f;
            // Centred half a depth down, so the floor's top lies at y = 0, where the props stand.
            glm::vec3 cell(static_cast<float>(x), -kFloorDepth * 0.5f, static_cast<float>(z));
            switch (row) {
                case Row::Grass:
                    // A negative odd sum gives -1, which still counts as true, so the chequer runs
                    // unbroken across zero.
                    AddFloorBlock(scene, cell,
                                  Shade((x + z) % 2 ? Palette::kGrassLight : Palette::kGrassDark, shade),
                                  "Grass");
                    break;
                case Row::Road:
                    AddFloorBlock(scene, cell, Shade(Palette::kRoad, shade), "Road");
                    // A stripe lies on the border between two road rows, so a three-row road gets
                    // two lines. Skipping odd z makes the dashes.
                    if (RowAt(x + 1) == Row::Road && z % 2 == 0) {
                        AddBlock(scene, {static_cast<float>(x) + 0.5f, 0.005f, static_cast<float>(z)},
                                 {0.08f, 0.01f, 0.5f}, Palette::kRoadStripe, "Stripe")
                            .castShadows = false;
                    }
                    break;
                case Row::River:
                    // The water's top is at -0.18. Logs reach from -0.20 to 0.08, so they dip just
                    // into it.
                    AddFloorBlock(scene, cell - glm::vec3(0, kWaterDrop, 0), Shade(Palette::kWater, shade),
                                  "Water");
                    break;
            }
        }
    }
}

void AddProps(Scene& scene) {
    auto car = CarVoxels();
    auto carMesh = MakeVoxelMesh(car);
    for (int x = kFirstRow; x <= kLastRow; ++x) {
        Row row = RowAt(x);
        if (row == Row::Grass) {
            for (int z = -kHalfWidth; z <= kHalfWidth; ++z) {
                std::uint32_t h = CellHash(x, z);
                bool edge = std::abs(z) > kPlayableHalf;
                // Keeps the nine cells around the origin, where the Grue stands, free of props.
                bool nearGrue = x >= -1 && x <= 1 && std::abs(z) <= 1;
                if (nearGrue) continue;
                // One roll from 0 to 99 picks the prop: in the playable strip 0 to 11 is a tree
                // and 12 to 15 a rock; out of bounds 0 to 54 and 55 to 59, so growth is far denser
                // there.
                if (h % 100 < (edge ? 55u : 12u))
                    AddTree(scene, x, z, 1 + static_cast<int>(h >> 8) % 3);
                else if (h % 100 < (edge ? 60u : 16u)) {
                    AddBlock(scene, {static_cast<float>(x), 0.15f, static_cast<float>(z)},
                             {0.55f, 0.3f, 0.5f}, Palette::kRock, "Rock");
                }
            }
        } else if (row == Row::Road) {
            auto vehicle = MakeMeshObject("Car", carMesh, glm::vec4(1.0f));
            vehicle->localPosition = {static_cast<float>(x), 0.0f,
                                      static_cast<float>(CellHash(x, 0) % 9) - 4.0f};
            // Odd rows drive towards +z, even ones towards -z. The model faces +z, so the latter
            // are turned round; Drift changes the position directly, so the turn does not alter
            // their course.
            float speed = x % 2 ? 2.2f : -1.6f;
            if (speed < 0.0f) vehicle->SetLocalEulerAngles({0, 180, 0});
            vehicle->AddComponent<Drift>()->speed = speed;
            scene.AddRoot(vehicle);
        } else {
            for (int k = 0; k < 2; ++k) {
                auto log = MakeBox("Log", {0.7f, 0.28f, 2.6f}, Palette::kLogBark);
                // Two logs start 7 apart, shifted by x % 3 to stagger neighbouring rivers: row 7
                // has them at -2 and 5, row 8 at -1 and 6.
                log->localPosition = {static_cast<float>(x), -0.06f, static_cast<float>(k * 7 - 3 + x % 3)};
                log->AddComponent<Drift>()->speed = x % 2 ? 0.9f : -0.7f;
                scene.AddRoot(log);
            }
        }
    }
    auto coinMesh = MeshShapes::Cylinder(0.22f, 0.07f, 12);
    for (int x : {3, 6, 10}) {
        auto coin = MakeMeshObject("Coin", coinMesh, Palette::kCoin);
        coin->localPosition = {static_cast<float>(x), 0.4f, x % 2 ? 1.0f : -2.0f};
        coin->SetLocalEulerAngles({90, 30, 0});
        coin->GetComponent<MeshRenderer>()->material().SetColor(Material::kEmissionColor,
                                                                glm::vec4(0.25f, 0.18f, 0.0f, 1));
        scene.AddRoot(coin);
    }
}

void AddGrue(Scene& scene) {
    auto grue = MakeGrueModel();
    // Turned to the camera for the picture; in play the model faces +z along its hops.
    grue->SetLocalEulerAngles({0, -125, 0});
    grue->AddComponent<Breathe>();
    auto& look = grue->GetComponent<MeshRenderer>()->material();
    look.SetFloat(Material::kSmoothness, 0.55f);
    scene.AddRoot(grue);
}

void AddCameraAndLights(Scene& scene) {
    auto camera = SceneObject::Create("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    auto* view = camera->AddComponent<Camera>();
    view->orthographic = true;
    view->orthographicSize = 6.333f;
    view->nearClipPlane = 1.0f;
    view->farClipPlane = 60.0f;
    view->backgroundColor = Palette::kSky;
    glm::vec3 target(2.7f, 0.0f, 1.2f);
    // The view is orthographic, so the 25 units of distance do not change the picture's scale;
    // they only need to keep the strip between the clip planes.
    camera->localPosition = target - glm::normalize(glm::vec3(1.0f, -1.5f, 0.45f)) * 25.0f;
    camera->SetRotation(LookRotation(target - camera->localPosition));
    scene.AddRoot(camera);

    auto sun = SceneObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->color = {1.0f, 0.95f, 0.86f};
    light->intensity = 0.95f;
    light->shadows = true;
    sun->SetRotation(LookRotation(glm::vec3(0.45f, -1.0f, -0.55f)));
    scene.AddRoot(sun);

    auto sky = SceneObject::Create("Ambient");
    auto* ambient = sky->AddComponent<AmbientLight>();
    ambient->skyColor = {0.52f, 0.57f, 0.7f};
    ambient->groundColor = {0.32f, 0.3f, 0.28f};
    scene.AddRoot(sky);
}

}  // namespace

// Each step only adds new root objects, so calling this twice on one scene would double
// everything.
void BuildVoxelShowcase(Scene& scene) {
    AddCameraAndLights(scene);
    AddFloor(scene);
    AddProps(scene);
    AddGrue(scene);
}

void RegisterVisualScenes(SceneManager& scenes) {
    scenes.Register(kVoxelShowcaseSceneName, SceneRecipe{{BuildVoxelShowcase}});
}

}  // namespace grue
