/*
 * Builds the object trees of the interface's screens and wires up their components. The widget
 * builders all end in AddSpan, which creates the object, parents it and fills in its UIRect; they
 * differ in the anchors, size and pivot they pass on. AddPicture and the text builders then add
 * components to an object that already exists, and AddLabelledButton combines both kinds. The bare
 * pointers returned own nothing: a widget lives on through its parent.
 */
#include "content/ui/UIWidgets.h"

#include "content/ui/TextWriter.h"
#include "content/ui/UISprites.h"
#include "options/LocalizeTextEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UIRect.h"
#include "scenes/CommonButton.h"

namespace grue::UIWidgets {

// Unlike the other builders, this hands ownership to the caller: the root has no parent to hold
// it.
std::shared_ptr<SceneObject> MakeCanvas(std::string name, int sortOrder) {
    auto root = SceneObject::Create(std::move(name));
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    // A landscape window keeps the portrait sizes: the screens spread out to its sides instead
    // of growing with its width over the Grue.
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    return root;
}

SceneObject* AddWidget(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
    return AddWidget(parent, std::move(name), anchor, position, size, anchor);
}

SceneObject* AddWidget(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec2 pivot) {
    // With both anchors on one point the stretched part is empty, so the size given is the
    // widget's whole size.
    SceneObject* object = AddSpan(parent, std::move(name), anchor, anchor, position, size);
    object->GetComponent<UIRect>()->pivot = pivot;
    return object;
}

SceneObject* AddSpan(SceneObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size) {
    auto child = SceneObject::Create(std::move(name));
    // The parent has to keep the child from here on, since the local shared pointer ends with this
    // function.
    child->SetParent(&parent, false);
    auto* rect = child->AddComponent<UIRect>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return child.get();
}

SceneObject* AddFill(SceneObject& parent, std::string name, float inset) {
    // The size is added to the parent's, so an inset of 20 passes -40: 20 for each of two opposite
    // sides.
    return AddSpan(parent, std::move(name), glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f),
                   glm::vec2(-2.0f * inset));
}

Picture* AddPicture(SceneObject& object, Sprite sprite, const glm::vec4& colour, bool catchesTouches) {
    auto* picture = object.AddComponent<Picture>();
    picture->sprite = std::move(sprite);
    picture->color = colour;
    picture->raycastTarget = catchesTouches;
    return picture;
}

Text* AddText(SceneObject& object, float fontSize, const glm::vec4& colour, TextAnchor alignment) {
    auto* text = object.AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = colour;
    text->alignment = alignment;
    return text;
}

Text* AddLocalizedText(SceneObject& object, const std::string& code, float fontSize, const glm::vec4& colour,
                       TextAnchor alignment) {
    Text* text = AddText(object, fontSize, colour, alignment);
    auto* localize = object.AddComponent<LocalizeTextEvent>();
    localize->_localizedString = LocalizedString(Localization::kStringTableName, code);
    // The writer must sit on the same object as the text, because it looks for the text there at
    // each write.
    localize->_updateString.AddListener(object.AddComponent<TextWriter>(), &TextWriter::Write);
    return text;
}

Text* AddButtonLabel(SceneObject& button, glm::vec2 size, const std::string& textCode, float fontSize,
                     const glm::vec4& colour) {
    float lip = size.y * UISprites::kButtonLipFraction;
    // Hung from the button's top centre and shortened by the lip, so the words centre on the
    // resting face. A button of 400 by 100 has a lip of 10 and a label of 380 by 90.
    SceneObject* label =
        AddWidget(button, "Label", {0.5f, 1.0f}, {0.0f, 0.0f}, {size.x - lip * 2.0f, size.y - lip});
    return AddLocalizedText(*label, textCode, fontSize, colour);
}

Button* AddLabelledButton(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, const ButtonLook& look, const std::string& textCode,
                          float fontSize) {
    SceneObject* object = AddWidget(parent, std::move(name), anchor, position, size);
    AddPicture(*object, UISprites::ButtonSprite(look, size));
    auto* button = object->AddComponent<Button>();
    // Made together with the normal picture, so the first press has no painting to wait for.
    button->pressedSprite = UISprites::ButtonSprite(look, size, true);
    AddButtonLabel(*object, size, textCode, fontSize, look.text);
    return button;
}

// Call it once per button: each call adds another CommonButton and another listener.
void BindPlayStatus(Button& button, PlayStatus status) {
    // No load and no press sound: only the status changes.
    auto* common = button.gameObject()->AddComponent<CommonButton>();
    common->playStatus = status;
    button.onClick.AddListener(common, &CommonButton::ChangePlayerStatus);
}

}  // namespace grue::UIWidgets
