/*
 * Draws one line of text into an image, using a font file that stays mapped in memory for the
 * painter's lifetime. Paint measures the whole line, shrinks it if it is too wide, and gathers the
 * glyphs into a single coverage mask before any colour is laid. The shadow, outline and fill are
 * then blended from that mask, back to front. Working on the whole line at once keeps one letter's
 * outline from covering its neighbour. When no font could be mapped, Paint leaves the image as it
 * was.
 */
#include "content/ui/WordPainter.h"

#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "content/ui/ShapePainting.h"
#include "platform/core/Log.h"

namespace grue {
namespace {

// Faces of the font collection, as the interface's fonts use them.
int FaceFor(std::string_view languageCode) {
    // The numbers are positions in the font collection; any other code, "JPN" included, gets the
    // first face.
    if (languageCode == "CHS") return 2;
    if (languageCode == "CHT") return 3;
    return 0;
}

// The lead byte gives the length and the top bits, and each following byte adds six more. E3 81 82
// has length 3: 3, then 0xC1, then 0x3042. A byte that cannot lead a sequence is taken as a
// character of its own, so the loop always moves on.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> codepoints;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80         ? 1
                     : lead >> 5 == 0x6  ? 2
                     : lead >> 4 == 0xE  ? 3
                     : lead >> 3 == 0x1E ? 4
                                         : 1;
        char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // A sequence cut off by the end of the text yields a character from the bytes there are.
        for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        codepoints.push_back(cp);
        i += length;
    }
    return codepoints;
}

// Coverage of 0..1 per pixel of the picture, with the box of the pixels that have any.
struct Mask {
    int width;
    int height;
    std::vector<float> values;
    glm::ivec2 min{0};
    glm::ivec2 max{-1};  // inclusive; empty while max < min

    // The box starts inside out, min past the far corner and max at -1, so the first raised pixel
    // sets both.
    Mask(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h, 0.0f), min(w, h) {}
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f
                                                           : values[static_cast<std::size_t>(y) * width + x];
    }
    // Keeps the larger coverage instead of adding, so glyphs that overlap don't build up. Pixels
    // without coverage return early and leave the box tight.
    void Raise(int x, int y, float value) {
        if (x < 0 || y < 0 || x >= width || y >= height || value <= 0.0f) return;
        float& v = values[static_cast<std::size_t>(y) * width + x];
        v = std::max(v, value);
        min = glm::min(min, glm::ivec2(x, y));
        max = glm::max(max, glm::ivec2(x, y));
    }
};

// The mask grown by radius pixels: stamped at rings around each pixel, which rounds the corners.
Mask Dilate(const Mask& mask, float radius) {
    constexpr int kDirections = 16;
    Mask grown = mask;
    int reach = static_cast<int>(std::ceil(radius));
    grown.min = glm::max(mask.min - reach, glm::ivec2(0));
    grown.max = glm::min(mask.max + reach, glm::ivec2(mask.width - 1, mask.height - 1));
    // The half-size ring fills in between the letter and the outer ring. A radius of 10 stamps 16
    // copies at distance 10 and 16 at distance 5 over the original.
    for (float ring : {radius, radius * 0.5f}) {
        for (int d = 0; d < kDirections; ++d) {
            float angle = 6.2831853f * static_cast<float>(d) / kDirections;
            int dx = static_cast<int>(std::lround(std::cos(angle) * ring));
            int dy = static_cast<int>(std::lround(std::sin(angle) * ring));
            // Only where the shifted source lies inside the mask's box.
            int fromX = std::max(grown.min.x, mask.min.x + dx), toX = std::min(grown.max.x, mask.max.x + dx);
            int fromY = std::max(grown.min.y, mask.min.y + dy), toY = std::min(grown.max.y, mask.max.y + dy);
            for (int y = fromY; y <= toY; ++y) {
                float* out = &grown.values[static_cast<std::size_t>(y) * mask.width];
                // Offset by -dx so that in[x] reads column x - dx of the source row. The ranges
                // above keep that column and row inside the mask's box, and are empty for an empty
                // mask.
                const float* in = &mask.values[static_cast<std::size_t>(y - dy) * mask.width - dx];
                for (int x = fromX; x <= toX; ++x) out[x] = std::max(out[x], in[x]);
            }
        }
    }
    return grown;
}

// Font units from glyph i to the next, kerning included.
int AdvanceAfter(const stbtt_fontinfo& info, const std::vector<char32_t>& codepoints, std::size_t i) {
    // Serves both the measuring and the drawing loop in Paint; if the two counted differently, the
    // line would drift off its centre.
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(codepoints[i]), &advance, &bearing);
    if (i + 1 < codepoints.size())
        advance += stbtt_GetCodepointKernAdvance(&info, static_cast<int>(codepoints[i]),
                                                 static_cast<int>(codepoints[i + 1]));
    return advance;
}

