#include "platform/physics/LayerMask.h"

#include <array>
#include <utility>

namespace grue {
namespace {

// Every named layer of the game, in one place. The first five are the engine's built-in layers;
// "Hidden" holds models the main camera must not draw yet, "RedavIvo" the RedavIvo in front of
// its own camera.
constexpr std::array<std::pair<int, std::string_view>, 7> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Hidden"},
    {9, "RedavIvo"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kLayers) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [number, name] : kLayers) {
        if (number == layer) return std::string(name);
    }
    return "";
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace grue
