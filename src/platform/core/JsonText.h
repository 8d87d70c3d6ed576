#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace grue {

// How deeply a stored text may nest. The game's own records go four levels down; a record from
// a later version may go further, but a text nested thousands of levels deep is no record.
inline constexpr int kMaxJsonDepth = 64;

// Parses outside text (stored records, files a player may edit). Throws nlohmann's parse error
// when it is not JSON, and std::invalid_argument when it nests deeper than kMaxJsonDepth.
template <class J>
J ParseJsonText(std::string_view text) {
    typename J::parser_callback_t refuseDeep = [](int depth, nlohmann::json::parse_event_t event, J&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth) {
            throw std::invalid_argument("The stored text is nested too deeply.");
        }
        return true;
    };
    return J::parse(text, refuseDeep);
}

// The text of a JSON value with every invalid UTF-8 byte in its strings replaced, so writing a
// record, a report or the records listing never fails on a string read from outside.
template <class J>
std::string JsonText(const J& json, int indent = -1) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace grue
