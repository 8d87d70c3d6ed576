#include "bot/AutoPlayerForecast.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/Nearest.h"
#include "world/MovingObject.h"
#include "world/MovingObjectSpawner.h"
#include "world/RoadModel.h"
#include "world/TerrainGenerator.h"
#include "world/ThreatZone.h"
#include "world/WorldBox.h"

namespace grue {
namespace {

// The character's footprint: half its width along z, half its depth along x.
constexpr float kCharacterRadius = 0.4f;
// A creature's box reaching less than this into the footprint only brushes it.
constexpr float kBrushTolerance = 0.05f;
// A spawner sends its objects from up to this far inward of its spawn point.
constexpr float kSpawnSpread = 2.0f;
// How tall the character stands above its row's top: a creature's reach counts from the ground up
// to there.
constexpr float kCharacterHeight = 1.0f;
// What a player hops onto for a reward.
constexpr std::string_view kPickupTags[] = {"IdeaRidadazuv", "MagicCircle"};

SceneObject* RowAt(int x) {
    return TerrainGenerator::Instance ? TerrainGenerator::Instance->RowAt(x) : nullptr;
}


// The creature's solid box; none when it only has trigger boxes (a pickup's, a circle's), which
// the character passes through.
const BoxCollider* SolidBoxOf(const SceneObject& object) {
    for (const BoxCollider* box : object.GetComponents<BoxCollider>()) {
        if (!box->isTrigger) return box;
    }
    return nullptr;
}

// A creature with no box at all is taken as a unit box round its middle.
WorldBox ExtentOf(const SceneObject& object, const BoxCollider* box) {
    return box ? WorldBoxOf(*box) : WorldBoxOf(object, glm::vec3(1.0f), glm::vec3(0.0f));
}

}  // namespace

void AutoPlayerForecast::Capture(int fromX, int toX, const Margins& margins) {
    margins_ = margins;
    firstX_ = fromX;
    std::size_t count = toX >= fromX ? static_cast<std::size_t>(toX - fromX + 1) : 0;
    rows_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        int x = fromX + static_cast<int>(i);
        SceneObject* row = RowAt(x);
        rows_[i].present = row && row->GetComponent<RoadModel>();
        if (rows_[i].present) ReadRow(x, rows_[i]);
    }
    // A creature may stand on the seam of two rows (the tank does), so the row behind counts too.
    for (int x = fromX - 1; x <= toX; ++x) ReadCreatures(x);
    ReadThreats();
    ReadPickups();
}

void AutoPlayerForecast::ReadRow(int x, Row& out) const {
    SceneObject& row = *RowAt(x);
    const RoadModel& road = *row.GetComponent<RoadModel>();
    out.river = road.roadType == RoadModel::RoadType::River;
    out.blocked.fill(false);
    for (int cell : road.obstacleIndex) {
        if (std::abs(cell) <= kEdgeCell) out.blocked[static_cast<std::size_t>(cell + kEdgeCell)] = true;
    }
    out.vehicles.clear();
    out.logs.clear();
    out.unseen.reset();
    if (SceneObject* holder = row.Find("ObjectHolder")) {
        for (const auto& child : holder->children()) {
            auto* mover = child->GetComponent<MovingObject>();
            if (!mover || child->destroyed()) continue;
            float velocity = mover->isMoving ? mover->speed * child->forward().z : 0.0f;
            Mover m{child->position().z, velocity, mover->HalfLength()};
            (mover->isLog ? out.logs : out.vehicles).push_back(m);
        }
    }
    out.traffic = !out.vehicles.empty();
    auto* spawner = row.GetComponent<MovingObjectSpawner>();
    if (!spawner || !spawner->movingObject || !spawner->spawnPos) return;
    auto* kind = spawner->movingObject->GetComponent<MovingObject>();
    if (!kind || kind->isLog || kind->speed <= 0.0f) return;
    // Along the direction of travel the spawn point lies at `far`; the youngest vehicle tells how
    // long ago the spawner last sent one, and so when it may send the next.
    float direction = spawner->spawnFromRight ? 1.0f : -1.0f;
    float far = -std::abs(spawner->spawnPos->position().z);
    float from = 0.0f;
    if (!out.vehicles.empty()) {
        float youngest = kNever;
        for (const Mover& m : out.vehicles) youngest = std::min(youngest, direction * m.z);
        float maxAge = std::max(0.0f, youngest - far) / kind->speed;
        from = std::max(0.0f, spawner->minSeparationTime - maxAge);
    }
    float halfLength = kind->HalfLength();
    out.unseen = Unseen{direction * (far + kSpawnSpread), direction * kind->speed, halfLength, from};
    out.traffic = true;
    // Where vehicles come into the row one may appear on top of the character without warning:
    // no place to stand.
    float spawnReach = far + kSpawnSpread + halfLength + kCharacterRadius;
    for (int cell = -kEdgeCell; cell <= kEdgeCell; ++cell) {
        bool entrance = direction * static_cast<float>(cell) < spawnReach;
        if (entrance) out.blocked[static_cast<std::size_t>(cell + kEdgeCell)] = true;
    }
}

