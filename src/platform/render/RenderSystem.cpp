/*
 * Keeps the game's screen size tied to the window's size and a scale, and holds the overlay passes
 * and instance sources a concrete renderer works through. Window resizes, new scales and exact
 * resolution requests all end in ApplyScreenSize, which stores the size and passes it to the
 * engine. The constructor registers with the engine and DisplaySettings and the destructor undoes
 * both, so the engine must outlive this object.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/app/DisplaySettings.h"

namespace grue {
namespace {

RenderSystem* current = nullptr;

}  // namespace

RenderSystem::RenderSystem(Engine& engine, glm::ivec2 outputSize)
    : engine_(engine), outputSize_(glm::max(outputSize, glm::ivec2(1))), screenSize_(outputSize_) {
    // Checked before anything is registered, so a refused second renderer leaves the running one's
    // hook and engine entry alone.
    if (current) throw std::logic_error("Only one renderer may run at a time");
    current = this;
    engine_.AddSystem(this);
    DisplaySettings::SetResolutionHook([this](int width, int height) {
        SetScreenResolution({width, height});
    });
    ApplyScreenSize(outputSize_);
}

RenderSystem::~RenderSystem() {
    DisplaySettings::SetResolutionHook(nullptr);
    engine_.RemoveSystem(this);
    current = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return current;
}

void RenderSystem::SetRenderScale(float scale) {
    // NaN compares false with zero, so only the isfinite test stops it.
    if (!std::isfinite(scale) || scale <= 0.0f) throw std::invalid_argument("Render scale must be positive");
    renderScale_ = scale;
    ApplyScreenSize(ScaledSize(outputSize_, renderScale_));
}

void RenderSystem::SetScreenResolution(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    // Only the width's ratio is kept. In a 1920x1080 window, asking for 960x600 applies exactly
    // that and stores 0.5; a later resize to 1600x900 then gives 800x450.
    renderScale_ = static_cast<float>(size.x) / static_cast<float>(outputSize_.x);
    ApplyScreenSize(size);
}

void RenderSystem::SetOutputSize(glm::ivec2 size) {
    outputSize_ = glm::max(size, glm::ivec2(1));
    ApplyScreenSize(ScaledSize(outputSize_, renderScale_));
}

glm::ivec2 RenderSystem::ScaledSize(glm::ivec2 size, float scale) {
    auto side = [scale](int pixels) {
        return std::max(1, static_cast<int>(static_cast<float>(pixels) * scale));
    };
    return {side(size.x), side(size.y)};
}

void RenderSystem::AddOverlayPass(OverlayPass* pass) {
    // The list does not own the pass, so it must be removed before it is destroyed. Removal drops
    // every entry of the same pointer.
    overlayPasses_.push_back(pass);
}

void RenderSystem::RemoveOverlayPass(OverlayPass* pass) {
    overlayPasses_.erase(std::remove(overlayPasses_.begin(), overlayPasses_.end(), pass),
                         overlayPasses_.end());
}

void RenderSystem::AddInstanceSource(InstanceSource* source) {
    instanceSources_.push_back(source);
}

void RenderSystem::RemoveInstanceSource(InstanceSource* source) {
    instanceSources_.erase(std::remove(instanceSources_.begin(), instanceSources_.end(), source),
                           instanceSources_.end());
}

void RenderSystem::AppendInstanceSources(const RenderQueue::View& view, RenderQueue& queue) {
    if (instanceSources_.empty()) return;
    // Sources append in any order, so one sort after the last of them is enough.
    for (InstanceSource* source : instanceSources_) source->AppendDrawItems(view, queue);
    queue.Sort();
}

void RenderSystem::ApplyScreenSize(glm::ivec2 size) {
    screenSize_ = size;
    engine_.SetScreenSize(size.x, size.y);
}

}  // namespace grue
