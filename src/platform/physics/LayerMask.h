#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace grue {

// The named layers of scene objects (`SceneObject::layer`), shared by ray casts and cameras.
class LayerMask {
public:
    // The layer's number, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" when the layer is unnamed.
    static std::string LayerToName(int layer);
    // The bit mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace grue
