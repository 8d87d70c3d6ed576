#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "effects/SoundManager.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/input/Input.h"
#include "player/ChargeManager.h"
#include "player/Nearest.h"
#include "player/PlaySceneUIManager.h"
#include "player/PlayerModel.h"
#include "services/AchievementManager.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "state/UniUtil.h"
#include "world/MovingObject.h"
#include "world/RoadModel.h"
#include "world/StripGeometry.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

const GlobalReset resetRedavIvoHooks([] {
    Player::hopBeyondBest = nullptr;
    Player::takenByRedavIvo = nullptr;
    Player::redavIvoWithin = nullptr;
});

// Standing on the target means within 0.00001 units of it.
constexpr float kArrivalTolerance = 1e-10f;
// Facing is done once the orientations agree this closely.
constexpr float kFacingTolerance = 0.999999f;
// Below this height the character has fallen off the strip.
constexpr float kFallDeathHeight = -5.0f;
using strip::kLogHopEdge;
using strip::kLogRideEdge;
// Each charge level adds half the base hop: force and landing cool-down alike.
constexpr float kChargeBoostPerLevel = 0.5f;
// Effects of these skins sit low, at this height, because the models are small.
constexpr float kLowSkinEffectHeight = 0.2f;

float LengthSquared(const glm::vec3& v) {
    return glm::dot(v, v);
}

bool IsLowSkin(PlayerSkin skin) {
    return skin == PlayerSkin::gu020 || skin == PlayerSkin::gu057 || skin == PlayerSkin::gu058 ||
           skin == PlayerSkin::gu059;
}

// The row at list index i, or null where the generator has none (yet or any more).
RoadModel* RoadAt(int index) {
    TerrainGenerator* terrain = TerrainGenerator::Instance;
    if (!terrain || index < 0 || index >= static_cast<int>(terrain->currentTerrains.size())) return nullptr;
    SceneObject* row = terrain->currentTerrains[index].get();
    return row ? row->GetComponent<RoadModel>() : nullptr;
}

int RowIndex(float x) {
    int removed = TerrainGenerator::Instance ? TerrainGenerator::Instance->removedTerrainCount : 0;
    return static_cast<int>(Nearest(x)) - removed;
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    glm::vec3 d = to - from;
    float distance = glm::length(d);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + d / distance * maxStep;
}

}  // namespace

void Player::Start() {
    CreateModel();
    SceneObject& model = *m_transform;
    ParticleSystem* normalCharge = CreateEffect(normalChargeEffectTemplate);
    ParticleSystem* superCharge = CreateEffect(superChargeEffectTemplate);
    waterDrownEffect = CreateEffect(waterDrownEffectTemplate);
    magmaDrownEffect = CreateEffect(magmaDrownEffectTemplate);
    if (ChargeManager* charge = ChargeManager::Instance) {
        charge->normalChargeEffect = normalCharge;
        charge->superChargeEffect = superCharge;
    }
    animator = model.GetComponent<Animator>();
    rb = model.GetComponent<Rigidbody>();
    if (auto* skinModel = model.GetComponent<PlayerModel>()) {
        skinModel->player = this;
        moveAudio1 = skinModel->moveAudio1;
        deathAudio1 = skinModel->deathAudio1;
        deathAudio2 = skinModel->deathAudio2;
    }
    currentPosition = model.position();
    PlayerStatus::currentScore = 0;
    PlayerStatus::maxScore = 0;
    PlayerStatus::initialPosX = static_cast<int>(std::trunc(gameObject()->position().x));
    textShowSec = Engine::Current().random().Range(minTextShowSec, maxTextShowSec);
    staySec = 0.0f;
    if (IsLowSkin(PlayerStatus::currentSkin)) {
        rotationOffset = 0.0f;
        for (ParticleSystem* effect : {normalCharge, superCharge}) {
            if (effect) effect->gameObject()->localPosition.y = kLowSkinEffectHeight;
        }
    }
}

void Player::CreateModel() {
    SceneObject* skin = PlayerStatus::GetCurrentSkinObject();
    if (!skin)
        throw std::runtime_error("No model for skin " + std::string(ToString(PlayerStatus::currentSkin)));
    m_transform = Engine::Current().Instantiate(*skin, gameObject());
}

