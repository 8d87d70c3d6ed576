#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace grue {

// Breaks a text into the lines shown in a box of a given width, by the rules readers of Latin
// and East Asian scripts expect: lines break at spaces and between CJK characters, a Latin word
// stays whole unless it alone is wider than the box, no line starts with closing punctuation
// (、。」！ and the like) and none ends with opening punctuation (「（ and the like). The text's
// own line breaks are kept; spaces at a break are dropped.
class LineBreaker {
public:
    // The drawn width of a piece of the text; widths of pieces add up.
    using Measure = std::function<float(std::string_view)>;

    // A width of 0 or less breaks only at the text's own line breaks.
    static std::vector<std::string_view> Break(std::string_view text, float width, const Measure& measure);

    LineBreaker() = delete;
};

}  // namespace grue
