#include "bot/AutoPlayer.h"

#include <algorithm>

#include "gacha/AdButton.h"
#include "gacha/BonusButton.h"
#include "gacha/RestartButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/input/Input.h"
#include "platform/services/HouseAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "player/ChargeManager.h"
#include "player/Nearest.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/SceneNames.h"
#include "state/PlayerStatus.h"

namespace grue {

AutoPlayer* AutoPlayer::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { AutoPlayer::Instance = nullptr; });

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
// Care wears off: this long into a run the bot hops on wherever the way ahead is open, as a tired
// player taps, so the run soon ends and unattended play goes round the whole loop.
constexpr double kAttentionSpan = 90.0;
// After a touch the bot lets the hop begin before it looks again.
constexpr double kDecisionPause = 0.1;
constexpr float kSwipeFraction = 0.25f;
// Of every this many advertisements offered on the death menu the bot declines one.
constexpr int kDeclinedAdEvery = 3;
// In the gallery the bot lets the camera glide to its choice before the next touch.
constexpr double kGalleryPause = 1.0;
// Read boldly, a second inside a creature's reach weighs as much as this many seconds of a way;
// carefully, the bot keeps out of it.
constexpr float kBoldThreatWeight = 4.0f;
// Seconds before the RedavIvo takes the controls from which the bot hops forward at any risk.
constexpr float kRedavIvoMargin = 4.0f;

// The stroke of a swipe a quarter of the screen wide, well past any swipe threshold.
glm::vec2 StrokeFor(BotMove move) {
    float swipe = static_cast<float>(Engine::Current().screenWidth()) * kSwipeFraction;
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

// A button that has done its part this visit: a restart under way, a payout begun, an
// advertisement asked for. Pressing it again does nothing, so the bot looks past it.
bool Spent(SceneObject& object) {
    if (auto* restart = object.GetComponent<RestartButton>(); restart && restart->clicked) return true;
    if (auto* ad = object.GetComponent<AdButton>()) return ad->clicked;
    auto* bonus = object.GetComponent<BonusButton>();
    return bonus && bonus->startDissolve;
}

// The player takes most offers; which ones follows the lifetime death count, so a seeded run
// replays its choices.
bool TakesAdvertisement() {
    int deaths = PlayerStatus::screenShotDatas.empty() ? 0 : PlayerStatus::screenShotDatas.back().deathCount;
    return deaths % kDeclinedAdEvery != 0;
}

}  // namespace

void AutoPlayer::Awake() {
    ClaimSurvivingInstance(*this, Instance);
}

void AutoPlayer::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

void AutoPlayer::Update() {
    Engine& engine = Engine::Current();
    // A touch lasts one frame: short enough to be a tap, never a charge.
    if (fingerDown_) {
        engine.input().FingerUp(0, releaseAt_);
        fingerDown_ = false;
        return;
    }
    gallery_.Observe(PlayerStatus::playStatus);
    double now = engine.clock().time();
    if (now < nextDecisionTime_) return;
    // An advertisement covers every screen: the bot sits through its countdown and closes it.
    if (auto card = HouseAdScreens::OnScreen()) {
        if (card->countdownOver()) PressButton({"HouseAdCloseButton"}, now);
        return;
    }
    if (!PlayerStatus::playable) return;
    // A run started in the gacha (--scene) is in the gacha whatever the status says.
    if (engine.scenes().activeSceneName() == kGachaScene) {
        PlayGacha(now);
        return;
    }
    switch (PlayerStatus::playStatus) {
        case PlayStatus::Gacha:
            PlayGacha(now);
            return;
        case PlayStatus::Skin:
            TouchGallery(now);
            return;
        case PlayStatus::Dead:
            // Once the menu has faded in, as a player sees it.
            // A stalling bot stays with the broken screen, so it can be looked at.
            if (DeathMenuShown() && !stall) ChooseOnDeathMenu(now);
            return;
        default:
            break;
    }
    Player* character = FindPlayer();
    if (!character || !character->m_transform) return;
    // On the home screen a player's first tap starts the run.
    if (PlayerStatus::playStatus == PlayStatus::Home) {
        if (gallery_.VisitDue() && !stall && PressButton({"SkinButton"}, now)) {
            gallery_.VisitStarted();
            return;
        }
        Press(TapPoint(), {0.0f, 0.0f});
        nextDecisionTime_ = now + kDecisionPause;
        lastProgressTime_ = now;
        return;
    }
    if (PlayerStatus::playStatus != PlayStatus::Playing || !Standing() || stall) return;
    BotMove move = Decide(Where(), now);
    if (move == BotMove::None) return;
    Press(TapPoint(), StrokeFor(move));
    nextDecisionTime_ = now + kDecisionPause;
}

// Each run is a fresh scene with a fresh character: the bot starts its reading of the strip anew.
Player* AutoPlayer::FindPlayer() {
    if (player) return player.get();
    player = Engine::Current().FindObjectOfType<Player>();
    if (player) {
        forecast_ = AutoPlayerForecast();
        planner_ = AutoPlayerPlanner();
        bestRow_ = 0;
        lastProgressTime_ = Engine::Current().clock().time();
        runStartTime_ = lastProgressTime_;
    }
    return player.get();
}

const SceneObject* AutoPlayer::DeathMenu() {
    const PlaySceneUIManager* screen = PlaySceneUIManager::Instance;
    const TransparencyGroup* menu = screen ? screen->deathMenuCanvas.get() : nullptr;
    return menu ? menu->gameObject() : nullptr;
}

