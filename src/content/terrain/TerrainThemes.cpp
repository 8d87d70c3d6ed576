#include "content/terrain/TerrainThemes.h"

#include <string>

#include "content/terrain/RowTemplates.h"
#include "content/terrain/StripObjects.h"
#include "content/audio/GameSounds.h"
#include "world/TerrainPattern.h"

namespace grue {
namespace {

struct LogKind {
    int length;  // cells; also the log's size class
    int generateProb;
    float logSpeed;  // units per second before the score speeds it up
};

struct VehicleKind {
    const char* name;
    int length;  // cells
    int generateProb;
    float speed;  // units per second
};

// Everything a designer tunes about a theme.
struct ThemeRecipe {
    const char* name;
    // Inner obstacle cells of each safe floor. Keep 0 free (runs start there) and at least one
    // other cell blocked (monsters stand beside obstacles).
    std::vector<std::vector<int>> safeLayouts;
    int riverCount;                     // river templates, identical but for their names
    SpawnGap roadGap;                   // pause between two vehicles, seconds
    SpawnGap riverGap;                  // pause between two logs, seconds
    std::vector<LogKind> logs;          // needs lengths 1 and 2: they grow likelier with the score
    std::vector<VehicleKind> vehicles;  // travel on dangerous floors of level 0
    int tankProb;                       // the tank stands on dangerous floors of level 1
    // Weights of what a safe floor carries.
    int nothingProb;
    int ideaRidadazuvProb;
    int monsterProb;
    int magicCircleProb;
};

// clang-format off
const std::vector<ThemeRecipe>& Themes() {
    static const std::vector<ThemeRecipe> themes = {
    {
        "Meadow",
        {{-9, -4, 2, 7}, {-7, -6, 3, 8}, {-10, -2, 5, 6}},  // trees and rocks
        2,
        {1.8f, 3.5f},
        {1.4f, 2.6f},
        {{1, 30, 2.2f}, {2, 40, 1.8f}, {3, 30, 1.4f}},
        {{"Car", 1, 50, 3.5f}, {"Truck", 2, 30, 2.4f}},
        20,
        80, 12, 6, 2,
    },
    {
        "Desert",
        {{-8, -3, 4, 9}, {-10, -5, 1, 6}, {-6, 2, 3, 10}},  // cacti and dunes
        1,
        {1.5f, 3.0f},
        {1.6f, 3.0f},
        {{1, 35, 2.6f}, {2, 35, 2.0f}, {3, 30, 1.6f}},  // quick oasis streams
        {{"Buggy", 1, 55, 4.2f}, {"Caravan", 3, 25, 2.2f}},
        20,
        78, 12, 8, 2,
    },
    {
        "Snow",
        {{-9, -5, 1, 8}, {-7, 3, 4, 9}, {-10, -4, -3, 6}},  // pines and snowmen
        2,
        {2.0f, 4.0f},
        {1.2f, 2.4f},
        {{1, 30, 1.8f}, {2, 40, 1.5f}, {3, 30, 1.2f}},  // slow ice floes
        {{"Sled", 1, 50, 3.0f}, {"Plough", 2, 30, 2.0f}},
        20,
        80, 12, 6, 2,
    },
    };
    return themes;
}
// clang-format on

// Dangerous-floor levels: which template hosts which enemies.
constexpr int kVehicleLevel = 0;
constexpr int kTankLevel = 1;

std::string Variant(const char* kind, std::size_t index) {
    return std::string(kind) + "_" + char('a' + index);
}

std::shared_ptr<TerrainPattern> Build(const ThemeRecipe& recipe) {
    auto pattern = std::make_shared<TerrainPattern>();
    std::string theme = recipe.name;
    for (std::size_t i = 0; i < recipe.safeLayouts.size(); ++i) {
        pattern->floors.push_back(MakeSafeFloor(Variant("SafeFloor", i), recipe.safeLayouts[i]));
    }
    pattern->floors.push_back(MakeDangerFloor(Variant("DangerFloor", 0), kVehicleLevel, recipe.roadGap));
    pattern->floors.push_back(MakeDangerFloor(Variant("DangerFloor", 1), kTankLevel, recipe.roadGap));
    for (int i = 0; i < recipe.riverCount; ++i) {
        pattern->floors.push_back(MakeRiver(Variant("River", static_cast<std::size_t>(i)), recipe.riverGap));
    }
    for (const LogKind& log : recipe.logs) {
        auto model = MakeLog(theme + "Log" + std::to_string(log.length), log.length, log.logSpeed);
        pattern->logDatas.push_back({model, log.generateProb, log.logSpeed, log.length});
    }
    for (const VehicleKind& vehicle : recipe.vehicles) {
        auto model = MakeVehicle(theme + vehicle.name, vehicle.length, vehicle.speed);
        pattern->dangerFloorSpawnDatas.push_back(
            {model, vehicle.generateProb, RoadModel::RoadType::DangerFloor, kVehicleLevel, true});
    }
    pattern->dangerFloorSpawnDatas.push_back(
        {MakeTank(theme + "Tank"), recipe.tankProb, RoadModel::RoadType::DangerFloor, kTankLevel, false});
    pattern->safeFloorSpawnDatas = {
        {SafeFloorObjType::Nothing, nullptr, recipe.nothingProb},
        {SafeFloorObjType::IdeaRidadazuv, MakeIdeaRidadazuv(), recipe.ideaRidadazuvProb},
        {SafeFloorObjType::Monster, MakeMonster(theme + "Monster"), recipe.monsterProb},
        {SafeFloorObjType::MagicCircle, MakeMagicCircle(), recipe.magicCircleProb},
    };
    return pattern;
}

}  // namespace

std::vector<std::shared_ptr<TerrainPattern>> AllTerrainPatterns() {
    std::vector<std::shared_ptr<TerrainPattern>> patterns;
    for (const ThemeRecipe& recipe : Themes()) {
        patterns.push_back(Build(recipe));
        // The ambience loops are synthesised in the same theme order: meadow, desert, snow.
        patterns.back()->envSE = ThemeAmbience(static_cast<int>(patterns.size() - 1));
    }
    return patterns;
}

}  // namespace grue
