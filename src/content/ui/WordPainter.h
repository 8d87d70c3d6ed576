#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <string_view>

#include "platform/render/Image.h"

namespace grue {

// Paints words into generated pictures (a logo, the words on a button picture) in the bold face
// of the CJK font, each language in its own glyph forms like the interface's texts. Without the
// font file it paints nothing and says so once.
class WordPainter {
public:
    static constexpr const char* kBoldFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    // How the words stand out from what lies under them.
    struct Style {
        glm::vec4 colour{1.0f};
        glm::vec4 outlineColour{0.0f};
        float outlineWidth = 0.0f;  // pixels
        glm::vec4 shadowColour{0.0f};
        float shadowDrop = 0.0f;  // pixels below the words
    };

    explicit WordPainter(const std::filesystem::path& fontFile = kBoldFontFile);
    ~WordPainter();
    WordPainter(const WordPainter&) = delete;
    WordPainter& operator=(const WordPainter&) = delete;

    bool ready() const { return font_ != nullptr; }

    // One line centred on centre (picture pixels, y down), glyphs pixelHeight tall, made smaller
    // if need be so that it fits maxWidth. languageCode picks the glyph forms: "CHS", "CHT", or the
    // Japanese forms for the others.
    void Paint(Image& image, glm::vec2 centre, float maxWidth, std::string_view text,
               std::string_view languageCode, float pixelHeight, const Style& style) const;

private:
    // The collection is mapped, not read: the few glyphs painted touch a small part of its 20 MB.
    const unsigned char* font_ = nullptr;
    std::size_t fontSize_ = 0;
};

}  // namespace grue
