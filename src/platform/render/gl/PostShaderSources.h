#pragma once

#include <string>

namespace grue::PostShaderSources {

// Full-screen shaders, bodies without their #version line (see GlShader). The vertex stage makes
// one triangle over the screen from the vertex number and passes the picture's uv.
std::string FullScreenVertex();
// The colour grading of a post-process profile, with or without the glow.
std::string GradeFragment(bool glow);
// The broken glass (FullScreenMaterial::kBrokenGlass).
std::string BrokenGlassFragment();

}  // namespace grue::PostShaderSources
