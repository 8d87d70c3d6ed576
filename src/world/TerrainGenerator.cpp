/*
 * Lays rows one unit apart along x and fills them with logs, enemies, characters or pickups. Start
 * picks the theme and sorts its templates by kind before laying the first rows; later SpawnTerrain
 * calls extend the strip until the cursor is far enough ahead of the character. For each step
 * SpawnOneTerrain chooses a template list, a builder for that kind makes the row, and AppendRow
 * stores it and trims the front. The row list, the cursor and the removed count must move
 * together, because lookups by x, and the blocking and freeing of cells built on them, depend on
 * all three.
 */
#include "world/TerrainGenerator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/physics/BoxCollider.h"
#include "state/PlayerStatus.h"
#include "state/SkinDescription.h"
#include "world/MovingObject.h"
#include "world/MovingObjectSpawner.h"
#include "world/RowObjectKinds.h"
#include "world/StandingPlace.h"
#include "world/StaticObjectSpawner.h"
#include "world/StripGeometry.h"
#include "world/WeightedRoll.h"
#include "world/WorldBox.h"

namespace grue {

// Set in Start and cleared in OnDestroy; StandingPlace and StaticObjectSpawner test it for null
// before they use it.
TerrainGenerator* TerrainGenerator::Instance = nullptr;

namespace {

using RoadType = RoadModel::RoadType;

const GlobalReset resetInstance([] { TerrainGenerator::Instance = nullptr; });

// Both bounds are inclusive, so a random draw over the cells has to pass kMaxCell + 1 as its
// exclusive upper end.
constexpr int kMinCell = -strip::kEdgeCell;
constexpr int kMaxCell = strip::kEdgeCell;
// Where the mark rows fall: X = kMarkOffset + k * markDistance, k >= 1.
constexpr int kMarkOffset = 5;
// Heights above the row at which pickups, magic circles and characters stand.
constexpr float kIdeaRidadazuvHeight = 0.65f;
constexpr float kMagicCircleHeight = 0.52f;
constexpr float kStandingHeight = 0.5f;
// Logs speed up with the score until they reach this factor at score 100.
constexpr float kMaxLogSpeedFactor = 1.2f;
constexpr int kLogSpeedFullScore = 100;
// At the full score the ramp gives 1 + 100 / 500 = 1.2, the same as the cap, so the speed has no
// jump there. Changing one of these three constants means changing another to match.
constexpr float kLogSpeedScorePerUnit = 500.0f;

// A template or row missing a component the strip needs is broken content; say which.
template <class T>
T& Require(const SceneObject& object, const char* what) {
    if (auto* c = object.GetComponent<T>()) return *c;
    throw std::runtime_error(object.name() + " has no " + what);
}

// Tests the reference first, so a row destroyed while still listed gives a clear error instead of
// a null dereference.
const RoadModel& RoadOf(const Ref<SceneObject>& row) {
    if (!row) throw std::runtime_error("A row of the strip no longer exists");
    return Require<RoadModel>(*row, "RoadModel");
}

// The list must not be empty; SpawnOneTerrain checks that before it calls a builder. Range leaves
// out its upper end, so size() never comes up as an index.
const std::shared_ptr<SceneObject>& PickUniform(const TerrainGenerator::TemplateList& list) {
    return list[static_cast<std::size_t>(Engine::Current().random().Range(0, static_cast<int>(list.size())))];
}

bool FlipCoin() {
    return Engine::Current().random().Range(0, 2) == 0;
}

glm::quat Yaw(float degrees) {
    return QuaternionFromEuler({0.0f, degrees, 0.0f});
}

}  // namespace

// A theme on the character's skin model replaces the one already set on this component, which
// otherwise stays as the fallback. With neither, nothing can be laid, so it throws.
void TerrainGenerator::Start() {
    Instance = this;
    if (player) {
        if (auto* model = player->GetComponentInChildren<SkinDescription>(); model && model->terrainPattern) {
            terrainPattern = model->terrainPattern;
        }
    }
    if (!terrainPattern) throw std::runtime_error("No terrain theme for the current skin");
    // Must come before the first SpawnTerrain, which draws its templates from the sorted lists.
    SortFloors();
    // Passing true keeps AppendRow from trimming during this fill. The distance limit still holds,
    // measured from the origin: with minDistanceFromPlayer 20, calls add nothing more once the
    // cursor reaches x = 20, even if maxTerrainCount is 30.
    for (int i = 0; i < maxTerrainCount; ++i) SpawnTerrain(true, glm::vec3(0.0f), 1);
    // The post effect manager takes the theme's volume from here.
    if (terrainPattern->postEffect) {
        SceneObject* effect = Engine::Current().Instantiate(*terrainPattern->postEffect);
        themeVolume = Ref<PostProcessVolume>(effect->GetComponent<PostProcessVolume>());
    }
    // The theme's own ambient and fill light.
    if (terrainPattern->light) Engine::Current().Instantiate(*terrainPattern->light);
    if (terrainPattern->backdrop) Engine::Current().Instantiate(*terrainPattern->backdrop);
}

void TerrainGenerator::OnDestroy() {
    // Clears the pointer only if it still names this object, so a generator that has since taken
    // over stays registered.
    if (Instance == this) Instance = nullptr;
}

void TerrainGenerator::SortFloors() {
    for (const auto& floor : terrainPattern->floors) {
        switch (Require<RoadModel>(*floor, "RoadModel").roadType) {
            case RoadType::SafeFloor:
                safeFloors.push_back(floor);
                break;
            case RoadType::DangerFloor:
                dangerFloors.push_back(floor);
                break;
            case RoadType::River:
                riverFloors.push_back(floor);
                break;
        }
    }
}

void TerrainGenerator::SpawnTerrain(bool isStart, const glm::vec3& playerPos, int count) {
    for (int i = 0; i < count; ++i) {
        // Checked before each row, so a call may lay fewer than count. With the character at x =
        // 10 and a minimum distance of 20, laying stops once the cursor is at 30.
        if (currentPosition.x - playerPos.x >= static_cast<float>(minDistanceFromPlayer)) return;
        SpawnOneTerrain(isStart);
    }
}

bool TerrainGenerator::IsMarkRow(int x) const {
    // The first test also guards the modulo against a zero spacing. With a spacing of 20, x = 5
    // satisfies the modulo but is below 20, so the first mark row is 25, then 45.
    return markDistance > 0 && x >= markDistance && (x - kMarkOffset) % markDistance == 0;
}

void TerrainGenerator::SpawnOneTerrain(bool isStart) {
    int x = static_cast<int>(currentPosition.x);
    bool mark = IsMarkRow(x);
    // The size is read before the new row joins, so a safeInitDistance of 4 makes the first five
    // rows safe. An empty strip also takes this branch when the distance is zero or more, which
    // matters because GetNextTerrainData throws without a last row.
    bool safe = static_cast<int>(currentTerrains.size()) <= safeInitDistance || mark;
    const TemplateList& floors = safe ? safeFloors : GetNextTerrainData();
    if (floors.empty()) throw std::runtime_error("The theme has no row templates of the chosen kind");
    // SortFloors put templates of a single kind in each list, so the first one speaks for them
    // all.
    RoadType kind = Require<RoadModel>(*floors.front(), "RoadModel").roadType;
    SceneObject* row = nullptr;
    switch (kind) {
        case RoadType::River:
            row = SpawnRiver(floors);
            break;
        case RoadType::DangerFloor:
            row = SpawnDangerFloor(floors);
            break;
        case RoadType::SafeFloor:
            row = SpawnSafeFloor(floors, mark ? std::optional<int>(x) : std::nullopt);
            break;
        default:
            throw std::runtime_error("Unmatched road type:" + RoadTypeName(kind));
    }
    AppendRow(row, isStart);
    // Moves the cursor past the row just appended. A two-row enemy has already moved it once
    // inside SpawnDangerFloor, which makes two units in that case.
    currentPosition.x += 1.0f;
}

SceneObject* TerrainGenerator::SpawnRiver(const TemplateList& floors) {
    const auto& tmpl = PickUniform(floors);
    const LogData& log = GetLogData();
    // The row copies the template, so the log kind has to be on the template first.
    Require<MovingObjectSpawner>(*tmpl, "MovingObjectSpawner").movingObject = log.objModel;
    SceneObject* row = CreateRow(*tmpl);

    // Every later log of this kind, on any river, takes the newest speed; logs already afloat
    // keep theirs.
    int score = PlayerStatus::currentScore;
    float factor = score > kLogSpeedFullScore ? kMaxLogSpeedFactor
                                              : 1.0f + static_cast<float>(score) / kLogSpeedScorePerUnit;
    // Scales from the theme's logSpeed, not from the template's current speed, so repeated rivers
    // don't compound the factor. A score of 50 gives 1 + 50 / 500 = 1.1 times the base.
    Require<MovingObject>(*log.objModel, "MovingObject").speed = factor * log.logSpeed;

    // Neighbouring rivers always flow against each other.
    auto& spawner = Require<MovingObjectSpawner>(*row, "MovingObjectSpawner");
    // The new row isn't in the list yet, so back() is its neighbour behind.
    if (!currentTerrains.empty() && RoadOf(currentTerrains.back()).roadType == RoadType::River) {
        spawner.spawnFromRight =
            !Require<MovingObjectSpawner>(*currentTerrains.back(), "MovingObjectSpawner").spawnFromRight;
    } else {
        spawner.spawnFromRight = FlipCoin();
    }
    return row;
}

// The enemy is drawn first and decides the floor: the first template whose level equals the
// enemy's generateRoadLevel is used, so floors of a level no enemy names don't appear.
SceneObject* TerrainGenerator::SpawnDangerFloor(const TemplateList& floors) {
    const SpawnObjectData& enemy = GetEnemyData();
    const SceneObject* tmpl = nullptr;
    for (const auto& floor : floors) {
        if (Require<RoadModel>(*floor, "RoadModel").level == enemy.generateRoadLevel) {
            tmpl = floor.get();
            break;
        }
    }
    if (!tmpl) {
        throw std::runtime_error("No dangerous floor of level " + std::to_string(enemy.generateRoadLevel));
    }
    SceneObject* row = CreateRow(*tmpl);
    if (enemy.isMoving) {
        auto& spawner = Require<MovingObjectSpawner>(*row, "MovingObjectSpawner");
        spawner.movingObject = enemy.objModel;
        spawner.spawnFromRight = FlipCoin();
        return row;
    }
    auto& spawner = Require<StaticObjectSpawner>(*row, "StaticObjectSpawner");
    spawner.obj = enemy.objModel;
    // Draws a lateral cell from -10 to 10. StaticObjectSpawner uses this position when it starts,
    // and shifts a two-row enemy by half a unit in x onto the seam.
    spawner.spawnPos =
        glm::vec3(0.0f, 1.0f, static_cast<float>(Engine::Current().random().Range(kMinCell, kMaxCell + 1)));
    // A tank is two rows long: its row goes in as it is, and a plain second row follows.
    if (enemy.objModel && enemy.objModel->GetComponent<TwoRowObstacle>()) {
        // The first row joins the list here and the cursor moves on, so the second is created one
        // unit ahead. Only the second is returned, for SpawnOneTerrain to append; both then sit at
        // their proper index for lookups by x.
        currentTerrains.emplace_back(row);
        currentPosition.x += 1.0f;
        row = CreateRow(*tmpl);
    }
    return row;
}

SceneObject* TerrainGenerator::SpawnSafeFloor(const TemplateList& floors, std::optional<int> markX) {
    SceneObject* row = CreateRow(*PickUniform(floors));
    if (markX) {
        if (markNPCs.empty()) throw std::runtime_error("No characters for the mark rows");
        int count = static_cast<int>(markNPCs.size());
        // Turns the row's x into a place in the cast. With a spacing of 20 and three characters, x
        // = 25 gives 0, x = 45 gives 1 and x = 85 wraps to 0. A spacing of 5 or less can give -1
        // at x = 5, which is why count is added before the second modulo below.
        int turn = ((*markX - kMarkOffset) / markDistance - 1) % count;
        auto* spawner = row->AddComponent<StaticObjectSpawner>();
        spawner->obj = markNPCs[static_cast<std::size_t>((turn + count) % count)];
        spawner->spawnPos = glm::vec3(0.0f, kStandingHeight, 0.0f);
        // The character blocks the centre cell.
        Require<RoadModel>(*row, "RoadModel").obstacleIndex.push_back(0);
    }
    const SafeFloorObjectData& item = GetSafeFloorObjectData();
    // Uses the same limit as the safe-row choice, so the opening rows carry no item. A mark row's
    // character is set up above this test and appears regardless.
    if (static_cast<int>(currentTerrains.size()) > safeInitDistance) PlaceSafeFloorObject(*row, item);
    return row;
}

void TerrainGenerator::PlaceSafeFloorObject(SceneObject& row, const SafeFloorObjectData& item) {
    if (!item.objModel) return;
    switch (item.type) {
        case SafeFloorObjType::IdeaRidadazuv:
            SpawnObject(row, *item.objModel, kIdeaRidadazuvHeight);
            break;
        case SafeFloorObjType::MagicCircle:
            SpawnObject(row, *item.objModel, kMagicCircleHeight);
            break;
        case SafeFloorObjType::Monster:
            SpawnMonster(row, *item.objModel);
            break;
        case SafeFloorObjType::Nothing:
            break;
    }
}

// A monster stands half a cell beside an obstacle, facing away from it.
void TerrainGenerator::SpawnMonster(SceneObject& row, const SceneObject& tmpl) {
    std::vector<int> beside;
    for (int cell : Require<RoadModel>(row, "RoadModel").obstacleIndex) {
        // Keeps only obstacles inside the strip, and leaves out the centre cell, where a mark
        // row's character stands.
        if (cell >= kMinCell && cell <= kMaxCell && cell != 0) beside.push_back(cell);
    }
    if (beside.empty()) throw std::runtime_error(row.name() + " has no obstacle for a monster to stand by");
    Random& random = Engine::Current().random();
    int b = beside[static_cast<std::size_t>(random.Range(0, static_cast<int>(beside.size())))];
    bool behind = random.Range(0, 2) == 1;
    SceneObject* monster = Engine::Current().Instantiate(tmpl, row.Find("EnemyHolder"));
    // For an obstacle at cell 3 the monster stands at z = 3.5 with no turn, or at 2.5 turned by
    // 180 degrees.
    monster->localPosition =
        glm::vec3(0.0f, kStandingHeight, static_cast<float>(b) + (behind ? -0.5f : 0.5f));
    monster->localRotation = Yaw(behind ? 180.0f : 0.0f);
    // The row isn't in currentTerrains until AppendRow runs, so it's passed along; otherwise a
    // lookup by x couldn't find it and nothing would be blocked.
    std::vector<glm::ivec2> blocked = BlockCellsUnder(*monster, &row);
    // A creature that may walk off remembers its cells, to free them when it does.
    if (auto* place = monster->GetComponent<StandingPlace>()) place->cells = std::move(blocked);
}

// Picks evenly among the cells not listed as obstacles. The chosen cell isn't added to that list,
// so the character can still hop onto the item.
void TerrainGenerator::SpawnObject(SceneObject& row, const SceneObject& tmpl, float posY) {
    const auto& obstacles = Require<RoadModel>(row, "RoadModel").obstacleIndex;
    std::vector<int> free;
    for (int cell = kMinCell; cell <= kMaxCell; ++cell) {
        if (std::find(obstacles.begin(), obstacles.end(), cell) == obstacles.end()) free.push_back(cell);
    }
    if (free.empty()) throw std::runtime_error(row.name() + " has no free cell");
    int c =
        free[static_cast<std::size_t>(Engine::Current().random().Range(0, static_cast<int>(free.size())))];
    SceneObject* placed = Engine::Current().Instantiate(tmpl, row.Find("ObjectHolder"));
    placed->localPosition = glm::vec3(0.0f, posY, static_cast<float>(c));
}

SceneObject* TerrainGenerator::CreateRow(const SceneObject& tmpl) {
    // glm's quaternion constructor takes w first, so this is the identity: rows are created
    // unrotated at the cursor.
    return Engine::Current().Instantiate(tmpl, currentPosition, glm::quat(1, 0, 0, 0), terrainHolder.get());
}

void TerrainGenerator::AppendRow(SceneObject* row, bool isStart) {
    currentTerrains.emplace_back(row);
    if (isStart || static_cast<int>(currentTerrains.size()) <= maxTerrainCount) return;
    // Destroy needs the reference, so it comes before the erase. The count rises with each row
    // erased from the front to keep RowAt's index right: after 7 removals, the front row is the
    // one at x = 7.
    Engine::Current().Destroy(currentTerrains.front().get());
    currentTerrains.erase(currentTerrains.begin());
    ++removedTerrainCount;
}

RoadModel::RoadType TerrainGenerator::LastRoadType() const {
    if (currentTerrains.empty()) throw std::runtime_error("No row yet to choose the next one from");
    return RoadOf(currentTerrains.back()).roadType;
}

TerrainGenerator::TemplateList& TerrainGenerator::GetNextTerrainData() {
    const TerrainGenerateProb& entry = GetTerrainGenerateProb();
    const std::vector<GenerateProb>& table = GetGenerateProbs(entry);
    // Dangerous floors grow likelier by one weight unit per ten points of score.
    int bonus = PlayerStatus::currentScore / 10;
    std::vector<int> weights;
    // Starts from the bonus so that the total covers the raised weight. With SafeFloor 3 and one
    // DangerFloor entry of 2, a score of 50 gives weights 3 and 7 and a total of 10. Scores below
    // 10 add nothing.
    int sum = bonus;
    for (const auto& p : table) {
        weights.push_back(p.prob + (p.generateRoadType == RoadType::DangerFloor ? bonus : 0));
        sum += p.prob;
    }
    return GetNextTerrainData(table[WeightedRoll(weights, sum)]);
}

const TerrainGenerator::TerrainGenerateProb& TerrainGenerator::GetTerrainGenerateProb() const {
    RoadType last = LastRoadType();
    for (const auto& entry : terrainGenerateProbs) {
        if (entry.latestRoadType == last) return entry;
    }
    throw std::runtime_error("No row-kind table after " + RoadTypeName(last));
}

const std::vector<TerrainGenerator::GenerateProb>& TerrainGenerator::GetGenerateProbs(
    const TerrainGenerateProb& entry) const {
    // Counts matches among the last three rows, adjacent or not: river, safe, river counts 2 and
    // uses probForTwice. The entry is chosen by the last row's kind, so that row itself makes the
    // count at least 1.
    int same = 0;
    std::size_t from = currentTerrains.size() > 3 ? currentTerrains.size() - 3 : 0;
    for (std::size_t i = from; i < currentTerrains.size(); ++i) {
        if (RoadOf(currentTerrains[i]).roadType == entry.latestRoadType) ++same;
    }
    switch (same) {
        case 1:
            return entry.probForFirst;
        case 2:
            return entry.probForTwice;
        case 3:
            return entry.probForTriple;
        default:
            throw std::runtime_error("Unmatched generate prob pattern.The same count is:" +
                                     std::to_string(same));
    }
}

TerrainGenerator::TemplateList& TerrainGenerator::GetNextTerrainData(const GenerateProb& prob) {
    switch (prob.generateRoadType) {
        case RoadType::SafeFloor:
            return safeFloors;
        case RoadType::DangerFloor:
            return dangerFloors;
        case RoadType::River:
            return riverFloors;
    }
    throw std::runtime_error("Unmatched road type:" + RoadTypeName(prob.generateRoadType));
}

const SafeFloorObjectData& TerrainGenerator::GetSafeFloorObjectData() const {
    // The copies keep the theme's order, so the index rolled from their weights also picks the
    // right entry in the theme's own list.
    std::vector<ObjData> copies;
    for (const auto& data : terrainPattern->safeFloorSpawnDatas)
        copies.push_back({data.type, data.generateProb});
    // Finds the first entry of a type, so a boost reaches just one entry even if the theme lists
    // that type twice. The pointers stay valid because copies no longer grows.
    auto first = [&copies](SafeFloorObjType type) -> ObjData* {
        for (auto& c : copies) {
            if (c.type == type) return &c;
        }
        return nullptr;
    };
    if (auto* idea = first(SafeFloorObjType::IdeaRidadazuv))
        idea->generateProb *= PlayerStatus::bonusMode ? 10 : 1;
    // One weight unit per ten points: a monster entry of 5 weighs 9 at a score of 40.
    if (auto* monster = first(SafeFloorObjType::Monster))
        monster->generateProb += PlayerStatus::currentScore / 10;
    if (auto* circle = first(SafeFloorObjType::MagicCircle); circle && PlayerStatus::manyMagicCircle) {
        circle->generateProb *= 1000;
    }
    std::vector<int> weights;
    for (const auto& c : copies) weights.push_back(c.generateProb);
    return terrainPattern->safeFloorSpawnDatas[WeightedRoll(weights)];
}

// Uses the theme's weights as they are; the score affects how often dangerous floors come, not
// which enemy they get.
const SpawnObjectData& TerrainGenerator::GetEnemyData() const {
    std::vector<int> weights;
    for (const auto& data : terrainPattern->dangerFloorSpawnDatas) weights.push_back(data.generateProb);
    return terrainPattern->dangerFloorSpawnDatas[WeightedRoll(weights)];
}

// Short logs grow likelier with the score, so rivers get harder to cross.
const LogData& TerrainGenerator::GetLogData() const {
    std::vector<int> weights;
    bool two = false;
    bool one = false;
    for (const auto& data : terrainPattern->logDatas) {
        int w = data.generateProb;
        // The flags limit each boost to the first entry of its size. At a score of 40, the first
        // kind of size 2 gains 40 and the first of size 1 gains 20.
        if (data.logNum == 2 && !two) {
            w += PlayerStatus::currentScore;
            two = true;
        } else if (data.logNum == 1 && !one) {
            w += PlayerStatus::currentScore / 2;
            one = true;
        }
        weights.push_back(w);
    }
    return terrainPattern->logDatas[WeightedRoll(weights)];
}

SceneObject* TerrainGenerator::RowAt(int x) const {
    // With 7 rows removed, x = 12 is at index 5. This relies on the strip starting at x = 0 with
    // no gaps between rows.
    int index = x - removedTerrainCount;
    if (index < 0 || index >= static_cast<int>(currentTerrains.size())) return nullptr;
    return currentTerrains[static_cast<std::size_t>(index)].get();
}

RoadModel* TerrainGenerator::RoadAt(int x, SceneObject* newRow) const {
    // The row being made is tried first, by its rounded world position, since RowAt can't know it
    // yet.
    SceneObject* row = newRow && std::lround(newRow->position().x) == x ? newRow : RowAt(x);
    return row ? row->GetComponent<RoadModel>() : nullptr;
}

std::vector<glm::ivec2> TerrainGenerator::CellsUnder(const SceneObject& object, SceneObject* newRow) const {
    std::vector<glm::ivec2> cells;
    auto* box = object.GetComponent<BoxCollider>();
    // Without a box there is nothing to measure, so an object lacking a BoxCollider blocks no
    // cells.
    if (!box) return cells;
    auto [centre, half] = WorldBoxOf(*box);
    // A cell is reached when the box overlaps its square, not merely touches its side.
    auto reaches = [](float from, float halfExtent, int cell) {
        return std::abs(static_cast<float>(cell) - from) < halfExtent + 0.5f * strip::kCellSize;
    };
    // Floor and ceil give a range that may be too wide, and reaches narrows it. A box centred on x
    // = 5.5 with half extent 0.9 scans rows 4 to 7 but keeps 5 and 6, whose distance of 0.5 is
    // below 1.4; 4 and 7 are 1.5 away.
    auto first = static_cast<int>(std::floor(centre.x - half.x));
    for (int x = first; x <= static_cast<int>(std::ceil(centre.x + half.x)); ++x) {
        if (!reaches(centre.x, half.x, x) || !RoadAt(x, newRow)) continue;
        for (int cell = kMinCell; cell <= kMaxCell; ++cell) {
            if (reaches(centre.z, half.z, cell)) cells.emplace_back(x, cell);
        }
    }
    return cells;
}

std::vector<glm::ivec2> TerrainGenerator::BlockCellsUnder(const SceneObject& object,
                                                          SceneObject* newRow) const {
    std::vector<glm::ivec2> blocked;
    for (const glm::ivec2& at : CellsUnder(object, newRow)) {
        // CellsUnder lists only rows where RoadAt found a road, so the pointer isn't null here.
        // The method is const, yet it changes the rows' own obstacle lists.
        auto& obstacles = RoadAt(at.x, newRow)->obstacleIndex;
        // Cells already blocked are left out of the result, so a creature that later leaves
        // doesn't free a rock's cell. A monster at z = 3.5 beside a rock at 3, with half extent
        // 0.4, reaches cells 3 and 4 but returns only 4.
        if (std::find(obstacles.begin(), obstacles.end(), at.y) != obstacles.end()) continue;
        obstacles.push_back(at.y);
        blocked.push_back(at);
    }
    return blocked;
}

void TerrainGenerator::FreeCells(const std::vector<glm::ivec2>& cells) const {
    for (const glm::ivec2& at : cells) {
        SceneObject* row = RowAt(at.x);
        auto* road = row ? row->GetComponent<RoadModel>() : nullptr;
        if (!road) continue;
        // Pass only cells that BlockCellsUnder returned: this removes every entry equal to the
        // cell, whoever listed it.
        std::erase(road->obstacleIndex, at.y);
    }
}

std::shared_ptr<AudioClip> TerrainGenerator::GetTerrainPatternEnvSE() const {
    // Gives null while no theme has been set, so callers must allow for having no sound.
    return terrainPattern ? terrainPattern->envSE : nullptr;
}

}  // namespace grue
