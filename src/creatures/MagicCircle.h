#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/routine/Routine.h"

namespace grue {

class AudioClip;
class Collider;
class SceneObject;

// A ring of runes on a safe row. The first time the character steps on it, it draws one outcome
// by weight: coins, the vanishing of every hostile object on the strip, or a few seconds in which
// every hostile object and every non-player character looks like a woman. Then it fades away,
// used. A broken outcome table raises "WTF?" and leaves the circle waiting for the next step.
// The clear and the illusion run on an object of their own in the scene, so they end as they
// should even when the circle's row is trimmed behind a quick player before they are over.
class MagicCircle : public Cloneable<MagicCircle> {
public:
    enum class ProbType { coin = 0, clear = 1, woman = 2 };

    // One possible outcome and its weight in the draw.
    struct ProbData {
        ProbType probType = ProbType::coin;
        int prob = 0;
    };

    std::shared_ptr<AudioClip> coinSE;
    std::shared_ptr<AudioClip> clearSE;
    std::shared_ptr<AudioClip> womanSE;
    int coinNum = 0;
    std::vector<ProbData> probDatas;  // in draw order
    float enemyDisappearSec = 0.0f;
    float circleDisappearSec = 0.0f;
    std::shared_ptr<SceneObject> womanModel;  // its root is tagged "Illusion"
    float illusionSec = 0.0f;
    Ref<ParticleSystem> coinEffect;
    Ref<ParticleSystem> disappearEffect;
    Ref<ParticleSystem> fascinationEffect;
    bool activated = false;

    // The weighted draw from the game's random source; "WTF?" when nothing can win.
    ProbData GetProbData() const;

    void OnTriggerEnter(Collider& other) override;

private:
    // Each runs on the scene object `spell` and removes it when it is over.
    static Routine DestroyEnemies(Ref<SceneObject> spell, float enemyDisappearSec);
    static Routine WomanIllusion(Ref<SceneObject> spell, std::shared_ptr<SceneObject> womanModel,
                                 float illusionSec);
    static void ChangeModelToWomanByTag(const SceneObject& womanModel, const std::string& tag);
    static void DestroyWomanInModelByTag(const std::string& tag);
};

}  // namespace grue
