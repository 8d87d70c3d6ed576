/*
 * Pays coins for a run's distance band by band and makes the weighted bonus draws, reached through
 * a single Instance.
 */
#include "player/CoinCalculator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"

namespace grue {

CoinCalculator* CoinCalculator::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { CoinCalculator::Instance = nullptr; });
}  // namespace

int CoinCalculator::GetCoinFromDistance(int distance) const {
    int sum = 0;
    for (const DistanceCoinTransform& band : distanceCoinTransform) {
        if (band.minDistance > distance) break;
        // Both ends of a band count, hence the +1. With bands 1-50 at 10 and 51-100 at 20,
        // distance 75 pays 5 + floor(25 / 20) = 6.
        int covered = std::min(distance, band.maxDistance) - band.minDistance + 1;
        sum += static_cast<int>(std::floor(static_cast<float>(covered) / band.denominator));
    }
    return std::max(sum, minBonus);
}

bool CoinCalculator::Roll(float prob, int denominator) {
    // A weight of 2.5 with denominator 10 wins on draws 0, 1 and 2.
    return static_cast<float>(Engine::Current().random().Range(0, denominator)) < prob;
}

void CoinCalculator::Awake() {
    Instance = this;
}

void CoinCalculator::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace grue
