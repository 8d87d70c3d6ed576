/*
 * Applies the saved effects option to the post-process volume in use. While it holds no volume,
 * Update watches the terrain generator for one and switching does nothing; taking a volume applies
 * the option again.
 */
#include "effects/PostEffectManager.h"

#include "platform/core/Globals.h"
#include "state/PlayerStatus.h"
#include "world/TerrainGenerator.h"

namespace grue {

PostEffectManager* PostEffectManager::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { PostEffectManager::Instance = nullptr; });
}  // namespace

void PostEffectManager::Awake() {
    Instance = this;
}

void PostEffectManager::Start() {
    ChangePostEffect(PlayerStatus::optionData.effect);
}

void PostEffectManager::Update() {
    const TerrainGenerator* generator = TerrainGenerator::Instance;
    if (!volume && generator && generator->themeVolume) SetVolume(generator->themeVolume);
}

void PostEffectManager::OnDestroy() {
    // A newer manager may already have put itself in Instance in its Awake; clearing it then would
    // lose that one.
    if (Instance == this) Instance = nullptr;
}

void PostEffectManager::ChangePostEffect(bool status) {
    if (status) {
        EnablePostEffect();
    } else {
        DisablePostEffect();
    }
}

void PostEffectManager::SetVolume(Ref<PostProcessVolume> newVolume) {
    volume = std::move(newVolume);
    ChangePostEffect(PlayerStatus::optionData.effect);
}

void PostEffectManager::EnablePostEffect() {
    if (volume) volume->SetEnabled(true);
}

void PostEffectManager::DisablePostEffect() {
    if (volume) volume->SetEnabled(false);
}

}  // namespace grue
