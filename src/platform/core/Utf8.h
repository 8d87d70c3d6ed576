#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grue {

// Text that reaches a file, the console or a record must be valid UTF-8: a stored string may hold
// any bytes, and the JSON writer refuses invalid ones.
bool IsValidUtf8(std::string_view text);
// The text with every byte that starts no valid sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// The longest prefix of at most maxBytes bytes that does not cut a character in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace grue