bool AutoPlayer::IsUnder(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

bool AutoPlayer::DeathMenuShown() const {
    const PlaySceneUIManager* screen = PlaySceneUIManager::Instance;
    const TransparencyGroup* menu = screen ? screen->deathMenuCanvas.get() : nullptr;
    return menu && menu->gameObject()->activeInHierarchy() && menu->alpha >= 1.0f;
}

void AutoPlayer::TouchGallery(double now) {
    AutoPlayerGallery::Touch touch = gallery_.NextTouch();
    if (touch.at) {
        Press(*touch.at, {0.0f, 0.0f});
    } else {
        PressButton({touch.button}, now);
    }
    nextDecisionTime_ = now + kGalleryPause;
}

// Coins first, as a player would take them: the bonuses, an advertisement (most of the time),
// then the gacha when offered (the home screen has a gacha button of its own, out of sight behind
// the menu), else the next run.
void AutoPlayer::ChooseOnDeathMenu(double now) {
    if (PressButton({"LoginBonusButton"}, now) || PressButton({"BonusButton"}, now)) return;
    if (TakesAdvertisement() && PressButton({"AdButton"}, now)) return;
    if (PressButton({"GachaButton", "SpecialGachaButton"}, now, DeathMenu())) return;
    PressButton({"RestartButton", "SpRestartButton"}, now);
}

// The first shown button of those names (under `within`, when given) that still does something,
// pressed in its middle; false when none is.
bool AutoPlayer::PressButton(std::initializer_list<std::string_view> names, double now,
                             const SceneObject* within) {
    for (Button* button : Engine::Current().FindObjectsOfType<Button>()) {
        SceneObject* object = button->gameObject();
        if (within && !IsUnder(*object, *within)) continue;
        if (!object->activeInHierarchy() || !button->interactable || Spent(*object)) continue;
        if (std::find(names.begin(), names.end(), object->name()) == names.end()) continue;
        auto* rect = object->GetComponent<UIRect>();
        if (!rect) continue;
        Press(rect->screenRect().center(), {0.0f, 0.0f});
        nextDecisionTime_ = now + kDecisionPause;
        return true;
    }
    return false;
}

glm::vec2 AutoPlayer::TapPoint() {
    Engine& engine = Engine::Current();
    return {static_cast<float>(engine.screenWidth()) * 0.5f,
            static_cast<float>(engine.screenHeight()) * 0.3f};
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
    if (at.x > bestRow_) {
        bestRow_ = at.x;
        lastProgressTime_ = now;
    }
    double stalled = now - lastProgressTime_;
    // Stuck for long, the bot looks for a way round through the middle of the strip.
    planner_.SetCentrePull(stalled >= 2.0 * kPatience ? kStuckCentrePull : kCentrePull);
    // Whatever lay where the character stands is taken.
    if (at.drift == 0.0f) forecast_.MarkTaken(at.x, static_cast<int>(at.z));
    ReadStrip(at, false);
    if (now - runStartTime_ >= kAttentionSpan &&
        !forecast_.Blocked(at.x + 1, static_cast<int>(Nearest(at.z))))
        return BotMove::Forward;
    auto careful = planner_.Plan(forecast_, at);
    // Only a hop beyond the best distance keeps the RedavIvo away: better a risky one than it.
    if (RedavIvoNear() && !(careful && careful->first == BotMove::Forward)) return Onward(at);
    if (careful && careful->progress > 0) return careful->first;
    // Inside a creature's reach, getting out comes before getting on.
    if (careful && forecast_.Threatened(at.x, static_cast<int>(Nearest(at.z)))) return careful->first;
    // No way on by the careful reading. Waiting costs nothing on quiet ground, for a while; on a
    // log drifting to the edge or in a vehicle's lane the bot reads the rows boldly at once.
    if (careful && !forecast_.IsExposed(at.x) && stalled < kPatience) return careful->first;
    ReadStrip(at, true);
    auto bold = planner_.Plan(forecast_, at);
    bool giveUp = stalled >= 3.0 * kPatience;
    if (bold && (bold->progress > 0 || !giveUp)) return bold->first;
    if (careful && !giveUp) return careful->first;
    return planner_.LeastBad(forecast_, at, giveUp);
}

void AutoPlayer::ReadStrip(const Footing& at, bool boldly) {
    forecast_.Capture(at.x - kRowsBehind, at.x + kRowsAhead, boldly ? kBold : kCareful);
    planner_.SetThreatWeight(boldly ? kBoldThreatWeight : AutoPlayerForecast::kNever);
}

BotMove AutoPlayer::Onward(const Footing& at) {
    ReadStrip(at, true);
    auto bold = planner_.Plan(forecast_, at);
    if (bold && bold->first == BotMove::Forward) return BotMove::Forward;
    // Round an obstacle in the way, else straight on.
    return player->IsMovingToObstacle(1.0f, 0.0f, 0.0f) ? planner_.LeastBad(forecast_, at, true)
                                                        : BotMove::Forward;
}

bool AutoPlayer::RedavIvoNear() {
    return Player::redavIvoWithin && Player::redavIvoWithin(kRedavIvoMargin);
}

void AutoPlayer::Press(glm::vec2 start, glm::vec2 stroke) {
    Engine& engine = Engine::Current();
    engine.input().FingerDown(0, start);
    fingerDown_ = true;
    releaseAt_ = start + stroke;
}

}  // namespace grue
