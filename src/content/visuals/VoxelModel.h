#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace grue {

class SceneObject;

// A small block of coloured cubes, the stuff every model of the game is made of. Cells hold an
// index into the palette; 0 is empty. x runs to the model's right, y up, z forward (the way the
// model faces).
class VoxelGrid {
public:
    VoxelGrid(glm::ivec3 size, float voxelSize);

    glm::ivec3 size() const { return size_; }
    float voxelSize() const { return voxelSize_; }
    // Index 0 is reserved for empty cells; returns the new colour's index.
    std::uint8_t AddColour(const glm::vec4& colour);
    const glm::vec4& colour(std::uint8_t index) const { return palette_.at(index); }

    // Cells outside the grid read as empty and ignore writes.
    std::uint8_t At(glm::ivec3 cell) const;
    void Set(glm::ivec3 cell, std::uint8_t colour);
    // Every cell from `from` to `to`, both included.
    void Fill(glm::ivec3 from, glm::ivec3 to, std::uint8_t colour);

private:
    std::size_t Index(glm::ivec3 cell) const;

    glm::ivec3 size_;
    float voxelSize_;
    std::vector<std::uint8_t> cells_;
    std::vector<glm::vec4> palette_;
};

// One mesh of the grid's visible faces, its pivot at the bottom centre. Faces between two filled
// cells are left out, and each corner is darkened by the cells around it (ambient occlusion),
// which gives the soft creases of a voxel model. Evenly lit neighbouring faces of one colour are
// joined into rectangles. The mesh carries its caster shape: the outline alone, joined whatever
// the colours, for the shadow map.
std::shared_ptr<Mesh> MakeVoxelMesh(const VoxelGrid& grid);
// An object showing the grid with its own lit material.
std::shared_ptr<SceneObject> MakeVoxelModel(std::string name, const VoxelGrid& grid);

}  // namespace grue
