#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/locale/LocalizedString.h"
#include "platform/ui/UIEvent.h"

namespace grue {

// Keeps a text widget in the selected language: while enabled it hears its entry's text at once
// and after every locale change, and hands it to the listeners that write the widget.
class LocalizeTextEvent : public Cloneable<LocalizeTextEvent> {
public:
    using StringEvent = UIEvent<const std::string&>;

    LocalizeTextEvent() = default;
    // A copy refers to the same entry and listeners but is not yet subscribed.
    LocalizeTextEvent(const LocalizeTextEvent& other)
        : Cloneable(other),
          _localizedString(other._localizedString),
          _updateString(other._updateString),
          _argument(other._argument) {}

    LocalizedString _localizedString;
    StringEvent _updateString;
    int _argument = 0;

    StringEvent& OnUpdateString() { return _updateString; }
    void OnUpdateString(StringEvent value) { _updateString = std::move(value); }

    void RegisterChangeHandler();
    void ClearChangeHandler();
    void UpdateString(const std::string& value);

    void OnEnable() override { RegisterChangeHandler(); }
    void OnDisable() override { ClearChangeHandler(); }

private:
    LocalizedString::StringNotice::Id subscription_ = 0;  // 0: not subscribed
};

}  // namespace grue
