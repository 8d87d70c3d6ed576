#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/ui/TransparencyGroup.h"

namespace grue {

class AudioClip;
class Player;
class SceneObject;

// The RedavIvo, which comes for a player who stops making progress. While a run is played it
// counts the time since the last hop that went beyond the run's best distance: first a warning
// fades in and out, then the controls go, the RedavIvo flies in beside the character, takes it,
// turns to the screen through a glitch and lunges at the viewer, and the screen breaks. A
// character that dies of something else while it comes spares it the strike: the RedavIvo spins
// away and dissolves, and the player earns an achievement instead.
class RedavIvoManager : public Cloneable<RedavIvoManager> {
public:
    static RedavIvoManager* Instance;

    std::shared_ptr<SceneObject> RedavIvo;  // the model, made at the spawn
    float textShowSec = 0.0f;               // stall before the warning starts to fade in
    float textFadeInSec = 0.0f;
    Ref<TransparencyGroup> textCanvas;  // the warning; only its alpha is driven
    float textFadeOutSec = 0.0f;
    float outOfControlSec = 0.0f;  // the last part of the stall, after the warning
    float spawnSec = 0.0f;         // from taking the controls to the RedavIvo's coming
    Ref<Player> player;
    Ref<Camera> redavivoCamera;  // it ends in front of this one; its parent holds the main camera
    std::shared_ptr<AudioClip> messageSE;
    std::shared_ptr<AudioClip> glitchSE;
    std::shared_ptr<AudioClip> crushSE;
    float stayTimer = 0.0f;
    bool showFlag = false;  // the warning has come in this stall
    Ref<SceneObject> redavIvo;
    bool zMoveEndFlag = true;  // no sideways follow under way
    // The strike has begun: no other death counts for the rest of the run.
    bool killedByRedavIvo = false;
    // The screen is broken: the broken-glass pass draws over the whole picture.
    bool showBrokenGlass = false;
    float shakePowerY = 0.5f;  // the punch given to the RedavIvo when it strikes
    float shakeDuration = 0.7f;
    int shakeVibrato = 20;

    // A hop beyond the run's best distance: the stall starts again.
    void ResetTimer();
    static void SetLayerRecursively(SceneObject* obj, int newLayer);

    // The whole stall, from the last reset to the controls going.
    float StallSec() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckStall();
    void FollowSideways();
    SceneObject* Character() const;
    Routine SpawnRedavIvo();
    Routine MovingToCamera(Ref<SceneObject> redavIvo);
    Routine PlayCrushSE();
    Routine FadeInCR();
    Routine FadeOutCR();
};

}  // namespace grue
