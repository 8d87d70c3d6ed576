/*
 * Resolves a table and code reference to text and passes that text to subscribers again when the
 * locale changes.
 */
#include "platform/locale/LocalizedString.h"

namespace grue {

// Keeps this object's own subscribers and does not call them; they hear the new text at the next
// locale change.
LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    tableReference = other.tableReference;
    entryReference = other.entryReference;
    arguments = other.arguments;
    return *this;
}

LocalizedString::~LocalizedString() {
    // The locale handler holds `this`, so it must be gone before the object is.
    ListenToLocale(false);
}

std::string LocalizedString::GetLocalizedString() const {
    if (IsEmpty()) return {};
    return FormatLocalized(Localization::Lookup(tableReference, entryReference), arguments);
}

LocalizedString::StringNotice::Id LocalizedString::SubscribeStringChanged(StringNotice::Handler handler) {
    // Copied because the original is moved into the notice; calling the copy tells the newcomer
    // alone, not the earlier subscribers.
    StringNotice::Handler first = handler;
    StringNotice::Id id = stringChanged_.Subscribe(std::move(handler));
    ListenToLocale(true);
    first(GetLocalizedString());
    return id;
}

void LocalizedString::UnsubscribeStringChanged(StringNotice::Id id) {
    stringChanged_.Unsubscribe(id);
    if (stringChanged_.empty()) ListenToLocale(false);
}

// Only a reference with subscribers listens, so idle references in templates cost nothing.
void LocalizedString::ListenToLocale(bool listen) {
    // Ids start at 1, so 0 can stand for "not listening", and repeated calls do not subscribe
    // twice.
    if (listen && localeSubscription_ == 0) {
        localeSubscription_ = Localization::SubscribeLocaleChanged(
            [this](const std::string&) { stringChanged_.Raise(GetLocalizedString()); });
    } else if (!listen && localeSubscription_ != 0) {
        Localization::UnsubscribeLocaleChanged(localeSubscription_);
        localeSubscription_ = 0;
    }
}

}  // namespace grue
