#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/ui/UIPalette.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/GameEnums.h"

namespace grue {

class Button;
class Picture;
class SceneObject;

// Small builders for the screens' widgets. Positions and sizes are in canvas units of the
// reference screen (1080 × 2340, portrait); a screen of another shape fits the reference screen
// and gives the widgets anchored to its edges the extra room.
namespace UIWidgets {

// A screen of widgets, drawn above the canvases of lower sort order.
std::shared_ptr<SceneObject> MakeCanvas(std::string name, int sortOrder);

// A widget of fixed size whose pivot sits at a point of its parent (fractions of the parent's
// rectangle), moved by position; the pivot is that same point of the widget unless given, so
// (0, 1) with position (50, -90) puts its top-left corner 50 right of and 90 below the parent's.
SceneObject* AddWidget(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size);
SceneObject* AddWidget(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec2 pivot);
// A widget that stretches over the part of its parent between the anchors (fractions of the
// parent's rectangle), grown by size and moved by position, so it follows the parent's size.
SceneObject* AddSpan(SceneObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size);
// A widget that covers its parent, less inset on every side.
SceneObject* AddFill(SceneObject& parent, std::string name, float inset = 0.0f);

// A picture that lets touches through to the game, unless it is asked to catch them.
Picture* AddPicture(SceneObject& object, Sprite sprite, const glm::vec4& colour = UIPalette::kWhite,
                    bool catchesTouches = false);
// A text whose words the screen's code writes.
Text* AddText(SceneObject& object, float fontSize, const glm::vec4& colour,
              TextAnchor alignment = TextAnchor::MiddleCenter);
// A text that follows the selected language: its words are the string table's for the code.
Text* AddLocalizedText(SceneObject& object, const std::string& code, float fontSize, const glm::vec4& colour,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
// A button with the words of a text code on its face.
Button* AddLabelledButton(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, const ButtonLook& look, const std::string& textCode,
                          float fontSize);
// The words on a button's face (which sits above the button's lip).
Text* AddButtonLabel(SceneObject& button, glm::vec2 size, const std::string& textCode, float fontSize,
                     const glm::vec4& colour);
// A click on the button moves the play screen to the status (opens or closes a screen), unless a
// scene change is under way.
void BindPlayStatus(Button& button, PlayStatus status);

}  // namespace UIWidgets

}  // namespace grue
