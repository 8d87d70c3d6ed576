#include "player/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "player/Nearest.h"
#include "state/PlayerStatus.h"
#include "world/MovingObject.h"
#include "world/RoadModel.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

using RoadType = RoadModel::RoadType;

enum class Move { None, Forward, Back, Left, Right };

// The bot's picture of a hop, in seconds: from its decision to take-off (the finger's two frames
// and the character's pick-up), the hop itself, and how long it may then have to stand.
constexpr float kTakeOffLag = 0.08f;
constexpr float kHopTime = 0.45f;
constexpr float kStandTime = 0.25f;
// Standing still, a car this close in time makes the bot move out of its way.
constexpr float kThreatHorizon = 1.2f;
// Half the character's width plus the room it keeps from cars and from a log's ends.
constexpr float kCharacterHalfWidth = 0.4f;
constexpr float kTrafficMargin = 0.25f;
constexpr float kLogMargin = 0.25f;
// A creature standing half a cell off the cell it guards blocks the cells on both sides of it.
constexpr float kCreatureReach = 1.4f;
// The strip's outermost cells.
constexpr int kEdgeCell = 10;
// Riding a log past this lateral distance, the bot takes the first safe way off.
constexpr float kDriftLimit = 7.0f;
// The character counts as standing once its height and row have held this long.
constexpr int kSettleFrames = 3;
constexpr float kSettleTolerance = 1e-3f;
// After a move the bot lets the hop begin before it looks again.
constexpr float kDecisionPause = 0.2f;
constexpr float kSwipeFraction = 0.25f;

SceneObject* RowAt(int x) {
    TerrainGenerator* terrain = TerrainGenerator::Instance;
    if (!terrain) return nullptr;
    int index = x - terrain->removedTerrainCount;
    if (index < 0 || index >= static_cast<int>(terrain->currentTerrains.size())) return nullptr;
    return terrain->currentTerrains[index].get();
}

// Something crossing a row: where it is along z, how fast it goes that way, half its length.
struct Crosser {
    float z;
    float velocity;
    float halfLength;
    float At(float t) const { return z + velocity * t; }
};

Crosser CrosserOf(const SceneObject& object, const MovingObject& mover) {
    float halfLength = 0.5f;
    if (auto* box = object.GetComponent<BoxCollider>())
        halfLength = 0.5f * box->size.z * object.lossyScale().z;
    float velocity = mover.isMoving ? mover.speed * object.forward().z : 0.0f;
    return {object.position().z, velocity, halfLength};
}

template <class F>
void ForEachCrosser(const SceneObject& row, bool logs, F&& f) {
    SceneObject* holder = row.Find("ObjectHolder");
    if (!holder) return;
    for (const auto& child : holder->children()) {
        auto* mover = child->GetComponent<MovingObject>();
        if (mover && mover->isLog == logs && !child->destroyed()) f(CrosserOf(*child, *mover));
    }
}

// Whether a car is in the lane (a fixed z) at any time in [t0, t1].
bool TrafficInLane(const SceneObject& row, float lane, float t0, float t1) {
    bool hit = false;
    ForEachCrosser(row, false, [&](const Crosser& car) {
        float reach = car.halfLength + kCharacterHalfWidth + kTrafficMargin;
        if (car.velocity == 0.0f) {
            hit = hit || std::abs(car.z - lane) < reach;
            return;
        }
        float enter = (lane - reach - car.z) / car.velocity;
        float leave = (lane + reach - car.z) / car.velocity;
        if (enter > leave) std::swap(enter, leave);
        hit = hit || (enter < t1 && leave > t0);
    });
    return hit;
}

// Whether one log carries a point moving as lane + drift * t through all of [t0, t1].
bool LogUnder(const SceneObject& row, float lane, float drift, float t0, float t1) {
    bool carried = false;
    ForEachCrosser(row, true, [&](const Crosser& log) {
        float room = log.halfLength - kLogMargin;
        // The gap between the point and the log's centre changes linearly: both ends decide.
        auto inside = [&](float t) { return std::abs(log.At(t) - (lane + drift * t)) <= room; };
        carried = carried || (inside(t0) && inside(t1));
    });
    return carried;
}

bool CreatureNear(const SceneObject& row, float lane) {
    SceneObject* holder = row.Find("EnemyHolder");
    if (!holder) return false;
    return std::any_of(holder->children().begin(), holder->children().end(), [&](const auto& creature) {
        return creature->activeSelf() && std::abs(creature->position().z - lane) < kCreatureReach;
    });
}

