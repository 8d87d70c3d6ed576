#pragma once

#include <string>

namespace grue::PostShaderSources {

// Full-screen shaders, bodies without their #version line (see GlShader). The vertex stage makes
// one triangle over the screen from the vertex number and passes the picture's uv.
std::string FullScreenVertex();
// The broken glass (FullScreenMaterial::kBrokenGlass).
std::string BrokenGlassFragment();

}  // namespace grue::PostShaderSources
