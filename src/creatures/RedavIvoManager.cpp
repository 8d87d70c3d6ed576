/*
 * Runs a stall timer each frame and, when it is full, a chain of coroutines that ends in a kill or
 * a sparing. Update starts the warning and later SpawnRedavIvo, whose flight tween starts
 * MovingToCamera on arrival; that coroutine picks the branch by whether the character is already
 * dead. The playable flag is cleared before the chain and set again at the end of both branches,
 * while killedByRedavIvo ends the sideways following. Other classes reach the manager through
 * static hooks that Start installs.
 */
#include "creatures/RedavIvoManager.h"

#include "effects/CustomPostProcessPass.h"
#include "effects/Fade.h"
#include "effects/GifUtil.h"
#include "effects/ModelUtil.h"
#include "effects/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TransparencyGroup.h"
#include "player/Player.h"
#include "services/AchievementManager.h"
#include "state/PlayerStatus.h"

namespace grue {

RedavIvoManager* RedavIvoManager::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { RedavIvoManager::Instance = nullptr; });

// Where and how the RedavIvo comes: ahead of the character, above the strip, nose down.
constexpr float kSpawnAhead = 10.0f;
constexpr float kSpawnHeight = 1.0f;
const glm::vec3 kSpawnTilt{30.0f, -90.0f, 0.0f};
constexpr float kFlySec = 1.0f;
constexpr float kFollowSec = 0.1f;
// The spared branch: a double turn while it dissolves, gone a second after.
const glm::vec3 kSpareSpin{0.0f, 720.0f, 0.0f};
constexpr float kSpareSec = 2.0f;
constexpr float kSpareDestroyDelay = 1.0f;
// The strike, step by step.
constexpr float kCharacterDissolveSec = 1.0f;
constexpr float kStrikeSec = 1.0f;
constexpr float kTurnToCameraSec = 1.5f;
const glm::vec3 kBeforeCamera{0.36f, -0.211f, 0.0f};
constexpr const char* kRedavIvoLayer = "RedavIvo";
constexpr float kGlitchSec = 1.0f;
constexpr float kLungeX = -0.12f;
constexpr float kLungeSec = 0.5f;
const glm::vec3 kLungeTilt{90.0f, -90.0f, 0.0f};
constexpr float kLungeTurnSec = 0.8f;
constexpr float kAfterLungeSec = 0.3f;
// The screen breaks a moment after the lunge.
constexpr float kCrushDelaySec = 0.3f;
constexpr const char* kMainCameraName = "Main Camera";
constexpr float kCameraShakeSec = 0.5f;
constexpr float kCameraShakeStrength = 2.0f;
constexpr int kCameraShakeVibrato = 10;
constexpr float kCameraShakeRandomness = 90.0f;

void PlaySE(const std::shared_ptr<AudioClip>& clip) {
    if (SoundManager::Instance && clip) SoundManager::Instance->PlaySE(clip, 0.0f);
}

float DeltaTime() {
    return Engine::Current().clock().deltaTime();
}

}  // namespace

// The character and the bot ask the RedavIvo through the character's hooks.
void RedavIvoManager::Start() {
    Instance = this;
    // The hooks capture nothing and look Instance up on each call, so they do nothing or answer
    // false once OnDestroy has cleared it.
    Player::hopBeyondBest = [] {
        if (Instance) Instance->ResetTimer();
    };
    Player::takenByRedavIvo = [] { return Instance && Instance->killedByRedavIvo; };
    // True when the stall will be full within the given time: with a 10 s stall and 2 s asked,
    // from a timer of 8 s onwards.
    Player::redavIvoWithin = [](float seconds) {
        return Instance && Instance->stayTimer >= Instance->StallSec() - seconds;
    };
    CustomPostProcessPass::brokenGlassWanted = [] { return Instance && Instance->showBrokenGlass; };
}

void RedavIvoManager::OnDestroy() {
    // A manager that has since registered itself in Instance keeps its place when an older one is
    // destroyed.
    if (Instance == this) Instance = nullptr;
}

// This does not stop a warning that is already fading. It only allows a new one, which also has to
// wait until the alpha is back at zero.
void RedavIvoManager::ResetTimer() {
    stayTimer = 0.0f;
    showFlag = false;
}

