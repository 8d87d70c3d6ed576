#pragma once

#include <memory>
#include <string_view>

namespace grue {

class SceneObject;

// The theme's post-effect object: a post-process volume with the theme's colour grading. An
// unknown theme gets the plain grading.
std::shared_ptr<SceneObject> MakeThemePostEffect(std::string_view theme);

}  // namespace grue