// Effects ride on the model, starting where it stands, turned as their templates are.
ParticleSystem* Player::CreateEffect(const std::shared_ptr<SceneObject>& effectTemplate) {
    if (!effectTemplate) return nullptr;
    SceneObject* model = m_transform.get();
    SceneObject* effect = Engine::Current().Instantiate(*effectTemplate, model->position(),
                                                        effectTemplate->localRotation, model);
    return effect->GetComponent<ParticleSystem>();
}

void Player::Update() {
    if (!m_transform) return;
    if (PlayerStatus::playStatus == PlayStatus::Playing) {
        RideLog();
        Moving();
        if (m_transform->position().y <= kFallDeathHeight) Die(CauseOfDeath::FallenDown);
    } else if (PlayerStatus::playStatus == PlayStatus::Dead) {
        PlayDeathAnimation();
    } else if (PlayerStatus::playStatus == PlayStatus::Home) {
        SpeakWhenIdle();
    }
}

// A Grue left waiting on the home screen says its line, once.
void Player::SpeakWhenIdle() {
    if (textShowed) return;
    if (staySec < textShowSec) {
        staySec += Engine::Current().clock().deltaTime();
        return;
    }
    auto* skinModel = m_transform->GetComponent<PlayerModel>();
    PlaySceneUIManager* screen = PlaySceneUIManager::Instance;
    if (!skinModel || !screen) return;
    screen->ShowGrueMessage(LocalizationUtil::GetLocalizationString(skinModel->message), textFadeInSec,
                            textShowingSec, textFadeOutSec);
    textShowed = true;
}

void Player::PlaySE(const std::shared_ptr<AudioClip>& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(clip, 0.0f);
}

// Near the river's edge the log drifts on alone, so the character is never carried off the strip:
// however long a frame, the ride ends on the edge cells' middle, clear of the side walls.
void Player::RideLog() {
    if (!onLog || blockByAirWall) return;
    float z = m_transform->position().z;
    if (std::abs(z) >= kLogRideEdge && std::abs(z + logSpeed) >= kLogRideEdge) return;
    float carried = z + logSpeed * Engine::Current().clock().deltaTime();
    if (std::abs(carried) > kLogRideEdge && std::abs(carried) > std::abs(z))
        carried = std::copysign(std::max(std::abs(z), kLogRideEdge), carried);
    gameObject()->Translate(glm::vec3(0.0f, 0.0f, carried - z));
}

// Standing on a log means standing over it: a rider whose middle is past the log's end, on its
// corner or left behind at the river's edge, is in the water.
bool Player::StandsOverLog() const {
    glm::vec3 at = m_transform->position();
    SceneObject* row = TerrainGenerator::Instance
                           ? TerrainGenerator::Instance->RowAt(static_cast<int>(Nearest(at.x)))
                           : nullptr;
    SceneObject* holder = row ? row->Find("ObjectHolder") : nullptr;
    if (!holder) return true;
    for (const auto& child : holder->children()) {
        auto* log = child->GetComponent<MovingObject>();
        if (log && log->isLog && !child->destroyed() &&
            std::abs(child->position().z - at.z) <= log->HalfLength())
            return true;
    }
    return false;
}

glm::vec3 Player::FramePosition() const {
    return onLog ? m_transform->localPosition : m_transform->position();
}

void Player::SetFramePosition(const glm::vec3& position) {
    if (onLog) {
        m_transform->localPosition = position;
    } else {
        m_transform->SetPosition(position);
    }
}

void Player::Moving() {
    glm::vec3 position = FramePosition();
    newPosition =
        glm::vec3(currentPosition.x + nextDir.x, position.y + nextDir.y, currentPosition.z + nextDir.z);
    bool arrived = LengthSquared(position - newPosition) < kArrivalTolerance && onGroud;
    if (arrived) {
        Stand(position);
        return;
    }
    float maxStep = speed * Engine::Current().clock().deltaTime();
    if (onLog && nextDir.z != 0.0f) {
        // With the flow near the edge the log would carry the character off: refuse the hop.
        float z = m_transform->position().z;
        bool againstFlow = nextDir.z * logSpeed < 0.0f;
        if (againstFlow || std::abs(z) < kLogHopEdge || std::abs(z + logSpeed) < kLogHopEdge) {
            Glide(maxStep);
        } else {
            nextDir = glm::vec3(0.0f);
        }
    } else {
        // On a log this is a forward hop, or a landing caught mid-glide settling onto its row.
        Glide(maxStep);
    }
    Face();
}