// Children carry layers of their own, so changing the root alone would leave the rest of the model
// on the old layer.
void RedavIvoManager::SetLayerRecursively(SceneObject* obj, int newLayer) {
    if (!obj) return;
    obj->layer = newLayer;
    for (const auto& child : obj->children()) SetLayerRecursively(child.get(), newLayer);
}

// With 5 s before the text, 1 s for each fade and 3 s after, the warning starts at 5 s and the
// controls go at 10 s.
float RedavIvoManager::StallSec() const {
    return textShowSec + textFadeInSec + textFadeOutSec + outOfControlSec;
}

void RedavIvoManager::Update() {
    CheckStall();
    FollowSideways();
}

void RedavIvoManager::CheckStall() {
    // These checks pause the timer without resetting it, so a stall resumes from where it stood.
    if (PlayerStatus::playStatus != PlayStatus::Playing || !PlayerStatus::playable) return;
    if (PlayerStatus::invincible || PlayerStatus::disableRedavIvo) return;
    stayTimer += DeltaTime();
    if (stayTimer >= StallSec()) {
        // With the controls gone this happens once.
        PlayerStatus::playable = false;
        StartCoroutine(SpawnRedavIvo());
    } else if (stayTimer >= textShowSec && textCanvas && textCanvas->alpha == 0.0f && !showFlag) {
        // The alpha returns to zero after the fade-out, so showFlag is what keeps the warning from
        // coming twice in one stall.
        StartCoroutine(FadeInCR());
    }
}

// Until it strikes, the RedavIvo keeps level with the character, lane by lane.
void RedavIvoManager::FollowSideways() {
    SceneObject* character = Character();
    if (!redavIvo || !character || !zMoveEndFlag || killedByRedavIvo) return;
    float z = character->position().z;
    if (redavIvo->position().z == z) return;
    // One tween runs at a time. If the character changes lane again during it, the next one starts
    // from the new difference after this flag is set back.
    zMoveEndFlag = false;
    Tween::MoveZ(redavIvo.get(), z, kFollowSec)->OnComplete([self = Ref<RedavIvoManager>(this)] {
        if (self) self->zMoveEndFlag = true;
    });
}

// The character is its skin model; the root only carries it on logs.
SceneObject* RedavIvoManager::Character() const {
    return player ? player->m_transform.get() : nullptr;
}

Routine RedavIvoManager::FadeInCR() {
    PlaySE(messageSE);
    showFlag = true;
    float t = 0.0f;
    while (textCanvas && textCanvas->alpha < 1.0f) {
        textCanvas->alpha = FadeProgress(t, textFadeInSec);
        t += DeltaTime();
        co_await Wait::Frame();
    }
    // No hold at full opacity: the warning goes as soon as it has come.
    if (textCanvas) StartCoroutine(FadeOutCR());
}

Routine RedavIvoManager::FadeOutCR() {
    float t = 0.0f;
    while (textCanvas && textCanvas->alpha > 0.0f) {
        textCanvas->alpha = 1.0f - FadeProgress(t, textFadeOutSec);
        t += DeltaTime();
        co_await Wait::Frame();
    }
}

