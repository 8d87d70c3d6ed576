#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/PostProcessing.h"

namespace grue {

// Switches the current terrain theme's post-process volume on or off as the effects option says.
// The theme's volume is made by the terrain generator's start, which may run before or after this
// manager's: the manager takes it in its first update after it exists, and applying a volume
// applies the saved option, so either order ends the same.
class PostEffectManager : public Cloneable<PostEffectManager> {
public:
    static PostEffectManager* Instance;

    Ref<PostProcessVolume> volume;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangePostEffect(bool status);
    // Takes the volume to switch and sets it as the saved option says.
    void SetVolume(Ref<PostProcessVolume> newVolume);

private:
    void EnablePostEffect();
    void DisablePostEffect();
};

}  // namespace grue
