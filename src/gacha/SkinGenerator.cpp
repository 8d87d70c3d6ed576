#include "gacha/SkinGenerator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"

namespace grue {

SkinGenerator* SkinGenerator::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { SkinGenerator::Instance = nullptr; });

// A silhouette has no shine of its own: only the shadow texture's darkness shows.
constexpr const char* kFlattenedValues[] = {"_Smoothness", "_SpecularContrast", "_NormalOffset",
                                            "_NormalStrength", "_AmbientOcculusion"};
constexpr glm::vec4 kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void SkinGenerator::Awake() {
    Instance = this;
}

void SkinGenerator::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SkinGenerator::Start() {
    const PlayerSkinTemplates& catalogue = *PlayerSkinTemplates::Instance;
    posX = 0.0f;
    posZ = 0.0f;
    // Grues the player lacks leave no gap in their rows.
    for (const auto& skin : catalogue.playerNormalSkinTemplates) {
        if (PlayerStatus::IsOwned(*skin)) GenerateSkin(*skin);
    }
    NextRow();
    for (const auto& skin : catalogue.playerSeasonSkinTemplates) {
        if (PlayerStatus::IsOwned(*skin)) GenerateSkin(*skin);
    }
    NextRow();
    // Every special Grue stands in its row, so the player sees what there is to unlock.
    for (const auto& skin : catalogue.playerSpecialSkinTemplates) {
        SceneObject* model = GenerateSkin(*skin);
        if (!PlayerStatus::IsOwned(*skin)) MakeSilhouette(*model);
    }
}

SceneObject* SkinGenerator::GenerateSkin(const SceneObject& skinTemplate) {
    Engine& engine = Engine::Current();
    SceneObject* model =
        engine.Instantiate(skinTemplate, glm::vec3(posX, generateHeight, posZ), skinTemplate.rotation());
    model->Rotate({0.0f, generateRotateY, 0.0f});
    // On show, not in play: the hop body rides its float instead of falling under gravity.
    if (auto* body = model->GetComponent<Rigidbody>()) body->isKinematic = true;
    SceneObject* floating = engine.Instantiate(*floatObj, glm::vec3(posX, floatGenerateHeight, posZ),
                                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), floatHolder.get());
    model->SetParent(floating->GetChild(0), true);
    posX += generateDistance;
    return model;
}

void SkinGenerator::NextRow() {
    posX = 0.0f;
    posZ -= generateGrueTypeDistance;
}

void SkinGenerator::MakeSilhouette(SceneObject& model) const {
    // A locked Grue stands still in its shadow: its idle breathing would key its shine back.
    for (Animator* animator : model.GetComponentsInChildren<Animator>(true)) animator->SetEnabled(false);
    for (Renderer* renderer : model.GetComponentsInChildren<Renderer>(true)) {
        for (Material& material : renderer->materials) {
            material.SetMainTexture(shadowTexture);
            for (const char* value : kFlattenedValues) material.SetFloat(value, 0.0f);
            material.SetColor(Material::kSpecularColor, kOpaqueBlack);
        }
    }
}

}  // namespace grue
