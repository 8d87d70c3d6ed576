#include "platform/ui/UIDissolve.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Engine.h"

namespace grue {

void UIDissolve::Play() {
    playing_ = true;
    progress_ = 0.0f;
}

void UIDissolve::Update() {
    if (!playing_) return;
    float dt = Engine::Current().clock().deltaTime();
    progress_ = duration > 0.0f ? std::min(progress_ + dt / duration, 1.0f) : 1.0f;
}

float UIDissolve::Threshold(int column, int row) const {
    // A small integer hash: fixed per cell, so the crumbling pattern does not flicker.
    std::uint32_t h = static_cast<std::uint32_t>(column) * 0x8da6b343u ^ static_cast<std::uint32_t>(row) * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

}  // namespace grue
