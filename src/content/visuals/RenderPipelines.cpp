#include "content/visuals/RenderPipelines.h"

#include "effects/CustomPostProcess.h"
#include "effects/PipelineSwitcher.h"
#include "effects/PostEffectManager.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

// The glass breaks a little above the middle, where the RedavIvo's lunge meets the screen.
std::shared_ptr<const FullScreenMaterial> BrokenGlass() {
    auto glass = std::make_shared<FullScreenMaterial>();
    glass->shader = FullScreenMaterial::kBrokenGlass;
    glass->values.SetColor("_Center", {0.52f, 0.58f, 0.0f, 0.0f});
    glass->values.SetColor("_CrackColor", {0.92f, 0.96f, 1.0f, 0.85f});
    glass->values.SetFloat("_Distortion", 0.012f);
    return glass;
}

std::shared_ptr<RenderPipelineAsset> Pipeline(const char* name, bool shadows, int shadowMapSize,
                                              bool withBrokenGlass) {
    auto asset = std::make_shared<RenderPipelineAsset>();
    asset->name = name;
    asset->shadows = shadows;
    asset->shadowMapSize = shadowMapSize;
    if (withBrokenGlass) {
        auto feature = std::make_shared<CustomPostProcess>();
        feature->m_Settings.m_Material = BrokenGlass();
        asset->rendererFeatures.push_back(feature);
    }
    return asset;
}

}  // namespace

std::shared_ptr<SceneObject> MakePipelineSwitcher() {
    auto object = SceneObject::Create("PipelineSwitcher");
    auto* switcher = object->AddComponent<PipelineSwitcher>();
    // The strip needs its shadows only a few centimetres sharp; the gacha shows one model close up.
    switcher->defaultPipelineAsset = Pipeline("Play", true, 512, true);
    // At the lowest quality (half scale) the strip's casters get soft blobs on the floors' tops.
    switcher->defaultPipelineAsset->blobShadowsBelowScale = 0.6f;
    BlobShadows::Settings& blobs = switcher->defaultPipelineAsset->blobShadows;
    blobs.groundHeight = 0.0f;
    blobs.strength = 0.55f;
    blobs.spread = 1.6f;
    switcher->gachaPipelineAsset = Pipeline("Gacha", true, 1024, false);
    switcher->gachaGruePipelineAsset = Pipeline("GachaGrue", false, 1024, false);
    return object;
}

std::shared_ptr<SceneObject> MakePostEffectManager() {
    auto object = SceneObject::Create("PostEffectManager");
    object->AddComponent<PostEffectManager>();
    return object;
}

}  // namespace grue