void Player::Glide(float maxStep) {
    SetFramePosition(MoveTowards(FramePosition(), newPosition, maxStep));
}

void Player::Face() {
    if (LengthSquared(nextRot) < kArrivalTolerance) return;
    glm::quat target =
        glm::angleAxis(glm::radians(rotationOffset), glm::vec3(0, 1, 0)) * LookRotation(nextRot);
    glm::quat current = onLog ? m_transform->localRotation : m_transform->rotation();
    float cosine = std::min(std::abs(glm::dot(current, target)), 1.0f);
    glm::quat turned = target;
    if (cosine <= kFacingTolerance) {
        float angle = glm::degrees(2.0f * std::acos(cosine));
        float maxTurn = speedRotation * Engine::Current().clock().deltaTime();
        turned = glm::slerp(current, target, std::min(1.0f, maxTurn / angle));
    }
    if (onLog) {
        m_transform->localRotation = turned;
    } else {
        m_transform->SetRotation(turned);
    }
}

// Standing on the cell: landing bookkeeping, then the next hop if one is asked for.
void Player::Stand(const glm::vec3& position) {
    if (onLog && !StandsOverLog()) {
        Die(CauseOfDeath::Drowned);
        return;
    }
    double sinceJump = Engine::Current().clock().Now().SecondsSince(jumpStartTime);
    if (sinceJump > jumpCoolDownTime * (1.0f + kChargeBoostPerLevel * chargeLevel)) {
        if (animator) animator->SetTrigger("land");
        chargeLevel = 0.0f;
    }
    if (isJumpingOverRiver) {
        if (PlayerProfile::Instance) {
            PlayerProfile::Instance->JumpOverRiverCount(
                UniUtil::SaturatingAdd(PlayerProfile::Instance->JumpOverRiverCount(), 1));
        }
        isJumpingOverRiver = false;
    }
    if (AchievementManager::Instance) AchievementManager::Instance->GetDistanceAchievement(superJumpOnly);
    nextDir = glm::vec3(0.0f);
    currentPosition = position;
    currentPosition.x = Nearest(currentPosition.x);
    // On a log the lateral place is wherever the log has carried the character.
    if (!onLog) currentPosition.z = Nearest(currentPosition.z);

    std::optional<HopIntent> hop = TakeHopIntent();
    if (!hop) return;
    chargeLevel = static_cast<float>(hop->chargeLevel);
    if (hop->isVertical) {
        HopForward(hop->move);
    } else {
        HopSideways(hop->move);
    }
}

// Keyboard axes win over touches of the same kind, and a pending forward touch over a sideways
// key; a touch direction passed over stays pending. A key hop takes any charge level waiting.
std::optional<HopIntent> Player::TakeHopIntent() {
    const Input& input = Engine::Current().input();
    ChargeManager* charge = ChargeManager::Instance;
    float vertical = input.GetAxisRaw("Vertical");
    float horizontal = input.GetAxisRaw("Horizontal");
    bool touchVertical = charge && charge->touchDirVertical != 0;
    auto key = [charge](bool isVertical, float move) {
        return HopIntent{isVertical, move, charge ? charge->TakeChargeLevel() : 0};
    };
    if (vertical != 0.0f) return key(true, vertical);
    if (horizontal != 0.0f && !touchVertical) return key(false, horizontal);
    return charge ? charge->TakeHopIntent() : std::nullopt;
}

void Player::HopForward(float move) {
    float c = ChargeMove(move);
    nextRot = glm::vec3(c, 0.0f, 0.0f);
    float d = ReachableDistance(c, true);
    glm::vec3 worldPosition = m_transform->position();
    if (d > 0.0f && TerrainGenerator::Instance) {
        TerrainGenerator::Instance->SpawnTerrain(false, worldPosition, static_cast<int>(d));
    }
    // Only a hop beyond the run's best keeps the RedavIvo away.
    float landing = d + worldPosition.x + static_cast<float>(PlayerStatus::scoreOffset - PlayerStatus::initialPosX);
    if (landing > static_cast<float>(PlayerStatus::maxScore) && hopBeyondBest) hopBeyondBest();
    PlayerStatus::SetCurrentScore(static_cast<int>(Nearest(d + worldPosition.x)));
    if (IsMovingToRoad(d, 0.0f, 0.0f) && onLog) {
        onLog = false;
        currentPosition = glm::vec3(Nearest(worldPosition.x), worldPosition.y, Nearest(worldPosition.z));
    }
    nextDir.x = d;
    Move();
}

