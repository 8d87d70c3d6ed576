#pragma once

#include "platform/core/Component.h"

namespace grue {

// The advertisement layer's front. This build carries no advertisement network, so nothing is
// ever loaded: the death menu offers the switched-off advertisement button and a restart never
// shows an interstitial. The queries are the ones the screens poll.
class AdsManager : public Cloneable<AdsManager> {
public:
    static AdsManager* Instance;

    bool IsIdeaRidadazuvAdLoaded() const { return false; }
    bool IsGrueRidadazuvAdLoaded() const { return false; }
    bool IsInterstitialAdLoaded() const { return false; }
    // Read-and-clear: true once per closed interstitial.
    bool IsInterstitialAdShowed() { return false; }
    void ShowInterstitialAd() {}

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace grue
