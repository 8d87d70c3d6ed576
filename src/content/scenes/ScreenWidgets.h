#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace grue {

class SceneObject;
class Text;

// Building blocks for the screens content lays out in code.

// A root object with a canvas above the game's own screens (higher sort orders lie on top).
std::shared_ptr<SceneObject> MakeCanvasObject(const std::string& name, int sortOrder);

// A widget under parent spanning the anchors' part of it (fractions of the parent's rectangle),
// grown by `size` canvas units and moved by `offset`.
SceneObject* AddWidget(SceneObject& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       glm::vec2 offset = glm::vec2(0.0f), glm::vec2 size = glm::vec2(0.0f));
// A widget covering the whole of parent.
SceneObject* AddFullWidget(SceneObject& parent, const std::string& name);

// A text widget centred on the anchor point.
Text* AddText(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, float fontSize,
              const std::string& text = {});
// A text widget that shows a localized text and follows the language.
Text* AddLocalizedText(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                       float fontSize, const std::string& code);

}  // namespace grue
