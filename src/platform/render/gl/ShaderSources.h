#pragma once

#include <string>

namespace grue::ShaderSources {

// Bodies without their #version line (see GlShader). Vertex inputs, by location:
// 0 position, 1 normal, 2 colour, 3 uv; per instance 4-7 model matrix, 8 colour,
// 9 emission + dissolve, 10 specular + smoothness, 11 dissolve edge colour.
std::string LitVertex();
std::string LitFragment();
// Depth only, from the shadow-casting light; dissolving models cast dissolving shadows.
std::string ShadowVertex();
std::string ShadowFragment();

}  // namespace grue::ShaderSources
