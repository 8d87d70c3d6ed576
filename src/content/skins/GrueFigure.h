#pragma once

#include <memory>
#include <string>

#include "content/skins/GrueRecipe.h"
#include "content/visuals/VoxelModel.h"

namespace grue {

class SceneObject;

// A Grue built from its recipe: the lit body and, in a grid of the same size and pivot, the
// parts that glow. Pivot at the feet, facing +z.
struct GrueFigure {
    VoxelGrid body;
    VoxelGrid glow;
};

// How glossy a Grue's body is at rest (its clips make it shine more while it charges).
inline constexpr float kGrueSmoothness = 0.5f;

GrueFigure BuildGrueFigure(const GrueRecipe& recipe);
// The figure as an object; the glowing parts are a child with an emissive material.
std::shared_ptr<SceneObject> MakeGrueFigureModel(std::string name, const GrueFigure& figure);

}  // namespace grue
