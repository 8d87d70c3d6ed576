#include "options/LocalizeTextEvent.h"

namespace grue {

void LocalizeTextEvent::RegisterChangeHandler() {
    ClearChangeHandler();
    // An entry left unset in the scene keeps the widget's authored text.
    if (_localizedString.IsEmpty()) return;
    _localizedString.arguments = {_argument};
    subscription_ =
        _localizedString.SubscribeStringChanged([this](const std::string& value) { UpdateString(value); });
}

void LocalizeTextEvent::ClearChangeHandler() {
    if (subscription_ == 0) return;
    _localizedString.UnsubscribeStringChanged(subscription_);
    subscription_ = 0;
}

void LocalizeTextEvent::UpdateString(const std::string& value) {
    _updateString.Invoke(value);
}

}  // namespace grue
