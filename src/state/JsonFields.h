#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

// Stored records keep their members in field order.
using Json = nlohmann::ordered_json;

// The JSON number for a 32-bit float: the double of the float's shortest round-trip decimal, so
// 0.6f is written as 0.6 (not 0.60000002384185791) and still reads back to the same float.
// JSON has no infinity or NaN (the library would write null, which no loader takes): an
// infinity is written as the largest float of its sign, NaN as 0.
double JsonFloat(float value);

// Parses a stored text; throws when it is not JSON, not an object, or nested past what a
// record can be.
Json ParseJsonObject(std::string_view text);

// The members of the object whose keys are not among `known`, as compact text in their order
// ("a":1,"b":[2]), so that a save keeps what a later version of the game stored.
std::string OtherMembers(const Json& object, std::initializer_list<std::string_view> known);
std::string OtherMembers(const Json& object, const std::function<bool(std::string_view)>& isKnown);

// The member's value, or null when the record lacks it.
const Json* FindMember(const Json& object, const char* key);

// A member of the wrong type makes the whole record unreadable.
[[noreturn]] void ThrowWrongType(const char* key, const char* expected);

// Each reader leaves the field at its default when the member is absent and throws when the
// member has the wrong JSON type (or an integer does not fit 32 bits). A number too large for a
// float is read as the largest float of its sign, never as infinity.
void ReadMember(const Json& object, const char* key, std::int32_t& field);
void ReadMember(const Json& object, const char* key, float& field);
void ReadMember(const Json& object, const char* key, bool& field);
void ReadMember(const Json& object, const char* key, std::string& field);
void ReadMember(const Json& object, const char* key, std::optional<std::string>& field);

// An array member of records, each element read by read(element); absent leaves the list alone.
template <class T, class Read>
void ReadRecords(const Json& object, const char* key, std::vector<T>& list, Read read) {
    const Json* array = FindMember(object, key);
    if (!array) return;
    if (!array->is_array()) ThrowWrongType(key, "an array");
    list.clear();
    for (const Json& element : *array) {
        if (!element.is_object()) ThrowWrongType(key, "an array of objects");
        list.push_back(read(element));
    }
}

}  // namespace grue