// A swipe to the right (+1) hops toward -z: the camera looks along +x.
void Player::HopSideways(float move) {
    float c = ChargeMove(move);
    nextRot = glm::vec3(0.0f, 0.0f, -c);
    nextDir.z = ReachableDistance(-c, false);
    Move();
}

// By the level of the hop being made, handed over with its direction.
float Player::ChargeMove(float move) const {
    int level = static_cast<int>(chargeLevel);
    if (level == 1) return move * 2.0f;
    if (level == 2) return move * 4.0f;
    return move;
}

// A charged hop stops on the last free cell before an obstacle.
float Player::ReachableDistance(float move, bool isVertical) {
    float step = move > 0.0f ? 1.0f : -1.0f;
    for (float k = step; std::abs(k) <= std::abs(move); k += step) {
        bool blocked = isVertical ? IsMovingToObstacle(k, 0.0f, 0.0f) : IsMovingToObstacle(0.0f, 0.0f, k);
        if (blocked) return k - step;
    }
    return move;
}

bool Player::IsMovingToObstacle(float dx, float dy, float dz) const {
    glm::vec3 end = m_transform->position() + glm::vec3(dx, dy, dz);
    // Off the strip's cells there is nothing to stand on: a log's rider may be between cells.
    if (std::abs(end.z) > static_cast<float>(strip::kEdgeCell)) return true;
    RoadModel* road = RoadAt(RowIndex(end.x));
    if (!road) return false;
    int cell = static_cast<int>(Nearest(end.z));
    return std::find(road->obstacleIndex.begin(), road->obstacleIndex.end(), cell) !=
           road->obstacleIndex.end();
}

bool Player::IsMovingToRoad(float dx, float dy, float dz) {
    int index = RowIndex(m_transform->position().x + dx);
    if (index < 0) {
        // Behind the first remaining row there is nothing to land on: input stops and the fall ends
        // the run.
        PlayerStatus::playable = false;
        isMovingToRoad = false;
        return false;
    }
    RoadModel* road = RoadAt(index);
    // A row the generator has not made yet counts as ground: it is made before anyone lands there.
    isMovingToRoad = !road || road->roadType != RoadModel::RoadType::River;
    if (IsJumpingOverRiver(static_cast<int>(dx), index)) isJumpingOverRiver = true;
    return isMovingToRoad;
}

bool Player::IsJumpingOverRiver(int forwardX, int landingRoadIndex) const {
    if (onLog || forwardX <= 1 || !isMovingToRoad) return false;
    for (int i = landingRoadIndex - 1; i >= landingRoadIndex - (forwardX - 1); --i) {
        RoadModel* road = RoadAt(i);
        if (road && road->roadType == RoadModel::RoadType::River) return true;
    }
    return false;
}

void Player::Move() {
    ChargeManager* charge = ChargeManager::Instance;
    if (charge) charge->StopChargeEffect();
    int level = static_cast<int>(chargeLevel);
    PlayerProfile* profile = PlayerProfile::Instance;
    if (level >= 1 && profile) profile->SuperJumpCount(UniUtil::SaturatingAdd(profile->SuperJumpCount(), 1));
    if (level == 2) {
        if (animator) animator->SetTrigger("superhop");
        PlaySE(superChargeJumpAudio);
    } else if (level == 1) {
        if (animator) animator->SetTrigger("highhop");
        PlaySE(normalChargeJumpAudio);
    } else {
        if (animator) animator->SetTrigger("hop");
        superJumpOnly = false;
    }
    PlaySE(moveAudio1);
    if (rb) {
        rb->AddForce(
            glm::vec3(0.0f, jumpforce * (1.0f + kChargeBoostPerLevel * static_cast<float>(level)), 0.0f));
    }
    jumpStartTime = Engine::Current().clock().Now();
}

void Player::SetAnimatorCharge(bool value) {
    if (animator) animator->SetBool("charge", value);
}

}  // namespace grue
