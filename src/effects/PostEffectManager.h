#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/PostProcessing.h"

namespace grue {

// Switches the current terrain theme's post-process volume on or off as the effects option says.
// The theme's volume arrives from the terrain generator's start, which may run before or after
// this manager's: whichever comes second applies the saved option.
class PostEffectManager : public Cloneable<PostEffectManager> {
public:
    static PostEffectManager* Instance;

    Ref<PostProcessVolume> volume;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangePostEffect(bool status);
    // Takes the volume to switch and sets it as the saved option says.
    void SetVolume(Ref<PostProcessVolume> newVolume);

private:
    void EnablePostEffect();
    void DisablePostEffect();
};

}  // namespace grue
