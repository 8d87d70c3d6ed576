#include "content/terrain/StripLooks.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/VoxelArt.h"
#include "content/terrain/PropVoxels.h"
#include "content/terrain/RowShade.h"
#include "content/terrain/Spin.h"
#include "content/visuals/Shapes.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "world/StripGeometry.h"

namespace grue {
namespace {

// The floors' looks run past the edge cells (±11) so the strip doesn't end where the view does.
constexpr int kLookHalfWidth = 18;
constexpr int kPlayableHalfWidth = strip::kEdgeCell;
constexpr float kOutsideShade = 0.78f;
// Water lies a little under the floors' tops: a log floating level with them rides above it.
constexpr float kWaterTop = -0.15f;
// Lane marks along the far edge of a road row, every other cell.
constexpr glm::vec3 kMarkSize{0.06f, 0.02f, 0.45f};
constexpr float kMarkX = 0.46f;
constexpr glm::vec3 kRippleSize{0.08f, 0.02f, 0.4f};
// The templates' objects stand by their centres; their looks by their feet.
constexpr float kStandingLookY = -0.5f;
constexpr float kLogLookY = -0.2f;
constexpr float kTankLookY = -1.2f;
constexpr float kCoinLookY = -0.225f;
constexpr float kCircleLookY = -0.51f;
// Shapes each kind of obstacle comes in (tree heights, rock turns).
constexpr int kVariants = 3;
const glm::vec4 kPickupGlow{0.3f, 0.22f, 0.02f, 1.0f};
const glm::vec4 kCircleGlow{0.16f, 0.06f, 0.3f, 1.0f};
constexpr float kFillLight = 0.3f;

// One unit-voxel row, 27 cells across, in alternating colours and darker off the strip.
std::shared_ptr<const Mesh> RowSlab(const glm::vec4& light, const glm::vec4& dark) {
    VoxelGrid grid({1, 1, 2 * kLookHalfWidth + 1}, 1.0f);
    std::uint8_t colours[2][2] = {
        {grid.AddColour(light), grid.AddColour(dark)},
        {grid.AddColour(Shade(light, kOutsideShade)), grid.AddColour(Shade(dark, kOutsideShade))},
    };
    for (int z = -kLookHalfWidth; z <= kLookHalfWidth; ++z) {
        bool outside = std::abs(z) > kPlayableHalfWidth;
        grid.Set({0, 0, z + kLookHalfWidth}, colours[outside][(z & 1) != 0]);
    }
    return MakeVoxelMesh(grid);
}

SceneObject& Attach(SceneObject& parent, std::shared_ptr<SceneObject> child, const glm::vec3& at) {
    child->localPosition = at;
    child->SetParent(&parent, false);
    return *child;
}

SceneObject& AddLook(SceneObject& parent, const std::shared_ptr<const Mesh>& mesh, const glm::vec3& at) {
    return Attach(parent, MakeMeshObject("Look", mesh, glm::vec4(1.0f)), at);
}

SceneObject& AddLook(SceneObject& parent, const VoxelGrid& grid, const glm::vec3& at) {
    return Attach(parent, MakeVoxelModel("Look", grid), at);
}

void Flat(SceneObject& look) {
    look.GetComponent<MeshRenderer>()->castShadows = false;
}

void Glow(SceneObject& look, const glm::vec4& emission) {
    look.GetComponent<MeshRenderer>()->material().SetColor(Material::kEmissionColor, emission);
}

// Props that have a face turn it to the view, which looks along the strip from behind.
void FaceTheView(SceneObject& look) {
    look.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
}

}  // namespace

StripLooks::StripLooks(ThemeLook look)
    : look_(std::move(look)),
      ground_(RowSlab(look_.groundLight, look_.groundDark)),
      road_(RowSlab(look_.road, Shade(look_.road, 0.96f))),
      water_(RowSlab(look_.water, look_.water)) {
    for (ObstacleStyle style : look_.obstacles)
        for (int variant = 0; variant < kVariants; ++variant) {
            auto& mesh = obstacles_[{style, variant}];
            if (!mesh) mesh = MakeVoxelMesh(ObstacleVoxels(style, variant));
        }
}

const std::shared_ptr<const Mesh>& StripLooks::ObstacleMesh(ObstacleStyle style, int variant) const {
    return obstacles_.at({style, variant});
}

void StripLooks::AddFloor(SceneObject& row, const std::shared_ptr<const Mesh>& mesh) const {
    SceneObject& floor = AddLook(row, mesh, {0.0f, -1.0f, 0.0f});
    Flat(floor);
    floor.AddComponent<RowShade>();
}

// Every obstacle of the row gets a prop from the theme's scatter; the strip's edges take the
// theme's first kind at its tallest, a wall of trees or cacti along both sides.
void StripLooks::AddObstacleLooks(SceneObject& row) const {
    std::uint32_t seed = static_cast<std::uint32_t>(std::hash<std::string>{}(row.name()));
    for (const auto& child : row.children()) {
        if (child->tag != "Obstacle") continue;
        int cell = static_cast<int>(std::lround(child->localPosition.z));
        bool edge = std::abs(cell) > kPlayableHalfWidth;
        std::uint32_t h = VoxelHash({cell, static_cast<int>(seed % 9973), 0});
        ObstacleStyle style = edge ? look_.obstacles.front() : look_.obstacles[h % look_.obstacles.size()];
        int variant = edge ? kVariants - 1 : static_cast<int>((h >> 8) % kVariants);
        SceneObject& look = AddLook(*child, ObstacleMesh(style, variant), {0.0f, kStandingLookY, 0.0f});
        if (style == ObstacleStyle::Snowman) FaceTheView(look);
    }
}

void StripLooks::DressSafeFloor(SceneObject& row) const {
    AddFloor(row, ground_);
    AddObstacleLooks(row);
}

void StripLooks::DressDangerFloor(SceneObject& row) const {
    AddFloor(row, road_);
    AddObstacleLooks(row);
    if (look_.roadMark.a <= 0.0f) return;
    for (int z = -kPlayableHalfWidth; z <= kPlayableHalfWidth; z += 2) {
        auto mark = MakeMeshObject("Look", UnitCube(), look_.roadMark);
        mark->localScale = kMarkSize;
        Flat(Attach(row, mark, {kMarkX, kMarkSize.y * 0.5f, static_cast<float>(z)}));
    }
}

void StripLooks::DressRiver(SceneObject& row) const {
    Flat(AddLook(row, water_, {0.0f, kWaterTop - 1.0f, 0.0f}));
    // Ripples drifting on the surface, staggered so rivers of several rows don't line up.
    for (int z = -kPlayableHalfWidth; z <= kPlayableHalfWidth; z += 3) {
        auto ripple = MakeMeshObject("Look", UnitCube(), look_.foam);
        ripple->localScale = kRippleSize;
        float x = (z / 3) % 2 ? 0.2f : -0.15f;
        Flat(Attach(row, ripple, {x, kWaterTop + kRippleSize.y * 0.5f, static_cast<float>(z) + 0.3f}));
    }
    for (const auto& child : row.children()) {
        if (child->tag != "Obstacle") continue;
        // The river's side walls: the theme's first kind of obstacle standing in the water.
        AddLook(*child, ObstacleMesh(look_.obstacles.front(), kVariants - 1), {0.0f, kStandingLookY, 0.0f});
    }
}

void StripLooks::DressLog(SceneObject& log, int length) const {
    AddLook(log, FloatVoxels(look_.floats, length), {0.0f, kLogLookY, 0.0f});
}

void StripLooks::DressVehicle(SceneObject& vehicle, VehicleStyle style, int length,
                              const glm::vec4& paint) const {
    AddLook(vehicle, VehicleVoxels(style, length, paint), {0.0f, kStandingLookY, 0.0f});
}

void StripLooks::DressTank(SceneObject& tank) const {
    AddLook(tank, TankVoxels(), {0.0f, kTankLookY, 0.0f});
}

void StripLooks::DressMonster(SceneObject& monster) const {
    AddLook(monster, MonsterVoxels(look_.monster), {0.0f, kStandingLookY, 0.0f});
}

std::shared_ptr<SceneObject> StripLooks::MakeLight() const {
    auto light = SceneObject::Create("ThemeLight");
    auto* ambient = light->AddComponent<AmbientLight>();
    ambient->skyColor = look_.ambientSky;
    ambient->groundColor = look_.ambientGround;
    // A fill from the side the sun doesn't reach, in the theme's tint; it casts no shadows.
    auto* fill = light->AddComponent<Light>();
    fill->color = look_.sun;
    fill->intensity = kFillLight;
    light->SetEulerAngles({35.0f, -120.0f, 0.0f});
    return light;
}

void DressPickup(SceneObject& pickup) {
    SceneObject& look = AddLook(pickup, CoinVoxels(), {0.0f, kCoinLookY, 0.0f});
    Glow(look, kPickupGlow);
    look.AddComponent<Spin>()->degreesPerSecond = 120.0f;
}

void DressMagicCircle(SceneObject& circle) {
    SceneObject& look = AddLook(circle, MagicCircleVoxels(), {0.0f, kCircleLookY, 0.0f});
    Flat(look);
    Glow(look, kCircleGlow);
    look.AddComponent<Spin>()->degreesPerSecond = 30.0f;
}

void DressMarkCharacter(SceneObject& character, int which) {
    FaceTheView(AddLook(character, MarkCharacterVoxels(which), {0.0f, kStandingLookY, 0.0f}));
}

}  // namespace grue
