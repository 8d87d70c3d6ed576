#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grue {

// Writes a stored record's compact JSON text straight into one string, member after member, in
// the order the record lists them: no tree of values is built and copied on the way. Strings
// are escaped as the JSON library escapes them, with invalid UTF-8 replaced.
class JsonWriter {
public:
    // Room for a record of about this many bytes, so the text grows without copies.
    explicit JsonWriter(std::size_t expectedBytes = 256) { text_.reserve(expectedBytes); }

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& String(std::string_view value);
    // A float in the form that reads back to the same 32-bit value (see JsonFloat).
    JsonWriter& Float(float value);
    // Members kept from a record as compact text ("a":1,"b":[2]), written as they are.
    JsonWriter& Members(std::string_view members);

    const std::string& text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    void Separate();

    std::string text_;
    bool needsComma_ = false;
};

// A JSON string literal of the text, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace grue