bool ObstacleAt(const SceneObject& row, float lane) {
    auto* road = row.GetComponent<RoadModel>();
    int cell = static_cast<int>(Nearest(lane));
    return !road || std::find(road->obstacleIndex.begin(), road->obstacleIndex.end(), cell) !=
                        road->obstacleIndex.end();
}

// Where the character is, and how the log it may ride moves it.
struct Footing {
    int x;
    float z;
    float drift;  // velocity along z of the log underfoot; 0 on ground
    bool onRiver;
};

// Whether a hop to row x that ends at lane (drifting with the log underfoot until it lands)
// arrives on something safe and stays safe for a moment.
bool SafeLanding(int x, float lane, float drift) {
    SceneObject* row = RowAt(x);
    if (!row) return false;
    float land = kTakeOffLag + kHopTime;
    auto* road = row->GetComponent<RoadModel>();
    if (!road) return false;
    if (road->roadType == RoadType::River) return LogUnder(*row, lane, drift, land - 0.1f, land + kStandTime);
    float cell = Nearest(lane);
    if (std::abs(cell) > kEdgeCell || ObstacleAt(*row, cell) || CreatureNear(*row, cell)) return false;
    return !TrafficInLane(*row, cell, kTakeOffLag, land + kStandTime);
}

Footing FootingOf(const glm::vec3& position) {
    Footing f{static_cast<int>(Nearest(position.x)), position.z, 0.0f, false};
    SceneObject* row = RowAt(f.x);
    auto* road = row ? row->GetComponent<RoadModel>() : nullptr;
    if (!road || road->roadType != RoadType::River) return f;
    f.onRiver = true;
    ForEachCrosser(*row, true, [&](const Crosser& log) {
        if (std::abs(log.z - f.z) <= log.halfLength + kCharacterHalfWidth) f.drift = log.velocity;
    });
    return f;
}

// Off a log the hop snaps to a whole cell; onto another log it keeps drifting until it lands.
float LandingLane(const Footing& from, int toX) {
    SceneObject* row = RowAt(toX);
    auto* road = row ? row->GetComponent<RoadModel>() : nullptr;
    bool toRiver = road && road->roadType == RoadType::River;
    float z = from.z + from.drift * kTakeOffLag;
    return from.onRiver && !toRiver ? Nearest(z) : z;
}

bool InDanger(const Footing& f) {
    SceneObject* row = RowAt(f.x);
    if (!row) return false;
    if (f.onRiver) return std::abs(f.z + f.drift * kThreatHorizon) > kDriftLimit;
    return TrafficInLane(*row, f.z, 0.0f, kThreatHorizon);
}

// The open cell of the next row nearest to the lane, if the row has one.
std::optional<int> NearestOpenCell(int x, float lane) {
    SceneObject* ahead = RowAt(x + 1);
    std::optional<int> best;
    for (int cell = -kEdgeCell; cell <= kEdgeCell && ahead; ++cell) {
        if (ObstacleAt(*ahead, static_cast<float>(cell))) continue;
        if (!best || std::abs(cell - lane) < std::abs(*best - lane)) best = cell;
    }
    return best;
}

// A sideways hop on the current row: toward the open cell ahead when walking round an obstacle,
// otherwise whichever side is safe, the centre's first.
Move SideStep(const Footing& f, bool toLeaveDanger) {
    std::optional<int> goal = toLeaveDanger ? std::nullopt : NearestOpenCell(f.x, f.z);
    if (!toLeaveDanger && !goal) return Move::None;
    SceneObject* row = RowAt(f.x);
    float towardCentre = f.z > 0.0f ? -1.0f : 1.0f;
    for (float dz : {towardCentre, -towardCentre}) {
        if (goal && (static_cast<float>(*goal) - f.z) * dz <= 0.0f) continue;
        float lane = f.z + dz;
        if (std::abs(lane) > kEdgeCell || !row) continue;
        bool safe = f.onRiver
                        ? LogUnder(*row, lane, f.drift, kTakeOffLag, kTakeOffLag + kHopTime + kStandTime)
                        : SafeLanding(f.x, lane, 0.0f);
        // A swipe left hops toward +z.
        if (safe) return dz > 0.0f ? Move::Left : Move::Right;
    }
    return Move::None;
}

