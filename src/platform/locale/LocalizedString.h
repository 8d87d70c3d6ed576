#pragma once

#include <string>
#include <vector>

#include "platform/locale/Localization.h"

namespace grue {

// A reference to one entry of a table collection, as a text widget holds it: the table and the
// code are set in the scene, the arguments by code. Subscribers of the string-changed notice hear
// the current text at once and again after every locale change.
class LocalizedString {
public:
    using StringNotice = Notice<const std::string&>;

    LocalizedString() = default;
    LocalizedString(std::string table, std::string code)
        : tableReference(std::move(table)), entryReference(std::move(code)) {}
    // A copy refers to the same entry; the subscribers stay with the original.
    LocalizedString(const LocalizedString& other)
        : tableReference(other.tableReference),
          entryReference(other.entryReference),
          arguments(other.arguments) {}
    LocalizedString& operator=(const LocalizedString& other);
    ~LocalizedString();

    std::string tableReference;
    std::string entryReference;
    std::vector<int> arguments;

    bool IsEmpty() const { return tableReference.empty() || entryReference.empty(); }
    // The entry's text in the selected locale with the arguments applied; empty for an empty
    // reference.
    std::string GetLocalizedString() const;

    StringNotice::Id SubscribeStringChanged(StringNotice::Handler handler);
    void UnsubscribeStringChanged(StringNotice::Id id);

private:
    void ListenToLocale(bool listen);

    StringNotice stringChanged_;
    Localization::LocaleNotice::Id localeSubscription_ = 0;
};

}  // namespace grue
