#include "content/terrain/StripLooks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/VoxelArt.h"
#include "content/terrain/PropVoxels.h"
#include "content/terrain/RiverCurrent.h"
#include "content/terrain/RowShade.h"
#include "content/terrain/StripBackdrop.h"
#include "content/visuals/Shapes.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "world/RoadModel.h"
#include "world/StripGeometry.h"

namespace grue {
namespace {

// The floors' looks run past the walls (±11) so the strip doesn't end where the view does: a
// landscape window sees about ±25 cells across the farthest rows.
constexpr int kLookHalfWidth = 27;
constexpr int kPlayableHalfWidth = strip::kEdgeCell;
constexpr float kOutsideShade = 0.78f;
// Water lies a little under the floors' tops: a log floating level with them rides above it.
constexpr float kWaterTop = -0.15f;
// The water is a patchwork of half-cell voxels in three depths of its colour.
constexpr float kWaterVoxel = 0.5f;
constexpr float kDeepWater = 0.88f;
constexpr float kShallowWater = 1.08f;
// Flecks on the current: small, square and sparse, so no row of them reads as a lane mark.
constexpr glm::vec3 kFleckSize{0.14f, 0.02f, 0.14f};
constexpr int kFlecksPerRiver = 9;
constexpr float kFleckBlend = 0.55f;  // how far from the water's colour toward the foam's
constexpr float kShimmer = 0.07f;     // the shimmer's peak, as a share of the water's colour
constexpr float kCurrentSpeed = 0.45f;
// Lane marks along the far edge of a road row, every other cell.
constexpr glm::vec3 kMarkSize{0.06f, 0.02f, 0.45f};
constexpr float kMarkX = 0.46f;
// Ground details in tenths of a cell, up to three per free cell.
constexpr int kDetailGrain = 10;
constexpr int kDetailsPerCell = 3;
// The templates' objects stand by their centres; their looks by their feet.
constexpr float kStandingLookY = -0.5f;
constexpr float kLogLookY = -0.2f;
// Shapes each kind of obstacle comes in (tree heights, rock turns).
constexpr int kVariants = 3;
constexpr float kFillLight = 0.3f;
// The floors, the water and the ground past the strip come in pieces of 4 rows by 4 cells (a
// portrait view shows about 10 cells of a row), so the cells far off to the sides cost nothing:
// every vertex given is lit before a triangle off screen can be dropped.
constexpr glm::vec2 kPieceSize{4.0f, 4.0f};

std::shared_ptr<const Mesh> InPieces(std::shared_ptr<Mesh> mesh) {
    mesh->SplitIntoPieces(kPieceSize);
    return mesh;
}

// Unit-voxel rows, 55 cells across, in alternating colours and darker off the strip. A floor is
// one row (its shade comes with the row's place); the ground past the strip's ends is many, with
// every odd one (counting the first as odd or even) shaded as the strip's own rows are.
// The camera looks down the strip from behind and never past its sides, so a slab keeps only its
// top and the side toward the camera, which shows over a river; its bottom, its far side and its
// ends (far outside the view, and turned away from it) are left out.
std::shared_ptr<const Mesh> FloorSlab(const glm::vec4& light, const glm::vec4& dark, int rows = 1,
                                      bool firstRowOdd = false) {
    const float oddShade = RowShade().oddRowShade;
    VoxelGrid grid({rows, 1, 2 * kLookHalfWidth + 1}, 1.0f);
    std::uint8_t colours[2][2][2];  // by row parity, off the strip, cell parity
    for (int odd = 0; odd < 2; ++odd)
        for (int outside = 0; outside < 2; ++outside)
            for (int cell = 0; cell < 2; ++cell) {
                float shade = (odd ? oddShade : 1.0f) * (outside ? kOutsideShade : 1.0f);
                colours[odd][outside][cell] = grid.AddColour(Shade(cell ? dark : light, shade));
            }
    for (int x = 0; x < rows; ++x)
        for (int z = -kLookHalfWidth; z <= kLookHalfWidth; ++z) {
            bool odd = ((x + (firstRowOdd ? 1 : 0)) & 1) != 0;
            bool outside = std::abs(z) > kPlayableHalfWidth;
            grid.Set({x, 0, z + kLookHalfWidth}, colours[odd][outside][(z & 1) != 0]);
        }
    return InPieces(MakeVoxelMesh(grid, kFacingUp | kFacingLeft));
}

// The river's surface, as wide as a row: mostly the water's colour, with deeper and shallower
// patches scattered over it, darker off the strip.
std::shared_ptr<const Mesh> WaterSlab(const glm::vec4& water) {
    const int perCell = static_cast<int>(1.0f / kWaterVoxel);
    VoxelGrid grid({perCell, 1, (2 * kLookHalfWidth + 1) * perCell}, kWaterVoxel);
    std::uint8_t depths[2][3];
    for (int outside = 0; outside < 2; ++outside) {
        float shade = outside ? kOutsideShade : 1.0f;
        depths[outside][0] = grid.AddColour(Shade(water, shade));
        depths[outside][1] = grid.AddColour(Shade(water, shade * kDeepWater));
        depths[outside][2] = grid.AddColour(Shade(water, shade * kShallowWater));
    }
    for (int z = 0; z < grid.size().z; ++z)
        for (int x = 0; x < perCell; ++x) {
            bool outside = std::abs(z / perCell - kLookHalfWidth) > kPlayableHalfWidth;
            std::uint32_t h = VoxelHash({x, 0, z}) % 10;
            grid.Set({x, 0, z}, depths[outside][h < 6 ? 0 : h < 9 ? 1 : 2]);
        }
    return InPieces(MakeVoxelMesh(grid));
}

// Small things lying on the free cells of a safe floor, in the theme's colours: one flat mesh per
// floor, one or two voxels high, never on an obstacle's cell.
std::shared_ptr<const Mesh> GroundDetails(const std::vector<int>& obstacles,
                                          const std::vector<glm::vec4>& colours, std::uint32_t seed) {
    const int cells = 2 * kPlayableHalfWidth + 1;
    VoxelGrid grid({kDetailGrain, 2, cells * kDetailGrain}, 1.0f / kDetailGrain);
    std::vector<std::uint8_t> palette;
    for (const glm::vec4& colour : colours) palette.push_back(grid.AddColour(colour));
    for (int cell = -kPlayableHalfWidth; cell <= kPlayableHalfWidth; ++cell) {
        if (std::find(obstacles.begin(), obstacles.end(), cell) != obstacles.end()) continue;
        for (int i = 0; i < kDetailsPerCell; ++i) {
            std::uint32_t h = VoxelHash({cell, i, static_cast<int>(seed % 9973)});
            if (h % 3 == 0) continue;  // a bare spot
            glm::ivec3 at{1 + static_cast<int>((h >> 4) % (kDetailGrain - 2)), 0,
                          (cell + kPlayableHalfWidth) * kDetailGrain + 1 +
                              static_cast<int>((h >> 9) % (kDetailGrain - 2))};
            // A speck a tenth of a cell across, some of them two tall.
            std::uint8_t colour = palette[(h >> 14) % palette.size()];
            grid.Set(at, colour);
            if ((h >> 20) % 2) grid.Set(at + glm::ivec3(0, 1, 0), colour);
        }
    }
    return InPieces(MakeVoxelMesh(grid));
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

// Props that have a face turn it to the view, which looks along the strip from behind.
void FaceTheView(SceneObject& look) {
    look.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
}

}  // namespace

StripLooks::StripLooks(ThemeLook look)
    : look_(std::move(look)),
      ground_(FloorSlab(look_.groundLight, look_.groundDark)),
      road_(FloorSlab(look_.road, Shade(look_.road, 0.96f))),
      track_(FloorSlab(look_.track, Shade(look_.track, 0.92f))),
      water_(WaterSlab(look_.water)) {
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
    if (look_.groundDetails.empty()) return;
    auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(row.name()));
    Flat(AddLook(row, GroundDetails(row.GetComponent<RoadModel>()->obstacleIndex, look_.groundDetails, seed),
                 glm::vec3(0.0f)));
}

void StripLooks::DressDangerFloor(SceneObject& row, bool road) const {
    AddFloor(row, road ? road_ : track_);
    AddObstacleLooks(row);
    if (!road || look_.roadMark.a <= 0.0f) return;
    for (int z = -kPlayableHalfWidth; z <= kPlayableHalfWidth; z += 2) {
        auto mark = MakeMeshObject("Look", UnitCube(), look_.roadMark);
        mark->localScale = kMarkSize;
        Flat(Attach(row, mark, {kMarkX, kMarkSize.y * 0.5f, static_cast<float>(z)}));
    }
}

void StripLooks::DressRiver(SceneObject& row) const {
    SceneObject& water = AddLook(row, water_, {0.0f, kWaterTop - kWaterVoxel, 0.0f});
    Flat(water);
    auto* current = water.AddComponent<RiverCurrent>();
    current->driftSpeed = kCurrentSpeed;
    current->halfLength = static_cast<float>(kLookHalfWidth);
    current->shimmer = glm::vec3(look_.water) * kShimmer;
    // Flecks scattered over the surface, each template its own way, so rivers side by side differ.
    const glm::vec4 fleckColour = glm::mix(look_.water, look_.foam, kFleckBlend);
    auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(row.name()) % 9973);
    for (int i = 0; i < kFlecksPerRiver; ++i) {
        std::uint32_t h = VoxelHash({i, static_cast<int>(seed), 7});
        float x = -0.35f + 0.7f * static_cast<float>(h % 100) / 100.0f;
        float z = -static_cast<float>(kLookHalfWidth) +
                  2.0f * kLookHalfWidth * (static_cast<float>(i) + 0.5f) / kFlecksPerRiver +
                  static_cast<float>((h >> 8) % 100) / 100.0f;
        auto fleck = MakeMeshObject("Fleck", UnitCube(), fleckColour);
        fleck->localScale = kFleckSize;
        Flat(Attach(water, fleck, {x, kWaterVoxel + kFleckSize.y * 0.5f, z}));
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

std::shared_ptr<SceneObject> StripLooks::MakeBackdrop() const {
    auto backdrop = SceneObject::Create("Backdrop");
    auto even = FloorSlab(look_.groundLight, look_.groundDark, StripBackdrop::kRows, false);
    auto odd = FloorSlab(look_.groundLight, look_.groundDark, StripBackdrop::kRows, true);
    for (bool ahead : {false, true}) {
        auto slab = MakeMeshObject(ahead ? "GroundAhead" : "GroundBehind", even, glm::vec4(1.0f));
        Flat(*slab);
        auto* follow = slab->AddComponent<StripBackdrop>();
        follow->ahead = ahead;
        follow->evenFirst = even;
        follow->oddFirst = odd;
        // Its top level with the floors' tops, which lie at the rows' own height.
        Attach(*backdrop, slab, {0.0f, -1.0f, 0.0f});
    }
    return backdrop;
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

void DressMarkCharacter(SceneObject& character, int which) {
    FaceTheView(AddLook(character, MarkCharacterVoxels(which), {0.0f, kStandingLookY, 0.0f}));
}

}  // namespace grue