void AutoPlayerForecast::ReadCreatures(int x) {
    SceneObject* row = RowAt(x);
    SceneObject* holder = row ? row->Find("EnemyHolder") : nullptr;
    if (!holder) return;
    for (const auto& creature : holder->children()) {
        if (!creature->activeSelf() || creature->destroyed()) continue;
        const BoxCollider* solid = SolidBoxOf(*creature);
        // Only trigger boxes: a coin or a circle set there, to be taken, not walked round.
        if (!solid && creature->GetComponent<BoxCollider>()) continue;
        WorldBox e = ExtentOf(*creature, solid);
        // Whether the box reaches into a character's footprint centred at `at` along one axis.
        auto reaches = [](float centre, float half, int at) {
            return std::abs(centre - static_cast<float>(at)) < half + kCharacterRadius - kBrushTolerance;
        };
        for (int rx = x - 1; rx <= x + 1; ++rx) {
            auto i = static_cast<std::size_t>(rx - firstX_);
            if (i >= rows_.size() || !reaches(e.centre.x, e.half.x, rx)) continue;
            for (int cell = -kEdgeCell; cell <= kEdgeCell; ++cell) {
                if (reaches(e.centre.z, e.half.z, cell))
                    rows_[i].blocked[static_cast<std::size_t>(cell + kEdgeCell)] = true;
            }
        }
    }
}

// A cell is threatened when a zone reaches its middle anywhere between the row's top and the
// character's height: zones are as tall as their creature makes them.
void AutoPlayerForecast::ReadThreats() {
    for (Row& row : rows_) {
        row.threatened.fill(false);
        row.lethal.fill(false);
    }
    for (const ThreatZone* zone : Engine::Current().FindObjectsOfType<ThreatZone>()) {
        if (!zone->active) continue;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!rows_[i].present) continue;
            int x = firstX_ + static_cast<int>(i);
            float ground = RowAt(x)->position().y;
            // A sweeping zone (a flame in flight) is judged at the middle of its way.
            float y = std::clamp(zone->centre.y + 0.5f * zone->sweep.y, ground, ground + kCharacterHeight);
            for (int cell = -kEdgeCell; cell <= kEdgeCell; ++cell) {
                glm::vec3 middle(static_cast<float>(x), y, static_cast<float>(cell));
                if (!zone->Covers(middle)) continue;
                auto at = static_cast<std::size_t>(cell + kEdgeCell);
                rows_[i].threatened[at] = true;
                if (zone->lethal) rows_[i].lethal[at] = true;
            }
        }
    }
}

// The strip lays pickups among a row's objects; creatures' rewards may stand among its creatures.
void AutoPlayerForecast::ReadPickups() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].pickup.fill(false);
        if (!rows_[i].present) continue;
        int x = firstX_ + static_cast<int>(i);
        for (const char* holderName : {"ObjectHolder", "EnemyHolder"}) {
            SceneObject* holder = RowAt(x)->Find(holderName);
            if (!holder) continue;
            for (const auto& pickup : holder->children()) {
                if (pickup->destroyed() || !pickup->activeSelf()) continue;
                if (std::find(std::begin(kPickupTags), std::end(kPickupTags), pickup->tag) == std::end(kPickupTags))
                    continue;
                int cell = static_cast<int>(Nearest(pickup->position().z));
                if (std::abs(cell) > kEdgeCell || taken_.contains({x, cell})) continue;
                rows_[i].pickup[static_cast<std::size_t>(cell + kEdgeCell)] = true;
            }
        }
    }
}

bool AutoPlayerForecast::Blocked(int x, int cell) const {
    const Row* row = Find(x);
    if (!row || std::abs(cell) > kEdgeCell) return true;
    return row->blocked[static_cast<std::size_t>(cell + kEdgeCell)];
}

float AutoPlayerForecast::FirstHit(int x, float za, float zb, float t0, float t1) const {
    const Row* row = Find(x);
    if (!row) return kNever;
    if (za > zb) std::swap(za, zb);
    float first = kNever;
    for (const Mover& m : row->vehicles) {
        float reach = m.halfLength + kCharacterRadius + margins_.traffic;
        float lo = za - reach;
        float hi = zb + reach;
        if (m.velocity == 0.0f) {
            if (m.z > lo && m.z < hi) first = std::min(first, t0);
            continue;
        }
        float enter = (lo - m.z) / m.velocity;
        float leave = (hi - m.z) / m.velocity;
        if (enter > leave) std::swap(enter, leave);
        if (enter <= t1 && leave >= t0) first = std::min(first, std::max(enter, t0));
    }
    if (row->unseen) first = std::min(first, UnseenHit(*row->unseen, za, zb, t0, t1));
    return first;
}

// From the first moment a vehicle sent now could reach the span, one sent a little later could
// be there at any time after.
float AutoPlayerForecast::UnseenHit(const Unseen& unseen, float za, float zb, float t0, float t1) const {
    float direction = unseen.velocity > 0.0f ? 1.0f : -1.0f;
    float speed = std::abs(unseen.velocity);
    float nearSide = std::min(direction * za, direction * zb);
    float reach = unseen.halfLength + kCharacterRadius + margins_.traffic;
    float gap = std::max(0.0f, nearSide - reach - direction * unseen.entry);
    float hit = std::max(t0, unseen.from + gap / speed);
    return hit <= t1 && hit <= margins_.unseenHorizon ? hit : kNever;
}

std::optional<float> AutoPlayerForecast::LogUnder(int x, float z, float drift, float t0, float t1) const {
    const Row* row = Find(x);
    if (!row) return std::nullopt;
    for (const Mover& log : row->logs) {
        float room = log.halfLength - margins_.log;
        // The gap between the point and the log's centre changes linearly: both ends decide.
        auto inside = [&](float t) { return std::abs(log.At(t) - (z + drift * (t - t0))) <= room; };
        if (inside(t0) && inside(t1)) return log.velocity;
    }
    return std::nullopt;
}

}  // namespace grue
