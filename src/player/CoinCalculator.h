#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace grue {

// Turns a run's distance into Idea Ridadazuv coins by distance bands, and holds the weights that
// make the death menu's three bonus buttons more likely the farther the runs go.
class CoinCalculator : public Cloneable<CoinCalculator> {
public:
    // One band: every `denominator` distance points in [minDistance, maxDistance] earn a coin.
    struct DistanceCoinTransform {
        std::int32_t minDistance = 0;
        std::int32_t maxDistance = 0;
        float denominator = 1.0f;
    };

    std::vector<DistanceCoinTransform> distanceCoinTransform;  // ascending by distance
    float bonusWeight = 0.0f;  // chance weight per point of score, bonus button
    float bonusAdWeight = 0.0f;
    float bonusStageWeight = 0.0f;
    std::int32_t bonusDenominator = 1;  // the draw's range for each weight
    std::int32_t bonusAdDenominator = 1;
    std::int32_t bonusStageDenominator = 1;
    std::int32_t minBonus = 0;  // the least a run pays

    static CoinCalculator* Instance;

    // Every lower band pays in full and the band the distance lies in pays in part.
    int GetCoinFromDistance(int distance) const;
    float GetBonusFromDistance(int distance) const { return bonusWeight * static_cast<float>(distance); }
    float GetBonusAdFromDistance(int distance) const { return bonusAdWeight * static_cast<float>(distance); }
    float GetBonusStageFromDistance(int distance) const {
        return bonusStageWeight * static_cast<float>(distance);
    }
    // True when a uniform whole number below the denominator falls under the weight.
    bool RollBonus(float prob) const { return Roll(prob, bonusDenominator); }
    bool RollBonusAd(float prob) const { return Roll(prob, bonusAdDenominator); }
    bool RollBonusStage(float prob) const { return Roll(prob, bonusStageDenominator); }

    void Awake() override;
    void OnDestroy() override;

private:
    static bool Roll(float prob, int denominator);
};

}  // namespace grue