Move Choose(const glm::vec3& position) {
    Footing f = FootingOf(position);
    if (SafeLanding(f.x + 1, LandingLane(f, f.x + 1), f.drift)) return Move::Forward;
    bool danger = InDanger(f);
    if (danger) {
        if (RowAt(f.x - 1) && SafeLanding(f.x - 1, LandingLane(f, f.x - 1), f.drift)) return Move::Back;
        return SideStep(f, true);
    }
    // Ground ahead blocked for good: walk along the row toward a cell with a way forward.
    SceneObject* ahead = RowAt(f.x + 1);
    if (!f.onRiver && ahead && ObstacleAt(*ahead, f.z)) return SideStep(f, false);
    return Move::None;
}

// The stroke of a swipe a quarter of the screen wide, well past any swipe threshold.
glm::vec2 StrokeFor(Move move) {
    float swipe = Engine::Current().screenWidth() * kSwipeFraction;
    switch (move) {
        case Move::Back:
            return {0.0f, -swipe};
        case Move::Left:
            return {-swipe, 0.0f};
        case Move::Right:
            return {swipe, 0.0f};
        default:
            return {0.0f, 0.0f};
    }
}

}  // namespace

void AutoPlayer::Update() {
    Engine& engine = Engine::Current();
    // A touch lasts one frame: short enough to be a tap, never a charge.
    if (fingerDown_) {
        engine.input().FingerUp(0, releaseAt_);
        fingerDown_ = false;
        return;
    }
    if (!player) player = engine.FindObjectOfType<Player>();
    if (!player || !player->m_transform || !PlayerStatus::playable) return;
    // On the home screen a player's first tap starts the run.
    if (PlayerStatus::playStatus == PlayStatus::Home && engine.clock().time() >= nextDecisionTime_) {
        Press({0.0f, 0.0f});
        nextDecisionTime_ = engine.clock().time() + kDecisionPause;
        return;
    }
    if (PlayerStatus::playStatus != PlayStatus::Playing) return;
    bool settled = Settled();
    static bool trace = std::getenv("BOT_TRACE");
    if (trace) { auto p = player->m_transform->position(); std::fprintf(stderr, "t=%.2f pos=%.2f,%.2f,%.2f settled=%d onG=%d onLog=%d nextDir=%.1f,%.1f\n", engine.clock().time(), p.x,p.y,p.z, settled, player->onGroud, player->onLog, player->nextDir.x, player->nextDir.z); }
    if (!settled || engine.clock().time() < nextDecisionTime_) return;
    Move move = Choose(player->m_transform->position());
    if (trace) std::fprintf(stderr, "  move=%d\n", (int)move);
    static int dumps = 0;
    if (trace && move == Move::None && (dumps++ % 60) == 20) {
        int x0 = (int)Nearest(player->m_transform->position().x);
        for (int x = x0 - 1; x <= x0 + 4; ++x) {
            SceneObject* row = RowAt(x);
            if (!row) continue;
            auto* road = row->GetComponent<RoadModel>();
            std::fprintf(stderr, "row %d %s type=%d lvl=%d obst:", x, row->name().c_str(), (int)road->roadType, road->level);
            for (int c : road->obstacleIndex) std::fprintf(stderr, " %d", c);
            for (const char* h : {"ObjectHolder", "EnemyHolder"}) {
                SceneObject* holder = row->Find(h);
                if (!holder) continue;
                for (auto& ch : holder->children()) std::fprintf(stderr, " [%s %s %.2f,%.2f,%.2f]", h, ch->name().c_str(), ch->position().x, ch->position().y, ch->position().z);
            }
            std::fprintf(stderr, "\n");
        }
    }
    if (move == Move::None) return;
    Press(StrokeFor(move));
    nextDecisionTime_ = engine.clock().time() + kDecisionPause;
}

// Standing: the height and the row have held for a few frames (a log may still carry it sideways).
bool AutoPlayer::Settled() {
    glm::vec3 position = player->m_transform->position();
    bool still = std::abs(position.y - lastPosition_.y) < kSettleTolerance &&
                 std::abs(position.x - lastPosition_.x) < kSettleTolerance &&
                 std::abs(position.x - Nearest(position.x)) < kSettleTolerance;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    lastPosition_ = position;
    return stillFrames_ >= kSettleFrames;
}

void AutoPlayer::Press(glm::vec2 stroke) {
    Engine& engine = Engine::Current();
    glm::vec2 start(engine.screenWidth() * 0.5f, engine.screenHeight() * 0.3f);
    engine.input().FingerDown(0, start);
    fingerDown_ = true;
    releaseAt_ = start + stroke;
}

}  // namespace grue