Routine RedavIvoManager::SpawnRedavIvo() {
    co_await Wait::Seconds(spawnSec);
    SceneObject* character = Character();
    if (!RedavIvo || !character) co_return;
    glm::vec3 at = character->position();
    // The x target is fixed here while z goes on following: a character at x = 4 has the model
    // appear at x = 14 and fly to 4 in one second.
    SceneObject* spawned = Engine::Current().Instantiate(
        *RedavIvo, glm::vec3(at.x + kSpawnAhead, kSpawnHeight, at.z), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    spawned->Rotate(kSpawnTilt);
    redavIvo = spawned;
    Tween::MoveX(spawned, at.x, kFlySec)->OnComplete([self = Ref<RedavIvoManager>(this), ivo = redavIvo] {
        if (self) self->StartCoroutine(self->MovingToCamera(ivo));
    });
}

Routine RedavIvoManager::MovingToCamera(Ref<SceneObject> ivo) {
    // Checked once, on arrival, so a death during the spawn delay or the flight leads to the
    // spared branch.
    if (PlayerStatus::playStatus == PlayStatus::Dead) {
        // Something else was quicker: the RedavIvo leaves empty-handed.
        if (ivo) {
            Tween::Rotate(ivo.get(), kSpareSpin, kSpareSec, RotateMode::FastBeyond360)->SetRelative();
        }
        if (AchievementManager::Instance) AchievementManager::Instance->GetTransparencyAwakening();
        // The dissolve runs beside this coroutine, which waits the same two seconds before giving
        // the controls back.
        if (ivo) StartCoroutine(ModelUtil::DestroyObject(ivo.get(), kSpareSec, kSpareDestroyDelay));
        co_await Wait::Seconds(kSpareSec);
        PlayerStatus::playable = true;
        co_return;
    }

    // The strike: the character is held where it stands and dissolves.
    if (ivo) Tween::PunchPosition(ivo.get(), glm::vec3(0.0f, shakePowerY, 0.0f), shakeDuration, shakeVibrato, 1.0f);
    // From here FollowSideways stands still, so its z tween is not started again against the moves
    // below, and the takenByRedavIvo hook answers true.
    killedByRedavIvo = true;
    if (SceneObject* character = Character()) {
        StartCoroutine(ModelUtil::DissolveObject(character, kCharacterDissolveSec));
    }
    if (player) {
        player->PlayDeathSE();
        player->StopGrueEffect();
        player->blockByAirWall = true;
        // The assignment leaves the vertical position as the only frozen one.
        if (player->rb) player->rb->constraints = RigidbodyConstraints::FreezePositionY;
    }
    co_await Wait::Seconds(kStrikeSec);

    // It turns to the screen.
    if (ivo && redavivoCamera) {
        Tween::LookAt(ivo.get(), redavivoCamera->gameObject()->position(), kTurnToCameraSec);
    }
    co_await Wait::Seconds(kTurnToCameraSec);

    // The glitch, and the RedavIvo right in front of the viewer, drawn by its own camera.
    if (GifUtil::Instance) GifUtil::Instance->Play();
    PlaySE(glitchSE);
    if (ivo && redavivoCamera) {
        ivo->SetPosition(redavivoCamera->gameObject()->position() + kBeforeCamera);
        // The whole model has to move to this layer to be drawn by the RedavIvo's own camera.
        SetLayerRecursively(ivo.get(), LayerMask::NameToLayer(kRedavIvoLayer));
    }
    co_await Wait::Seconds(kGlitchSec);

    // The lunge.
    if (GifUtil::Instance) GifUtil::Instance->Stop();
    if (ivo) {
        // Relative to the place set before the glitch: the x offset from the camera shrinks from
        // 0.36 to 0.24, which brings the model closer.
        Tween::MoveX(ivo.get(), kLungeX, kLungeSec)->SetRelative();
        Tween::Rotate(ivo.get(), kLungeTilt, kLungeTurnSec, RotateMode::Fast);
    }
    // The death is reported only now, 1.0 + 1.5 + 1.0 = 3.5 s of waits after the strike began,
    // although its sound played at the start.
    if (player) player->Die(CauseOfDeath::RedavIvo);
    StartCoroutine(PlayCrushSE());
    // This wait is shorter than the lunge's 0.5 s and its 0.8 s turn, so the flag is restored
    // while both tweens still run.
    co_await Wait::Seconds(kAfterLungeSec);
    PlayerStatus::playable = true;
}

Routine RedavIvoManager::PlayCrushSE() {
    co_await Wait::Seconds(kCrushDelaySec);
    PlaySE(crushSE);
    // The main camera is looked up by name under the parent of the RedavIvo's camera. If a link is
    // missing only the shake is skipped; the glass still breaks.
    SceneObject* cameraObject = redavivoCamera ? redavivoCamera->gameObject() : nullptr;
    SceneObject* rig = cameraObject ? cameraObject->parent() : nullptr;
    if (SceneObject* mainCamera = rig ? rig->Find(kMainCameraName) : nullptr) {
        Tween::ShakePosition(mainCamera, kCameraShakeSec, glm::vec3(kCameraShakeStrength), kCameraShakeVibrato,
                             kCameraShakeRandomness, true);
    }
    // The post-process pass reads this through the brokenGlassWanted hook, and nothing in this
    // class clears it again.
    showBrokenGlass = true;
}

}  // namespace grue
