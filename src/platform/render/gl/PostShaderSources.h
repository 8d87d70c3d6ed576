#pragma once

#include <string>

namespace grue::PostShaderSources {

// Full-screen shaders, bodies without their #version line (see GlShader). The vertex stage makes
// one triangle over the screen from the vertex number and passes the picture's uv.
std::string FullScreenVertex();
// The screen as a rectangle of four vertices (a triangle strip), with the picture's uv.
std::string RectangleVertex();
// The picture copied unchanged, to be drawn with RectangleVertex.
std::string CopyFragment();
// The broken glass (FullScreenMaterial::kBrokenGlass).
std::string BrokenGlassFragment();

}  // namespace grue::PostShaderSources
