#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace grue {

// Draws a shared mesh with this object's transform; sub-mesh i uses material i (the last
// material when there are fewer).
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> shape, Material look) : mesh(std::move(shape)) {
        materials.push_back(std::move(look));
    }

    std::shared_ptr<const Mesh> mesh;
};

}  // namespace grue
