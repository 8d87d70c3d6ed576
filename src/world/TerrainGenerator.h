#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/PostProcessing.h"
#include "world/RoadModel.h"
#include "world/TerrainPattern.h"

namespace grue {

class SceneObject;

// Lays the endless strip of rows along +x around the character: the first rows at start, more
// ahead as the character hops forward, and trims the oldest behind. Each row's kind comes from
// weighted tables keyed by the kinds of the last rows; its look and contents from the theme
// (`TerrainPattern`) of the skin in use.
class TerrainGenerator : public Cloneable<TerrainGenerator> {
public:
    using TemplateList = std::vector<std::shared_ptr<SceneObject>>;

    struct GenerateProb {
        RoadModel::RoadType generateRoadType = RoadModel::RoadType::SafeFloor;
        int prob = 0;
    };

    // Row-kind weights after a run of rows of `latestRoadType`, by how many of the last three
    // rows share that kind.
    struct TerrainGenerateProb {
        RoadModel::RoadType latestRoadType = RoadModel::RoadType::SafeFloor;
        std::vector<GenerateProb> probForFirst;
        std::vector<GenerateProb> probForTwice;
        std::vector<GenerateProb> probForTriple;
    };

    // A working copy of a safe-floor entry, so that the score and mode boosts never touch the theme.
    struct ObjData {
        SafeFloorObjType type = SafeFloorObjType::Nothing;
        int generateProb = 0;
    };

    glm::vec3 currentPosition{0.0f};                // where the next row goes; only x moves
    std::vector<Ref<SceneObject>> currentTerrains;  // live rows, oldest first
    int removedTerrainCount = 0;  // the row at x is currentTerrains[x - removedTerrainCount]
    TemplateList safeFloors;
    TemplateList dangerFloors;
    TemplateList riverFloors;
    int minDistanceFromPlayer = 0;  // rows are made while the cursor is nearer than this ahead
    int maxTerrainCount = 0;        // rows kept
    int safeInitDistance = 0;       // the first rows are safe and empty
    Ref<SceneObject> terrainHolder;
    Ref<SceneObject> player;  // the character; its skin model carries the theme
    std::shared_ptr<TerrainPattern> terrainPattern;
    std::vector<TerrainGenerateProb> terrainGenerateProbs;
    TemplateList markNPCs;  // characters of the mark rows, in turn
    int markDistance = 0;   // spacing of the mark rows
    // The theme's post-process volume, made at start; the post effects take it from here.
    Ref<PostProcessVolume> themeVolume;

    static TerrainGenerator* Instance;

    void Start() override;
    void OnDestroy() override;

    void SpawnTerrain(bool isStart, const glm::vec3& playerPos, int count);
    TemplateList& GetNextTerrainData();
    const TerrainGenerateProb& GetTerrainGenerateProb() const;
    const std::vector<GenerateProb>& GetGenerateProbs(const TerrainGenerateProb& entry) const;
    TemplateList& GetNextTerrainData(const GenerateProb& prob);
    const SafeFloorObjectData& GetSafeFloorObjectData() const;
    const SpawnObjectData& GetEnemyData() const;
    const LogData& GetLogData() const;
    void SpawnObject(SceneObject& row, const SceneObject& tmpl, float posY);
    std::shared_ptr<AudioClip> GetTerrainPatternEnvSE() const;
    // The row at forward position x, or null where the strip holds none (yet or any more).
    SceneObject* RowAt(int x) const;
    // Something standing on the strip without acting yet (a tank, a monster, a mark row's
    // character) is in the way like a rock: every cell its box reaches into, on every row it
    // spans, becomes an obstacle, so no hop ends inside it or perched on it. `newRow` is a row
    // being made, not on the strip yet. Returns the cells it blocked that were free before, as
    // (row x, cell).
    std::vector<glm::ivec2> BlockCellsUnder(const SceneObject& object, SceneObject* newRow = nullptr) const;
    // The cells, as (row x, cell), of the strip's rows that the object's box reaches into, listed
    // or not.
    std::vector<glm::ivec2> CellsUnder(const SceneObject& object, SceneObject* newRow = nullptr) const;
    // Frees cells blocked by something that has walked off or gone; rows trimmed meanwhile are
    // skipped.
    void FreeCells(const std::vector<glm::ivec2>& cells) const;
    // The road of the row at x (or of `newRow` when it lies there), null where there is none.
    RoadModel* RoadAt(int x, SceneObject* newRow = nullptr) const;

private:
    void SortFloors();
    void SpawnOneTerrain(bool isStart);
    SceneObject* SpawnRiver(const TemplateList& floors);
    SceneObject* SpawnDangerFloor(const TemplateList& floors);
    SceneObject* SpawnSafeFloor(const TemplateList& floors, std::optional<int> markX);
    void PlaceSafeFloorObject(SceneObject& row, const SafeFloorObjectData& item);
    void SpawnMonster(SceneObject& row, const SceneObject& tmpl);
    SceneObject* CreateRow(const SceneObject& tmpl);
    void AppendRow(SceneObject* row, bool isStart);
    bool IsMarkRow(int x) const;
    RoadModel::RoadType LastRoadType() const;
};

}  // namespace grue
