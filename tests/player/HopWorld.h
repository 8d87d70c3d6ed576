#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/player/PlayerTuning.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/ChargeManager.h"
#include "player/KillPlayerOnTouch.h"
#include "player/Player.h"
#include "player/PlayerModel.h"
#include "state/PlayerProfile.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"
#include "world/MovingObject.h"
#include "world/MovingObjectSpawner.h"
#include "world/RoadModel.h"
#include "world/TerrainGenerator.h"

namespace grue::testing {

// A log on a river row or a car on a dangerous floor: centre z, length along z, speed along its
// facing.
struct LogSpec {
    float z = 0.0f;
    float length = 3.0f;
    float speed = 1.0f;
};

// One row of a hand-built strip.
struct RowSpec {
    RoadModel::RoadType type = RoadModel::RoadType::SafeFloor;
    std::vector<int> obstacles;
    bool spawnFromRight = true;  // logs and cars travel toward +z
    std::vector<LogSpec> logs;   // on the row from the start
    float spawnGap = 0.0f;       // when set, the row keeps sending copies of the first one
};

inline RowSpec Road(std::vector<int> obstacles = {}) {
    RowSpec row;
    row.obstacles = std::move(obstacles);
    return row;
}
inline RowSpec River(bool fromRight, std::vector<LogSpec> logs, float spawnGap = 0.0f) {
    return {RoadModel::RoadType::River, {}, fromRight, std::move(logs), spawnGap};
}
inline RowSpec Traffic(bool fromRight, std::vector<LogSpec> cars, float spawnGap = 0.0f) {
    return {RoadModel::RoadType::DangerFloor, {}, fromRight, std::move(cars), spawnGap};
}

struct HopWorldOptions {
    // Without a body nothing lifts or drops the character: tests set its ground flag.
    bool withBody = true;
    float startX = 0.0f;  // the character's row
    std::uint64_t seed = 1;
    PlayerSkin skin = PlayerSkin::gu0001;  // the one skin of the catalogue, and the one played
};

// The play scene in miniature: a strip of rows at x = 0, 1, 2, ... built by hand, the touch
// input, and the character with its shipped tuning standing on row 0. Ground tops lie at y = 0;
// water surfaces lower.
class HopWorld {
public:
    explicit HopWorld(std::vector<RowSpec> rows, HopWorldOptions options = {})
        : t(options.seed), rows_(std::move(rows)), options_(options) {
        physics_ = PhysicsWorld::Attach(t.engine());
        // A catalogue of one skin, kept outside the scene like the shipped one.
        skins_ = catalogueObject_->AddComponent<PlayerSkinTemplates>();
        skins_->playerSkinTemplates.push_back(MakeSkin());
        PlayerSkinTemplates::Instance = skins_;
        // The skin being played is always an owned one: a death adds to its record.
        PlayerStatus::playerSkins.push_back(SkinData{options_.skin, {}, 0});
        PlayerStatus::currentSkin = options_.skin;
        t->scenes().Register("PlayScene", SceneRecipe{{[this](Scene& scene) { Build(scene); }}});
        t->scenes().LoadScene("PlayScene");
        PlayerStatus::playStatus = PlayStatus::Playing;
        t.Step();
    }

    Player& player() { return *player_; }
    ChargeManager& charge() { return *ChargeManager::Instance; }
    SceneObject& model() { return *player_->m_transform; }
    glm::vec3 position() { return model().position(); }
    SceneObject& row(int x) { return *rowObjects_.at(x); }
    SceneObject& log(int x, int index) { return *row(x).Find("ObjectHolder")->GetChild(index); }
    int triggers(const char* name) { return model().GetComponent<Animator>()->TriggerCount(name); }

    // A quick tap (forward) or a swipe, held for one frame, as a finger on the screen does it.
    void Tap() { Stroke({0.0f, 0.0f}); }
    void Swipe(glm::vec2 delta) { Stroke(delta); }
    void Stroke(glm::vec2 delta) {
        const glm::vec2 start{540.0f, 800.0f};
        t->input().FingerDown(0, start);
        t.Step();
        t->input().FingerUp(0, start + delta);
        t.Step();
    }

    // Steps until the character stands on a cell with nothing pending, at most `seconds`.
    bool WaitUntilStanding(double seconds = 3.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            t.Step();
            if (Standing()) return true;
        }
        return false;
    }
    bool Standing() {
        Player& p = player();
        glm::vec3 d = (p.onLog ? model().localPosition : model().position()) - p.newPosition;
        return p.onGroud && glm::dot(d, d) < 1e-10f && p.nextDir == glm::vec3(0.0f) &&
               charge().touchDirVertical == 0 && charge().touchDirHorizontal == 0;
    }

    TestEngine t;

private:
    std::shared_ptr<SceneObject> MakeSkin() {
        auto skin = SceneObject::Create(std::string(ToString(options_.skin)));
        skin->localPosition = glm::vec3(0.0f, 0.52f, 0.0f);
        skin->AddComponent<PlayerModel>();
        if (options_.withBody) {
            AddHopBody(*skin);
        } else {
            skin->AddComponent<Animator>();
        }
        return skin;
    }