// A drop moves the mask down: row y takes its coverage from row y - dropY, so a box of rows 10 to
// 30 dropped by 4 lands on 14 to 34, clipped to the image.
void Blend(Image& image, const Mask& mask, const glm::vec4& colour, int dropY = 0) {
    if (colour.a <= 0.0f) return;
    int top = std::max(0, mask.min.y + dropY), bottom = std::min(image.height() - 1, mask.max.y + dropY);
    int left = std::max(0, mask.min.x), right = std::min(image.width() - 1, mask.max.x);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) BlendOver(image, x, y, colour, mask.At(x, y - dropY));
    }
}

}  // namespace

WordPainter::WordPainter(const std::filesystem::path& fontFile) {
    int file = open(fontFile.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (file >= 0 && fstat(file, &info) == 0 && info.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, file, 0);
        if (mapped != MAP_FAILED) {
            font_ = static_cast<const unsigned char*>(mapped);
            fontSize_ = static_cast<std::size_t>(info.st_size);
        }
    }
    // The mapping outlasts the descriptor, so the file can be closed at once.
    if (file >= 0) close(file);
    if (!font_) Log::Warning("Font for the interface pictures not found: " + fontFile.string());
}

WordPainter::~WordPainter() {
    if (font_) munmap(const_cast<unsigned char*>(font_), fontSize_);
}

void WordPainter::Paint(Image& image, glm::vec2 centre, float maxWidth, std::string_view text,
                        std::string_view languageCode, float pixelHeight, const Style& style) const {
    if (!ready() || text.empty()) return;
    stbtt_fontinfo info;
    int offset = stbtt_GetFontOffsetForIndex(font_, FaceFor(languageCode));
    // The offset is negative when the file has no face of that number; nothing is drawn then.
    if (offset < 0 || !stbtt_InitFont(&info, font_, offset)) return;

    std::vector<char32_t> codepoints = DecodeUtf8(text);
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    float width = 0.0f;
    for (std::size_t i = 0; i < codepoints.size(); ++i) width += AdvanceAfter(info, codepoints, i) * scale;
    // Widths grow in step with the scale, so one correction is enough: a line of 500 pixels with
    // 400 allowed is scaled by 0.8, which lowers the letters by the same share.
    if (width > maxWidth && width > 0.0f) {
        scale *= maxWidth / width;
        width = maxWidth;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Descent is negative below the baseline. With ascent 800, descent -200 and scale 0.05 the
    // baseline lies 15 pixels under the centre, so the line reaches 25 pixels above and below it.
    float baseline = centre.y + (ascent + descent) * 0.5f * scale;

    Mask mask(image.width(), image.height());
    float pen = centre.x - width * 0.5f;
    std::vector<unsigned char> glyph;
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        int cp = static_cast<int>(codepoints[i]);
        // The glyph is rasterised with the pen's fraction, which keeps the spacing even: a pen at
        // 12.6 draws from column 12 with a shift of 0.6.
        float shift = pen - std::floor(pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&info, cp, scale, scale, shift, 0.0f, &x0, &y0, &x1, &y1);
        int w = x1 - x0, h = y1 - y0;
        // A space has an empty box and draws nothing, but the pen still advances below.
        if (w > 0 && h > 0) {
            glyph.assign(static_cast<std::size_t>(w) * h, 0);
            stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), w, h, w, scale, scale, shift, 0.0f, cp);
            int left = static_cast<int>(std::floor(pen)) + x0;
            // The baseline is rounded once to a whole row, so the letters line up and need no
            // vertical shift.
            int top = static_cast<int>(std::lround(baseline)) + y0;
            for (int gy = 0; gy < h; ++gy) {
                for (int gx = 0; gx < w; ++gx)
                    mask.Raise(left + gx, top + gy, glyph[static_cast<std::size_t>(gy) * w + gx] / 255.0f);
            }
        }
        pen += AdvanceAfter(info, codepoints, i) * scale;
    }

    // Without an outline the shadow is cast by the bare letters.
    Mask outline = style.outlineWidth > 0.0f ? Dilate(mask, style.outlineWidth) : mask;
    if (style.shadowDrop > 0.0f)
        Blend(image, outline, style.shadowColour, static_cast<int>(std::lround(style.shadowDrop)));
    if (style.outlineWidth > 0.0f) Blend(image, outline, style.outlineColour);
    Blend(image, mask, style.colour);
}

}  // namespace grue
