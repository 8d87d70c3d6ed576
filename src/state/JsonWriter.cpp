/*
 * Builds compact JSON by appending to one string, with a single flag, needsComma_, deciding where
 * commas go. Each value, key or opening bracket calls Separate first; opening brackets and keys
 * then clear the flag, while closing brackets set it. Nothing checks nesting or that a key
 * precedes a value, so callers must make the calls in valid JSON order.
 */
#include "state/JsonWriter.h"

#include <charconv>

#include "platform/core/Utf8.h"
#include "state/JsonFields.h"

namespace grue {

namespace {

// Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is signed
// and would count as control characters.
bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void AppendEscaped(std::string& out, char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
    }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    // Declared outside the if because text may view it until the end of the function.
    std::string replaced;
    if (!IsValidUtf8(text)) {
        replaced = ValidUtf8(text);
        text = replaced;
    }
    out += '"';
    // Runs of characters that need no escape go in whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!NeedsEscape(text[i])) continue;
        out.append(text, run, i - run);
        AppendEscaped(out, text[i]);
        // The next run starts after the escaped character. For a"b, "a" is copied at i = 1, the
        // quote is escaped, run becomes 2, and the append after the loop adds "b".
        run = i + 1;
    }
    out.append(text, run, text.size() - run);
    out += '"';
}

void JsonWriter::Separate() {
    if (needsComma_) text_ += ',';
    // Set for whatever follows: in {"a":1,"b":2} the value 1 leaves it true, so the key "b" gets
    // its comma.
    needsComma_ = true;
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    text_ += '}';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    text_ += ']';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    AppendJsonString(text_, key);
    text_ += ':';
    // The value after a key must not get a comma; its own Separate call turns the flag on again.
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    Separate();
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    Separate();
    AppendJsonString(text_, value);
    return *this;
}

JsonWriter& JsonWriter::Float(float value) {
    Separate();
    // The library's own number form, so stored records read exactly as they always have.
    text_ += Json(JsonFloat(value)).dump();
    return *this;
}

JsonWriter& JsonWriter::Members(std::string_view members) {
    // Returns before Separate, since a comma with nothing after it would leave {"a":1,} and break
    // the record.
    if (members.empty()) return *this;
    Separate();
    text_ += members;
    return *this;
}

}  // namespace grue
