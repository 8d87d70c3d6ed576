#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Texture.h"

namespace grue {

// One renderer's own copy of the lit look: named float, colour and texture values, read by the
// lit shader each frame. It is plain data, so game logic (dissolves, fades, silhouettes) works
// the same with or without a window.
//
// Values the lit shader reads, with their defaults:
//   "_Color" white, "_MainTex" none (white), "_DissolveOffset" 0 (intact; 1 fully dissolved),
//   "_AlphaOffset" 1 (opaque; 0 invisible), "_Smoothness" 0.3, "_SpecularColor" dark grey,
//   "_EmissionColor" black, "_DissolveEdgeColor" ember orange.
// Any other name is kept and ignored, the way a shader ignores values it does not declare.
class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kDissolveOffset = "_DissolveOffset";
    static constexpr const char* kAlphaOffset = "_AlphaOffset";
    static constexpr const char* kSmoothness = "_Smoothness";
    static constexpr const char* kSpecularColor = "_SpecularColor";
    static constexpr const char* kEmissionColor = "_EmissionColor";
    static constexpr const char* kDissolveEdgeColor = "_DissolveEdgeColor";

    Material();
    explicit Material(const glm::vec4& colour);

    // 0 / transparent black / none when the name was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& colour);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    glm::vec4 color() const { return GetColor(kColor); }
    void SetColor(const glm::vec4& colour) { SetColor(kColor, colour); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }

private:
    template <class T>
    using Values = std::vector<std::pair<std::string, T>>;

    Values<float> floats_;
    Values<glm::vec4> colours_;
    Values<std::shared_ptr<Texture>> textures_;
};

}  // namespace grue
