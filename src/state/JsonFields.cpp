/*
 * Reads stored records field by field and collects whatever the caller does not recognise.
 * ParseJsonObject yields the tree, the ReadMember overloads look a key up through FindMember and
 * check its type before assigning, and OtherMembers turns the leftover keys back into text for the
 * next save. A failed check throws through ThrowWrongType with the field still unchanged.
 * JsonFloat serves the writing side.
 */
#include "state/JsonFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/core/JsonText.h"
#include "state/JsonWriter.h"

namespace grue {

double JsonFloat(float value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    char text[32];
    // to_chars adds no terminator, so the parse below is bounded by written.ptr. For 0.1f the text
    // is "0.1", which then reads as the double 0.1.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double number = value;
    // from_chars rather than strtod: the decimal point must not follow the user's locale.
    std::from_chars(text, written.ptr, number);
    return number;
}

Json ParseJsonObject(std::string_view text) {
    Json json = ParseJsonText<Json>(text);
    if (!json.is_object()) throw std::invalid_argument("The stored record is not a JSON object.");
    return json;
}

std::string OtherMembers(const Json& object, std::initializer_list<std::string_view> known) {
    return OtherMembers(object, [&](std::string_view key) {
        return std::find(known.begin(), known.end(), key) != known.end();
    });
}

std::string OtherMembers(const Json& object, const std::function<bool(std::string_view)>& isKnown) {
    std::string members;
    for (const auto& [key, value] : object.items()) {
        if (isKnown(key)) continue;
        // Tests the output rather than the loop position, since known members may come first: with
        // "coins" known, {"coins":5,"x":1,"y":2} gives "x":1,"y":2.
        if (!members.empty()) members += ',';
        AppendJsonString(members, key);
        members += ':';
        members += JsonText(value);
    }
    return members;
}

const Json* FindMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    // The pointer goes into the object, so it holds only while the object lives unchanged. A
    // member stored as null is found, not absent, and the typed readers reject it.
    return found == object.end() ? nullptr : &*found;
}

void ThrowWrongType(const char* key, const char* expected) {
    throw std::invalid_argument(std::string("Member '") + key + "' is not " + expected + ".");
}

void ReadMember(const Json& object, const char* key, std::int32_t& field) {
    const Json* value = FindMember(object, key);
    if (!value) return;
    if (!value->is_number_integer()) ThrowWrongType(key, "an integer");
    // The two signs are checked in their own 64-bit type: 18446744073709551615 read as signed
    // would become -1 and pass as a fitting value.
    const bool fits = value->is_number_unsigned() ? std::in_range<std::int32_t>(value->get<std::uint64_t>())
                                                  : std::in_range<std::int32_t>(value->get<std::int64_t>());
    if (!fits) ThrowWrongType(key, "a 32-bit integer");
    field = value->get<std::int32_t>();
}

void ReadMember(const Json& object, const char* key, float& field) {
    const Json* value = FindMember(object, key);
    if (!value) return;
    if (!value->is_number()) ThrowWrongType(key, "a number");
    const double number = value->get<double>();
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The clamp comes before the cast because a double beyond float's range has no defined
    // conversion. Even JsonFloat's text for the largest float, 3.4028235e+38, lies slightly above
    // that float as a double.
    field = static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

void ReadMember(const Json& object, const char* key, bool& field) {
    const Json* value = FindMember(object, key);
    if (!value) return;
    if (!value->is_boolean()) ThrowWrongType(key, "a boolean");
    field = value->get<bool>();
}

void ReadMember(const Json& object, const char* key, std::string& field) {
    const Json* value = FindMember(object, key);
    if (!value) return;
    if (!value->is_string()) ThrowWrongType(key, "a string");
    field = value->get<std::string>();
}

void ReadMember(const Json& object, const char* key, std::optional<std::string>& field) {
    if (!FindMember(object, key)) return;
    // Reading into a local first keeps the optional untouched if the type is wrong. A stored empty
    // string still sets the optional, unlike an absent member.
    std::string text;
    ReadMember(object, key, text);
    field = std::move(text);
}

}  // namespace grue
