#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace grue {

struct UIVertex {
    glm::vec3 position{0.0f};  // in the graphic's own rectangle space
    glm::u8vec4 color{255};
    glm::vec2 uv0{0.0f};
};

// The vertex list a graphic fills when it is rebuilt: vertices, then triangles by index.
class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    void AddVert(const glm::vec3& position, glm::u8vec4 color, const glm::vec2& uv0) {
        vertices_.push_back({position, color, uv0});
    }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace grue
