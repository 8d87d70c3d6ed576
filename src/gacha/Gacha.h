#pragma once

#include <memory>
#include <string>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/timeline/TimelineDirector.h"

namespace grue {

class SceneObject;

// The draw of one gacha visit: which Grue comes out, what it costs, what a duplicate pays, and the
// way back to the play scene. Its staging (the timeline, the cameras, the layers) lives in
// GachaStage.cpp. One per gacha scene.
class Gacha : public Cloneable<Gacha> {
public:
    // The timeline's tracks, as the gacha's timeline names them.
    static constexpr const char* kGrueTrack = "Animation Grue Track";
    static constexpr const char* kBullGullTrack = "Animation BullGull Track";
    static constexpr const char* kAudioTrack = "Audio Track";
    // Why a draw can be refused: the screen says it in the player's language.
    static constexpr const char* kNotEnoughCoinsText = "gacha_refused_coins";
    static constexpr const char* kNoSpecialLeftText = "gacha_refused_special";

    int gachaCost = 0;
    Ref<SceneObject> spawnPos;
    Ref<TimelineDirector> director;
    Ref<VirtualCamera> virtualCamera3;
    Ref<VirtualCamera> virtualCamera4;
    std::shared_ptr<SceneObject> grueRidadazuv;
    float firstSeasonnGrueProb = 0.0f;
    bool beforeGacha = true;
    Ref<SceneObject> gachaResult;
    Ref<SceneObject> bonusRidadazuv;
    float adProb = 0.0f;
    int adBonusCoin = 1;
    float rerivazoProb = 0.0f;
    Ref<SceneObject> hiddenRerivazo;
    static Gacha* Instance;
    bool timelineInitialized = false;

    // How long a refusal's reason stays on the screen before the way home.
    float refusalShowSec = 2.5f;

    // Draws that passed their price check since the program started (for the run's report).
    static int drawsMade;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClickGacha();
    // The template the draw yields, or null when a special draw finds every special Grue owned.
    SceneObject* GetGachaResult();
    Routine ReturnToPlayScene(bool isNew);
    void DuplicatedGrueRidadazuv();
    Routine MoveGrueRidadazuv();
    void StopGrueEffect();

    // --- staging ---
    Routine PlayTimeLine(SceneObject* result);
    void StopTimeLine();
    void ChangePipeline();
    void PlayGrueSE();
    static void SetLayerRecursively(SceneObject* obj, int layer);

private:
    void StartIntroduction();
    // Puts the result model on the stage and binds the timeline to it.
    SceneObject* PlaceResult(SceneObject& result, bool turn);
    void AimCameras(SceneObject* model);
    void ResetTrackMutes();
    // A refused draw tells why and goes home: the scene has no other way out.
    Routine Refuse(std::string reasonText);
    static void ReturnHome();
};

}  // namespace grue
