#include "platform/ui/LineBreaker.h"

#include <algorithm>
#include <cstdint>

namespace grue {
namespace {

// Closing punctuation, iteration marks, the long vowel mark and small kana: never first on a line.
constexpr std::u32string_view kNoStart =
    U"、。，．,.）)］]｝}」』】〕〉》〙〗’”！？!?：；:;"
    U"・‥…ー～〜々ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
// Opening punctuation: never last on a line.
constexpr std::u32string_view kNoEnd = U"（(［[｛{「『【〔〈《〘〖‘“";

struct Unit {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
    bool spaceBefore = false;  // a break opportunity; its width counts only inside a line
    float spaceWidth = 0.0f;
    bool noStart = false;
    bool noEnd = false;
};

// One code point of UTF-8 at `at`: its value and its length in bytes. Broken bytes count alone.
std::pair<char32_t, std::size_t> Decode(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    if (at + length > s.size()) return {lead, 1};
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {lead, 1};
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    return {cp, length};
}

// Characters of scripts written without spaces, and their full-width punctuation: each may stand
// at a line's end or start on its own.
bool BreaksAlone(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF) || cp == U'…' || cp == U'‥' ||
           cp == U'‘' || cp == U'’' || cp == U'“' || cp == U'”';
}

// The paragraph's units: each CJK character, and each run of other characters between spaces.
// Punctuation inside a run of Latin characters ("CLI11,") stays with its word.
std::vector<Unit> Units(std::string_view text, const LineBreaker::Measure& measure) {
    std::vector<Unit> units;
    const float space = measure(" ");
    bool spaceBefore = false;
    float spaceWidth = 0.0f;
    bool inWord = false;
    for (std::size_t at = 0; at < text.size();) {
        auto [cp, length] = Decode(text, at);
        if (cp == U' ' || cp == U'\t') {
            spaceBefore = true;
            spaceWidth += space;
            inWord = false;
        } else if (BreaksAlone(cp) || !inWord) {
            Unit unit;
            unit.begin = at;
            unit.end = at + length;
            unit.spaceBefore = spaceBefore;
            unit.spaceWidth = spaceWidth;
            unit.noStart = kNoStart.find(cp) != std::u32string_view::npos;
            unit.noEnd = kNoEnd.find(cp) != std::u32string_view::npos;
            units.push_back(unit);
            spaceBefore = false;
            spaceWidth = 0.0f;
            inWord = !BreaksAlone(cp);
        } else {
            // A word takes its start rule from its first character and its end rule from its last.
            units.back().end = at + length;
            units.back().noEnd = kNoEnd.find(cp) != std::u32string_view::npos;
        }
        at += length;
    }
    for (Unit& unit : units) unit.width = measure(text.substr(unit.begin, unit.end - unit.begin));
    return units;
}

// A word wider than the whole line is cut between its characters.
std::vector<Unit> SplitWide(std::string_view text, std::vector<Unit> units, float width,
                            const LineBreaker::Measure& measure) {
    std::vector<Unit> out;
    for (const Unit& unit : units) {
        if (unit.width <= width || Decode(text, unit.begin).second == unit.end - unit.begin) {
            out.push_back(unit);
            continue;
        }
        Unit piece = unit;
        piece.end = piece.begin;
        for (std::size_t at = unit.begin; at < unit.end;) {
            std::size_t length = Decode(text, at).second;
            float grown = measure(text.substr(piece.begin, at + length - piece.begin));
            if (piece.end > piece.begin && grown > width) {
                piece.width = measure(text.substr(piece.begin, piece.end - piece.begin));
                piece.noEnd = false;
                out.push_back(piece);
                piece = Unit{};
                piece.begin = at;
            }
            piece.end = at + length;
            at += length;
        }
        piece.width = measure(text.substr(piece.begin, piece.end - piece.begin));
        piece.noEnd = unit.noEnd;
        out.push_back(piece);
    }
    return out;
}

// A break before unit k is allowed unless it would start a line with closing punctuation or end
// one with opening punctuation. A space between the two always allows it.
bool CanBreakBefore(const std::vector<Unit>& units, std::size_t k) {
    return units[k].spaceBefore || (!units[k].noStart && !units[k - 1].noEnd);
}

void BreakParagraph(std::string_view text, float width, const LineBreaker::Measure& measure,
                    std::vector<std::string_view>& lines) {
    std::vector<Unit> units = SplitWide(text, Units(text, measure), width, measure);
    if (units.empty()) {
        lines.push_back(text.substr(0, 0));
        return;
    }
    std::size_t start = 0;
    while (start < units.size()) {
        float used = units[start].width;
        std::size_t next = start + 1;
        while (next < units.size()) {
            float grown =
                used + (units[next].spaceBefore ? units[next].spaceWidth : 0.0f) + units[next].width;
            if (grown > width) break;
            used = grown;
            ++next;
        }
        std::size_t cut = next;
        if (cut < units.size() && !CanBreakBefore(units, cut)) {
            // Carry the last units down to the next line; if the whole line would go, let the
            // closing punctuation hang past the edge instead.
            std::size_t back = cut;
            while (back > start + 1 && !CanBreakBefore(units, back)) --back;
            if (CanBreakBefore(units, back) && back > start) {
                cut = back;
            } else {
                while (cut < units.size() && !CanBreakBefore(units, cut)) ++cut;
            }
        }
        lines.push_back(text.substr(units[start].begin, units[cut - 1].end - units[start].begin));
        start = cut;
    }
}

}  // namespace

std::vector<std::string_view> LineBreaker::Break(std::string_view text, float width, const Measure& measure) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        if (width > 0.0f) {
            BreakParagraph(paragraph, width, measure, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (newline == std::string_view::npos) return lines;
        start = newline + 1;
    }
}

}  // namespace grue
