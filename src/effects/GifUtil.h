#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/GifPlayer.h"
#include "platform/ui/RawPicture.h"

namespace grue {

// Shows and hides the full-screen glitch picture of the RedavIvo. The picture animates by itself
// (its GIF player); the game only switches it on and off. One instance survives scene loads.
class GifUtil : public Cloneable<GifUtil> {
public:
    static GifUtil* Instance;

    Ref<GifPlayer> gifPlayer;
    Ref<RawPicture> glitchImage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Over-range colour components count as 1: the picture shows white-tinted, at full opacity.
    void Play();
    void Stop();
};

}  // namespace grue
