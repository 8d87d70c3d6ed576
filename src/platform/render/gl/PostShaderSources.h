#pragma once

#include <string>

namespace grue::PostShaderSources {

// Full-screen shaders, bodies without their #version line (see GlShader). The vertex stage makes
// the screen's rectangle from the vertex number, four vertices of a triangle strip, and passes the
// picture's uv.
std::string FullScreenVertex();
// The picture copied unchanged.
std::string CopyFragment();
// The broken glass (FullScreenMaterial::kBrokenGlass).
std::string BrokenGlassFragment();

}  // namespace grue::PostShaderSources