    void Build(Scene& scene) {
        auto systems = SceneObject::Create("GameSystems");
        systems->AddComponent<PlayerProfile>();
        scene.AddRoot(systems);

        auto terrain = SceneObject::Create("Terrain");
        auto* generator = terrain->AddComponent<TerrainGenerator>();
        // The rows are all made here: the generator is never asked for more.
        generator->currentPosition.x = 1e6f;
        for (std::size_t x = 0; x < rows_.size(); ++x) {
            auto row = MakeRow(static_cast<float>(x), rows_[x]);
            rowObjects_.push_back(row.get());
            generator->currentTerrains.push_back(row.get());
            scene.AddRoot(row);
        }
        terrain_ = terrain;  // kept outside the scene: its own start-up would build a themed strip
        TerrainGenerator::Instance = generator;

        auto charge = SceneObject::Create("ChargeManager");
        auto* manager = charge->AddComponent<ChargeManager>();
        ConfigureChargeManager(*manager);
        scene.AddRoot(charge);

        auto root = SceneObject::Create("Player");
        root->localPosition = glm::vec3(options_.startX, 0.0f, 0.0f);
        player_ = root->AddComponent<Player>();
        ConfigurePlayer(*player_);
        manager->player = player_;
        scene.AddRoot(root);
    }

    std::shared_ptr<SceneObject> MakeRow(float x, const RowSpec& desc) {
        auto row = SceneObject::Create("Row" + std::to_string(static_cast<int>(x)));
        row->localPosition = glm::vec3(x, 0.0f, 0.0f);
        auto* road = row->AddComponent<RoadModel>();
        road->roadType = desc.type;
        road->obstacleIndex = desc.obstacles;
        bool river = desc.type == RoadModel::RoadType::River;
        if (river) {
            AddWater(*row);
        } else {
            row->tag = "Road";
            auto* ground = row->AddComponent<BoxCollider>();
            ground->size = glm::vec3(1.0f, 1.0f, 21.0f);
            ground->center = glm::vec3(0.0f, -0.5f, 0.0f);
        }
        auto holder = SceneObject::Create("ObjectHolder");
        holder->SetParent(row.get(), false);
        auto spawnPoint = SceneObject::Create("SpawnPos");
        spawnPoint->localPosition = glm::vec3(0.0f, river ? -0.1f : 0.4f, -14.0f);
        spawnPoint->SetParent(row.get(), false);
        auto* spawner = row->AddComponent<MovingObjectSpawner>();
        spawner->spawnFromRight = desc.spawnFromRight;
        spawner->spawnPos = spawnPoint.get();
        spawner->objectHolder = holder.get();
        for (const LogSpec& l : desc.logs) {
            auto crosser = MakeCrosser(l, river);
            crosser->localPosition = glm::vec3(0.0f, river ? 0.0f : 0.5f, l.z);
            if (!desc.spawnFromRight) crosser->localRotation = QuaternionFromEuler({0.0f, 180.0f, 0.0f});
            crosser->SetParent(holder.get(), false);
        }
        if (desc.spawnGap > 0.0f) {
            spawner->movingObject = MakeCrosser(desc.logs.at(0), river);
            spawner->minSeparationTime = spawner->maxSeparationTime = desc.spawnGap;
        }
        return row;
    }

    static void AddWater(SceneObject& row) {
        auto water = SceneObject::Create("Water");
        water->tag = "Water";
        auto* surface = water->AddComponent<BoxCollider>();
        surface->size = glm::vec3(1.0f, 1.0f, 21.0f);
        surface->center = glm::vec3(0.0f, -1.3f, 0.0f);
        water->AddComponent<KillPlayerOnTouch>()->causeOfDeath = CauseOfDeath::Drowned;
        water->SetParent(&row, false);
        for (float side : {-1.0f, 1.0f}) {
            auto wall = SceneObject::Create("Wall");
            wall->tag = "Obstacle";
            wall->layer = LayerMask::NameToLayer("Water");
            wall->localPosition = glm::vec3(0.0f, 0.5f, side * 11.0f);
            wall->AddComponent<BoxCollider>()->size = glm::vec3(1.0f, 3.0f, 1.0f);
            wall->SetParent(&row, false);
        }
    }

    // A log floats with its top level with the ground; a car kills what it runs into.
    static std::shared_ptr<SceneObject> MakeCrosser(const LogSpec& desc, bool log) {
        auto crosser = SceneObject::Create(log ? "Log" : "Car");
        auto* mover = crosser->AddComponent<MovingObject>();
        mover->speed = desc.speed;
        mover->isLog = log;
        auto* box = crosser->AddComponent<BoxCollider>();
        box->size = glm::vec3(0.9f, log ? 0.4f : 1.0f, desc.length);
        box->center = glm::vec3(0.0f, log ? -0.2f : 0.0f, 0.0f);
        auto* body = crosser->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        if (!log) {
            crosser->tag = "Enemy";
            crosser->AddComponent<KillPlayerOnTouch>()->causeOfDeath = CauseOfDeath::Flattened;
        }
        return crosser;
    }

    std::vector<RowSpec> rows_;
    HopWorldOptions options_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::shared_ptr<SceneObject> catalogueObject_ = SceneObject::Create("Catalogue");
    PlayerSkinTemplates* skins_ = nullptr;
    std::shared_ptr<SceneObject> terrain_;
    std::vector<SceneObject*> rowObjects_;
    Player* player_ = nullptr;
};

}  // namespace grue::testing
