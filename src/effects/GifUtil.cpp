#include "effects/GifUtil.h"

#include "platform/core/Globals.h"
#include "platform/core/SurvivingInstance.h"

namespace grue {

GifUtil* GifUtil::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { GifUtil::Instance = nullptr; });

const glm::vec4 kShown(255.0f, 255.0f, 255.0f, 255.0f);
const glm::vec4 kHidden(255.0f, 255.0f, 255.0f, 0.0f);

}  // namespace

void GifUtil::Awake() {
    ClaimSurvivingInstance(*this, Instance);
}

void GifUtil::Start() {
    // Every player has its own texture, made when it woke: the picture shows that one.
    if (glitchImage && gifPlayer) glitchImage->texture = gifPlayer->texture();
    Stop();
}

void GifUtil::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

void GifUtil::Play() {
    if (glitchImage) glitchImage->color = kShown;
}

void GifUtil::Stop() {
    if (glitchImage) glitchImage->color = kHidden;
}

}  // namespace grue
