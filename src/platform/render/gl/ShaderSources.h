#pragma once

#include <string>

namespace grue::ShaderSources {

// What one build of the lit shader handles. The software renderer pays for every instruction on
// every pixel, so each variant carries only what it needs: the light counts are constants, and
// the dissolve (whose discard would stop hidden pixels being rejected before shading) and the
// texture fetch are left out of the models that have none.
struct LitFeatures {
    int directionalLights = 0;  // 0 to 2; the first casts the shadow when `shadows` is on
    int pointLights = 0;        // 0 to 4
    bool shadows = false;
    int shadowTaps = 1;  // 1 or 4 filtered lookups of the shadow map a pixel
    bool dissolve = false;
    bool textured = false;
    bool grade = false;  // the scene's post-process profile, applied to each pixel drawn

    friend bool operator==(const LitFeatures&, const LitFeatures&) = default;
};

// Bodies without their #version line (see GlShader). Vertex inputs, by location:
// 0 position, 1 normal, 2 colour, 3 uv; per instance 4-7 model matrix, 8 colour,
// 9 emission + dissolve, 10 specular + smoothness, 11 dissolve edge colour.
std::string LitVertex(const LitFeatures& features);
std::string LitFragment(const LitFeatures& features);
// Depth only, from the shadow-casting light; dissolving models cast dissolving shadows.
std::string ShadowVertex(bool dissolve);
std::string ShadowFragment(bool dissolve);
// Soft dark discs on the ground under the casters, where no shadow map is drawn.
std::string BlobVertex();
std::string BlobFragment();

}  // namespace grue::ShaderSources
