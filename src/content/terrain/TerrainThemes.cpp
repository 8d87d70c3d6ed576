#include "content/terrain/TerrainThemes.h"

#include <string>

#include "content/audio/GameSounds.h"
#include "content/creatures/CritterObjects.h"
#include "content/creatures/IdeaRidadazuvObject.h"
#include "content/creatures/MagicCircleObject.h"
#include "content/creatures/RerivazoObject.h"
#include "content/creatures/VozadeDuriRazObject.h"
#include "content/terrain/RowTemplates.h"
#include "content/terrain/StripLooks.h"
#include "content/terrain/StripObjects.h"
#include "content/terrain/ThemePostEffects.h"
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
    VehicleStyle style;
    glm::vec4 paint;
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
    TankCamo tankCamo;                  // the paint its tanks wear
    // Weights of what a safe floor carries.
    int nothingProb;
    int ideaRidadazuvProb;
    int monsterProb;
    int magicCircleProb;
    ThemeLook look;
};

glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// clang-format off
const std::vector<ThemeRecipe>& Themes() {
    static const std::vector<ThemeRecipe> themes = {
    {
        "Meadow",
        {{-9, -4, 2, 7}, {-7, -6, 3, 8}, {-10, -2, 5, 6}},  // copses, rocks, bushes and stumps
        2,
        {1.8f, 3.5f},
        {1.4f, 2.6f},
        {{1, 30, 2.2f}, {2, 40, 1.8f}, {3, 30, 1.4f}},
        {{"Car", 1, 50, 3.5f, VehicleStyle::Car, Rgb(0.9f, 0.25f, 0.22f)},
         {"Truck", 2, 30, 2.4f, VehicleStyle::Truck, Rgb(0.25f, 0.5f, 0.85f)}},
        20, TankCamo::Woodland,
        80, 12, 6, 2,
        {Rgb(0.56f, 0.82f, 0.33f), Rgb(0.49f, 0.75f, 0.29f), Rgb(0.33f, 0.34f, 0.38f), Rgb(0.93f, 0.93f, 0.88f),
         Rgb(0.55f, 0.44f, 0.3f), Rgb(0.16f, 0.46f, 0.84f), Rgb(0.85f, 0.95f, 1.0f),
         {Rgb(0.36f, 0.62f, 0.22f), Rgb(0.42f, 0.68f, 0.25f), Rgb(0.36f, 0.62f, 0.22f), Rgb(1.0f, 0.85f, 0.25f),
          Rgb(0.95f, 0.5f, 0.7f)},  // grass tufts, buttercups, clover
         {ObstacleStyle::Tree, ObstacleStyle::Tree, ObstacleStyle::Rock, ObstacleStyle::Bush, ObstacleStyle::Stump},
         FloatStyle::Log, MonsterStyle::Mushroom,
         {1.0f, 0.95f, 0.85f}, {0.52f, 0.6f, 0.72f}, {0.34f, 0.32f, 0.26f}},
    },
    {
        "Desert",
        {{-8, -3, 4, 9}, {-10, -5, 1, 6}, {-6, 2, 3, 10}},  // cacti, mesas, boulders and tumbleweed
        1,
        {1.5f, 3.0f},
        {1.6f, 3.0f},
        {{1, 35, 2.6f}, {2, 35, 2.0f}, {3, 30, 1.6f}},  // quick oasis streams
        {{"Buggy", 1, 55, 4.2f, VehicleStyle::Buggy, Rgb(1.0f, 0.55f, 0.15f)},
         {"Caravan", 3, 25, 2.2f, VehicleStyle::Caravan, Rgb(0.55f, 0.35f, 0.2f)}},
        20, TankCamo::Desert,
        78, 12, 8, 2,
        {Rgb(0.95f, 0.82f, 0.55f), Rgb(0.91f, 0.77f, 0.5f), Rgb(0.7f, 0.55f, 0.38f), Rgb(0.82f, 0.68f, 0.5f),
         Rgb(0.78f, 0.6f, 0.4f), Rgb(0.1f, 0.55f, 0.66f), Rgb(0.8f, 0.98f, 0.92f),
         {Rgb(0.78f, 0.66f, 0.5f), Rgb(0.66f, 0.52f, 0.38f), Rgb(0.72f, 0.7f, 0.4f)},  // pebbles, dry grass
         {ObstacleStyle::Cactus, ObstacleStyle::Mesa, ObstacleStyle::Cactus, ObstacleStyle::Boulder,
          ObstacleStyle::Tumbleweed},
         FloatStyle::PalmLog,
         MonsterStyle::Scorpion, {1.0f, 0.85f, 0.65f}, {0.62f, 0.58f, 0.6f}, {0.45f, 0.33f, 0.22f}},
    },
    {
        "Snow",
        {{-9, -5, 1, 8}, {-7, 3, 4, 9}, {-10, -4, -3, 6}},  // pines, snowmen, ice blocks and frosted rocks
        2,
        {2.0f, 4.0f},
        {1.2f, 2.4f},
        {{1, 30, 1.8f}, {2, 40, 1.5f}, {3, 30, 1.2f}},  // slow ice floes
        {{"Sled", 1, 50, 3.0f, VehicleStyle::Sled, Rgb(0.85f, 0.15f, 0.2f)},
         {"Plough", 2, 30, 2.0f, VehicleStyle::Plough, Rgb(1.0f, 0.5f, 0.1f)}},
        20, TankCamo::Winter,
        80, 12, 6, 2,
        {Rgb(0.8f, 0.87f, 0.95f), Rgb(0.74f, 0.82f, 0.92f), Rgb(0.5f, 0.56f, 0.68f), Rgb(0.8f, 0.86f, 0.93f),
         Rgb(0.62f, 0.66f, 0.74f), Rgb(0.14f, 0.32f, 0.62f), Rgb(0.88f, 0.95f, 1.0f),
         {Rgb(0.96f, 0.98f, 1.0f), Rgb(0.7f, 0.85f, 0.97f), Rgb(0.45f, 0.5f, 0.55f)},  // snow tufts, ice, grit
         {ObstacleStyle::Pine, ObstacleStyle::Pine, ObstacleStyle::Snowman, ObstacleStyle::IceBlock,
          ObstacleStyle::FrostedRock},
         FloatStyle::IceFloe, MonsterStyle::Yeti,
         {0.85f, 0.92f, 1.0f}, {0.45f, 0.52f, 0.66f}, {0.3f, 0.33f, 0.4f}},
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
    const StripLooks looks(recipe.look);
    for (std::size_t i = 0; i < recipe.safeLayouts.size(); ++i) {
        pattern->floors.push_back(MakeSafeFloor(Variant("SafeFloor", i), recipe.safeLayouts[i]));
        looks.DressSafeFloor(*pattern->floors.back());
    }
    for (int level : {kVehicleLevel, kTankLevel}) {
        auto name = Variant("DangerFloor", static_cast<std::size_t>(level));
        pattern->floors.push_back(MakeDangerFloor(name, level, recipe.roadGap));
        looks.DressDangerFloor(*pattern->floors.back(), level == kVehicleLevel);
    }
    for (int i = 0; i < recipe.riverCount; ++i) {
        pattern->floors.push_back(MakeRiver(Variant("River", static_cast<std::size_t>(i)), recipe.riverGap));
        looks.DressRiver(*pattern->floors.back());
    }
    for (const LogKind& log : recipe.logs) {
        auto model = MakeLog(theme + "Log" + std::to_string(log.length), log.length, log.logSpeed);
        looks.DressLog(*model, log.length);
        pattern->logDatas.push_back({model, log.generateProb, log.logSpeed, log.length});
    }
    for (const VehicleKind& vehicle : recipe.vehicles) {
        auto model = MakeVehicle(theme + vehicle.name, vehicle.length, vehicle.speed);
        looks.DressVehicle(*model, vehicle.style, vehicle.length, vehicle.paint);
        pattern->dangerFloorSpawnDatas.push_back(
            {model, vehicle.generateProb, RoadModel::RoadType::DangerFloor, kVehicleLevel, true});
    }
    auto tank = MakeTank(theme + "Tank", recipe.tankCamo);
    pattern->dangerFloorSpawnDatas.push_back(
        {tank, recipe.tankProb, RoadModel::RoadType::DangerFloor, kTankLevel, false});
    auto rerivazo = MakeRerivazo(theme + "Rerivazo", recipe.look.monster);
    pattern->safeFloorSpawnDatas = {
        {SafeFloorObjType::Nothing, nullptr, recipe.nothingProb},
        {SafeFloorObjType::IdeaRidadazuv, MakeIdeaRidadazuv(), recipe.ideaRidadazuvProb},
        {SafeFloorObjType::Monster, rerivazo, recipe.monsterProb},
        {SafeFloorObjType::MagicCircle, MakeMagicCircle(), recipe.magicCircleProb},
    };
    AddCritters(*pattern, theme, recipe.look.monster, kVehicleLevel);
    pattern->light = looks.MakeLight();
    pattern->backdrop = looks.MakeBackdrop();
    pattern->postEffect = MakeThemePostEffect(theme);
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
