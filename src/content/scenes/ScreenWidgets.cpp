/*
 * Builds canvases and widgets in code, one layer on another: AddWidget makes and places the
 * rectangle, AddText puts a text on it, and AddLocalizedText ties that text to a string table
 * entry. The returned pointers do not own their objects; the parent keeps them alive.
 */
#include "content/scenes/ScreenWidgets.h"

#include "options/LocalizeTextEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace grue {

std::shared_ptr<SceneObject> MakeCanvasObject(const std::string& name, int sortOrder) {
    auto root = SceneObject::Create(name);
    root->AddComponent<Canvas>()->sortOrder = sortOrder;
    return root;
}

SceneObject* AddWidget(SceneObject& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       glm::vec2 offset, glm::vec2 size) {
    auto object = SceneObject::Create(name);
    auto* rect = object->AddComponent<UIRect>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = offset;
    rect->sizeDelta = size;
    object->SetParent(&parent, false);
    return object.get();
}

SceneObject* AddFullWidget(SceneObject& parent, const std::string& name) {
    // Anchors at opposite corners with no offset or growth give exactly the parent's rectangle.
    return AddWidget(parent, name, glm::vec2(0.0f), glm::vec2(1.0f));
}

Text* AddText(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, float fontSize,
              const std::string& text) {
    // Both anchors are the same point, so they span nothing and size is the text's whole
    // rectangle.
    SceneObject* object = AddWidget(parent, name, anchor, anchor, glm::vec2(0.0f), size);
    auto* widget = object->AddComponent<Text>();
    widget->fontSize = fontSize;
    widget->wrap = true;
    widget->SetText(text);
    return widget;
}

Text* AddLocalizedText(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                       float fontSize, const std::string& code) {
    Text* text = AddText(parent, name, anchor, size, fontSize);
    auto* localize = text->gameObject()->AddComponent<LocalizeTextEvent>();
    localize->_localizedString = LocalizedString(Localization::kStringTableName, code);
    // The listener holds a Ref and checks it, so a string that arrives after the text is gone is
    // dropped.
    localize->_updateString.AddListener([target = Ref<Text>(text)](const std::string& value) {
        if (Text* t = target.get()) t->SetText(value);
    });
    return text;
}

}  // namespace grue
