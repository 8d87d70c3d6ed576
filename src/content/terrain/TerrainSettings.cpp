#include "content/terrain/TerrainSettings.h"

#include "content/terrain/StripObjects.h"
#include "platform/core/SceneObject.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

using RoadType = RoadModel::RoadType;
using Table = std::vector<TerrainGenerator::GenerateProb>;

constexpr int kMinDistanceFromPlayer = 20;  // rows kept ready ahead of the character
constexpr int kMaxTerrainCount = 40;        // rows alive at once (about 20 behind)
constexpr int kSafeInitDistance = 4;        // rows 0-4, where runs start, are safe and empty
constexpr int kMarkDistance = 20;           // a character stands on rows 25, 45, 65, ...

// Weights of the next row's kind (safe, dangerous, river), by the last row's kind and by how
// many of the last three rows share it. Every table holds a dangerous entry: the score bonus
// lands there. A run of one kind grows less likely the longer it gets.
// clang-format off
std::vector<TerrainGenerator::TerrainGenerateProb> KindTables() {
    auto table = [](int safe, int danger, int river) -> Table {
        return {{RoadType::SafeFloor, safe}, {RoadType::DangerFloor, danger}, {RoadType::River, river}};
    };
    return {
        //                            once                 twice                three times
        {RoadType::SafeFloor,   table(30, 40, 30), table(20, 45, 35), table(10, 50, 40)},
        {RoadType::DangerFloor, table(25, 45, 30), table(35, 35, 30), table(50, 25, 25)},
        {RoadType::River,       table(30, 30, 40), table(40, 30, 30), table(60, 30, 10)},
    };
}
// clang-format on

}  // namespace

std::shared_ptr<SceneObject> MakeTerrainGenerator() {
    auto root = SceneObject::Create("TerrainGenerator");
    auto holder = SceneObject::Create("TerrainHolder");
    holder->SetParent(root.get());
    auto* generator = root->AddComponent<TerrainGenerator>();
    generator->minDistanceFromPlayer = kMinDistanceFromPlayer;
    generator->maxTerrainCount = kMaxTerrainCount;
    generator->safeInitDistance = kSafeInitDistance;
    generator->terrainHolder = holder;
    generator->terrainGenerateProbs = KindTables();
    generator->markNPCs = {MakeMarkCharacter("Villager"), MakeMarkCharacter("Traveller"),
                           MakeMarkCharacter("Hermit")};
    generator->markDistance = kMarkDistance;
    return root;
}

}  // namespace grue
