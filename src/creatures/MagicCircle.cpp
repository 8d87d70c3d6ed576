#include "creatures/MagicCircle.h"

#include <algorithm>
#include <stdexcept>

#include "creatures/VozadeDuriRaz.h"
#include "effects/ModelUtil.h"
#include "effects/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "world/WeightedRoll.h"

namespace grue {
namespace {

constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kNpcTag = "NPC";
// A disguised object's tag is its own with this after it, so nothing looking for "Enemy" or
// "NPC" by the exact tag finds it while the illusion lasts.
constexpr const char* kWomanSuffix = "Woman";
constexpr const char* kIllusionTag = "Illusion";
// Copies are named after their template with this after it; a Rerivazo looks for its woman by
// that name when it blows up.
constexpr const char* kCloneSuffix = "(Clone)";
// A tank stands on two rows, and its woman is as big as it is.
constexpr float kTankWomanScale = 2.0f;

void PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (SoundManager::Instance && clip) SoundManager::Instance->PlaySE(clip, 0.0f);
}

void Play(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

double DeltaTime() {
    return Engine::Current().clock().deltaTime();
}

// What the clear and the illusion run on: an object of their own in the scene, which they remove
// when they are over.
class Spell : public Cloneable<Spell> {};

Spell& NewSpell(const char* name) {
    return *Engine::Current().CreateObject(name)->AddComponent<Spell>();
}

// The object or the first of its descendants, in hierarchy order, that carries the tag.
SceneObject* FirstTagged(SceneObject& object, const std::string& tag) {
    if (object.tag == tag) return &object;
    for (const auto& child : object.children()) {
        if (SceneObject* found = FirstTagged(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

MagicCircle::ProbData MagicCircle::GetProbData() const {
    std::vector<int> weights;
    for (const ProbData& data : probDatas) weights.push_back(data.prob);
    return probDatas[WeightedRoll(weights)];
}

void MagicCircle::OnTriggerEnter(Collider& other) {
    if (activated || !other.gameObject()->GetComponentInParent<Player>()) return;
    const ProbData drawn = GetProbData();
    PlayerProfile* profile = PlayerProfile::Instance;
    switch (drawn.probType) {
        case ProbType::woman:
            PlayOnce(womanSE);
            Play(fascinationEffect);
            if (profile) profile->MagicCircleLustCount(profile->MagicCircleLustCount() + 1);
            if (womanModel) {
                Spell& spell = NewSpell("WomanIllusion");
                spell.StartCoroutine(WomanIllusion(spell.gameObject(), womanModel, illusionSec));
            }
            break;
        case ProbType::clear:
            PlayOnce(clearSE);
            Play(disappearEffect);
            if (profile) profile->MagicCircleVanishCount(profile->MagicCircleVanishCount() + 1);
            {
                Spell& spell = NewSpell("DestroyEnemies");
                spell.StartCoroutine(DestroyEnemies(spell.gameObject(), enemyDisappearSec));
            }
            break;
        case ProbType::coin:
            PlayOnce(coinSE);
            Play(coinEffect);
            PlayerStatus::Coins(PlayerStatus::Coins() + coinNum);
            break;
        default:
            throw std::runtime_error("WTF?");
    }
    activated = true;
    StartCoroutine(ModelUtil::ChangeObjectAlphaToZero(gameObject(), circleDisappearSec));
}

// Everything hostile at this moment, disguised or not, dissolves together and is destroyed when
// the dissolve time is up. The time decides the end, not any one object's material: a car that
// drives off the strip or a row trimmed behind the character mid-dissolve takes its objects
// with it, and the others must still go rather than stay invisible and deadly.
Routine MagicCircle::DestroyEnemies(Ref<SceneObject> spell, float enemyDisappearSec) {
    std::vector<Ref<SceneObject>> enemies;
    Engine& engine = Engine::Current();
    for (const std::string& tag : {std::string(kEnemyTag), std::string(kEnemyTag) + kWomanSuffix}) {
        for (SceneObject* enemy : engine.FindGameObjectsWithTag(tag)) enemies.emplace_back(enemy);
    }
    if (enemies.empty()) {
        engine.Destroy(spell.get());
        co_return;
    }
    // Summed in double: sixty float frame times of 1/60 s fall just short of one second.
    double t = 0.0;
    float dissolve = 0.0f;
    while (dissolve < 1.0f) {
        dissolve = enemyDisappearSec > 0.0f ? static_cast<float>(std::clamp(t / enemyDisappearSec, 0.0, 1.0))
                                            : 1.0f;
        for (const Ref<SceneObject>& enemy : enemies) ModelUtil::SetDissolve(enemy.get(), dissolve);
        t += DeltaTime();
        co_await Wait::Frame();
    }
    for (const Ref<SceneObject>& enemy : enemies) {
        if (enemy) Engine::Current().Destroy(enemy.get());
    }
    Engine::Current().Destroy(spell.get());
}

// Converting every frame catches what comes onto the strip while the illusion lasts.
Routine MagicCircle::WomanIllusion(Ref<SceneObject> spell, std::shared_ptr<SceneObject> womanModel,
                                   float illusionSec) {
    double t = 0.0;
    while (t < illusionSec) {
        ChangeModelToWomanByTag(*womanModel, kEnemyTag);
        ChangeModelToWomanByTag(*womanModel, kNpcTag);
        t += DeltaTime();
        co_await Wait::Frame();
    }
    DestroyWomanInModelByTag(kEnemyTag);
    DestroyWomanInModelByTag(kNpcTag);
    Engine::Current().Destroy(spell.get());
}

void MagicCircle::ChangeModelToWomanByTag(const SceneObject& womanModel, const std::string& tag) {
    Engine& engine = Engine::Current();
    for (SceneObject* object : engine.FindGameObjectsWithTag(tag)) {
        ModelUtil::SetDissolve(object, 1.0f);
        // She faces the way the object goes, turned only about the vertical.
        float yaw = object->forward().z > 0.0f ? 0.0f : 180.0f;
        SceneObject* woman =
            engine.Instantiate(womanModel, object->position(), QuaternionFromEuler({0.0f, yaw, 0.0f}), object);
        woman->SetName(womanModel.name() + kCloneSuffix);
        if (object->GetComponent<VozadeDuriRaz>()) woman->localScale = glm::vec3(kTankWomanScale);
        object->tag = tag + kWomanSuffix;
    }
}

void MagicCircle::DestroyWomanInModelByTag(const std::string& tag) {
    Engine& engine = Engine::Current();
    for (SceneObject* object : engine.FindGameObjectsWithTag(tag + kWomanSuffix)) {
        ModelUtil::SetDissolve(object, 0.0f);
        if (SceneObject* woman = FirstTagged(*object, kIllusionTag)) engine.Destroy(woman);
        object->tag = tag;
    }
}

}  // namespace grue
