#include "player/AutoPlayer.h"

#include <cstdio>
#include <chrono>
#include <cstdlib>
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "player/ChargeManager.h"
#include "player/Nearest.h"
#include "state/PlayerStatus.h"
#include "world/TerrainGenerator.h"
#include "world/MovingObject.h"
#include "world/RoadModel.h"

namespace grue {
namespace {

// The rows the bot looks at, behind and ahead of the character.
constexpr int kRowsBehind = 2;
constexpr int kRowsAhead = 8;
// Careful: room from vehicles and from a log's ends, and an eye on what spawners will send.
constexpr AutoPlayerForecast::Margins kCareful{0.35f, 0.1f, 3.0f};
// Bolder, when waiting gets nowhere: less room, and only the next moments' new traffic.
constexpr AutoPlayerForecast::Margins kBold{0.15f, 0.05f, 1.5f};
// Without a row gained for this long the bot grows bolder; for twice as long it looks for a way
// through the middle; for three times as long it moves anyway.
constexpr double kPatience = 6.0;
// Seconds a way may take longer to end a cell nearer the centre line: a little as a habit, much
// when stuck.
constexpr float kCentrePull = 0.05f;
constexpr float kStuckCentrePull = 1.0f;
// After a touch the bot lets the hop begin before it looks again.
constexpr double kDecisionPause = 0.1;
constexpr float kSwipeFraction = 0.25f;

// The stroke of a swipe a quarter of the screen wide, well past any swipe threshold.
glm::vec2 StrokeFor(BotMove move) {
    float swipe = Engine::Current().screenWidth() * kSwipeFraction;
    switch (move) {
        case BotMove::Back:
            return {0.0f, -swipe};
        // A swipe to the left hops toward +z.
        case BotMove::Left:
            return {-swipe, 0.0f};
        case BotMove::Right:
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
    double now = engine.clock().time();
    // On the home screen a player's first tap starts the run.
    if (PlayerStatus::playStatus == PlayStatus::Home && now >= nextDecisionTime_) {
        Press({0.0f, 0.0f});
        nextDecisionTime_ = now + kDecisionPause;
        lastHopTime_ = now;
        lastProgressTime_ = now;
        return;
    }
    static bool trace = std::getenv("BOT_TRACE");
    static bool dead = false;
    if (trace && std::getenv("BOT_FRAMES") && now > atof(std::getenv("BOT_FRAMES")) && now < atof(std::getenv("BOT_FRAMES")) + 2.5) {
        TerrainGenerator* g = TerrainGenerator::Instance;
        auto p = player->m_transform->position();
        SceneObject* row = g->currentTerrains[(int)Nearest(p.x) + 1 - g->removedTerrainCount].get();
        std::fprintf(stderr, "F t=%.3f char=%.2f,%.2f,%.2f onLog=%d onG=%d nextDir=%.1f,%.1f new=%.2f,%.2f,%.2f:", now, p.x,p.y,p.z, player->onLog, player->onGroud, player->nextDir.x, player->nextDir.z, player->newPosition.x, player->newPosition.y, player->newPosition.z);
        if (auto* h = row->Find("ObjectHolder")) for (auto& c : h->children()) std::fprintf(stderr, " %.2f", c->position().z);
        std::fprintf(stderr, "\n");
    }
    if (trace && PlayerStatus::playStatus == PlayStatus::Dead && !dead) { dead = true; auto p = player->m_transform->position(); std::fprintf(stderr, "DEAD t=%.2f pos=%.2f,%.2f,%.2f onLog=%d logSpeed=%.2f cause=%d\n", now, p.x, p.y, p.z, player->onLog, player->logSpeed, (int)player->causeOfDeath); }
    if (PlayerStatus::playStatus != PlayStatus::Playing || now < nextDecisionTime_ || !Standing()) return;
    Footing at = Where();
    auto t0 = std::chrono::steady_clock::now();
    BotMove move = Decide(at, now);
    static bool timing = std::getenv("BOT_TIMING");
    if (timing) std::fprintf(stderr, "DECIDE %.1f %d\n", std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count(), level_);
    if (trace && move != BotMove::None) {
        forecast_.Capture(at.x - kRowsBehind, at.x + kRowsAhead, kCareful);
        std::fprintf(stderr, "   FH(x+1, z)=%.2f FH(x,z)=%.2f traffic(x+1)=%d first=%d last=%d\n", forecast_.FirstHit(at.x + 1, at.z, at.z, 0, 5), forecast_.FirstHit(at.x, at.z, at.z, 0, 5), forecast_.HasTraffic(at.x+1), forecast_.firstX(), forecast_.lastX());
        std::fprintf(stderr, "   blocked x+1:"); for (int c = -10; c <= 10; ++c) if (forecast_.Blocked(at.x + 1, c)) std::fprintf(stderr, " %d", c);
        { TerrainGenerator* g = TerrainGenerator::Instance; auto* road = g->currentTerrains[at.x + 1 - g->removedTerrainCount]->GetComponent<RoadModel>(); std::fprintf(stderr, " | road:"); for (int c : road->obstacleIndex) std::fprintf(stderr, " %d", c); }
        std::fprintf(stderr, "\n");
        for (int x = at.x - 1; x <= at.x + (std::getenv("BOT_ROWS") ? atoi(std::getenv("BOT_ROWS")) : 2); ++x) {
            TerrainGenerator* g = TerrainGenerator::Instance;
            int i = x - g->removedTerrainCount;
            if (i < 0 || i >= (int)g->currentTerrains.size()) continue;
            SceneObject* row = g->currentTerrains[i].get();
            std::fprintf(stderr, "   row %d %s:", x, row->name().c_str());
            if (auto* h = row->Find("ObjectHolder")) for (auto& c : h->children()) if (auto* m = c->GetComponent<MovingObject>()) std::fprintf(stderr, " [%s z=%.2f v=%.2f]", c->name().c_str(), c->position().z, m->speed * c->forward().z);
            std::fprintf(stderr, "\n");
        }
    }
    if (trace && move != BotMove::None) std::fprintf(stderr, "t=%.2f x=%d z=%.2f drift=%.2f river=%d move=%d level=%d waited=%.2f\n", now, at.x, at.z, at.drift, forecast_.IsRiver(at.x), (int)move, level_, now - lastHopTime_);
    if (move == BotMove::None) return;
    Press(StrokeFor(move));
    nextDecisionTime_ = now + kDecisionPause;
    lastHopTime_ = now;
}

// On its cell with no hop under way or asked for: the next touch starts a hop at once.
bool AutoPlayer::Standing() const {
    const ChargeManager* charge = ChargeManager::Instance;
    bool pending = charge && (charge->touchDirVertical != 0 || charge->touchDirHorizontal != 0);
    return player->onGroud && player->nextDir == glm::vec3(0.0f) && !pending;
}

Footing AutoPlayer::Where() const {
    glm::vec3 position = player->m_transform->position();
    // A log carries its rider only while the ride isn't held up by a side wall.
    float drift = player->onLog && !player->blockByAirWall ? player->logSpeed : 0.0f;
    // Off a log the character stands on a whole cell, whatever the rounding of its position says.
    float z = player->onLog ? position.z : Nearest(position.z);
    return {static_cast<int>(Nearest(position.x)), z, drift};
}

BotMove AutoPlayer::Decide(const Footing& at, double now) {
    HopTiming timing;
    if (player->speed > 0.0f) timing.glideTime = 1.0f / player->speed;
    planner_.SetTiming(timing);
    planner_.SetClock(now);
    if (at.x > bestRow_) {
        bestRow_ = at.x;
        lastProgressTime_ = now;
    }
    double stalled = now - lastProgressTime_;
    // Stuck for long, the bot looks for a way round through the middle of the strip.
    planner_.SetCentrePull(stalled >= 2.0 * kPatience ? kStuckCentrePull : kCentrePull);
    auto c0 = std::chrono::steady_clock::now();
    forecast_.Capture(at.x - kRowsBehind, at.x + kRowsAhead, kCareful);
    auto c1 = std::chrono::steady_clock::now();
    auto careful = planner_.Plan(forecast_, at);
    auto c2 = std::chrono::steady_clock::now();
    static bool timingOn = std::getenv("BOT_TIMING");
    if (timingOn) std::fprintf(stderr, "SPLIT capture=%.1f plan=%.1f\n", std::chrono::duration<double, std::micro>(c1 - c0).count(), std::chrono::duration<double, std::micro>(c2 - c1).count());
    if (careful && careful->progress > 0) level_ = 0;
    if (careful && careful->progress > 0) return careful->first;
    // No way on by the careful reading. Waiting costs nothing on quiet ground, for a while; on a
    // log drifting to the edge or in a vehicle's lane the bot reads the rows boldly at once.
    bool exposed = forecast_.IsRiver(at.x) || forecast_.HasTraffic(at.x);
    if (careful && !exposed && stalled < kPatience) level_ = 1;
    if (careful && !exposed && stalled < kPatience) return careful->first;
    forecast_.Capture(at.x - kRowsBehind, at.x + kRowsAhead, kBold);
    auto bold = planner_.Plan(forecast_, at);
    if (bold && (bold->progress > 0 || stalled < 3.0 * kPatience)) level_ = 2;
    if (bold && (bold->progress > 0 || stalled < 3.0 * kPatience)) return bold->first;
    if (careful && stalled < 3.0 * kPatience) level_ = 3;
    if (careful && stalled < 3.0 * kPatience) return careful->first;
    level_ = 4;
    return planner_.LeastBad(forecast_, at, stalled >= 3.0 * kPatience);
}

void AutoPlayer::Press(glm::vec2 stroke) {
    Engine& engine = Engine::Current();
    glm::vec2 start(engine.screenWidth() * 0.5f, engine.screenHeight() * 0.3f);
    engine.input().FingerDown(0, start);
    fingerDown_ = true;
    releaseAt_ = start + stroke;
}

}  // namespace grue
