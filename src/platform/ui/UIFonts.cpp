/*
 * Builds an ImGui font atlas with just the glyphs the given texts use, plus the default Latin
 * ranges, and picks a font by language. Build gathers the ranges, loads the font file, adds one
 * face or three and rasterises them; FontFor then hands out the results. BuildInBackground runs
 * the same steps on another thread, in a new object that reaches the caller through the future.
 */
#include "platform/ui/UIFonts.h"

#include <chrono>
#include <fstream>

#include "platform/core/Log.h"

namespace grue {
namespace {

// Faces of the font collection.
constexpr int kJapaneseFace = 0;
constexpr int kSimplifiedFace = 2;
constexpr int kTraditionalFace = 3;

std::vector<char> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    // The error is checked before the buffer is sized: a failed file_size returns the largest
    // possible number.
    if (error || !in) return {};
    std::vector<char> bytes(size);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

int FaceOf(std::string_view languageCode) {
    if (languageCode == "CHS") return kSimplifiedFace;
    if (languageCode == "CHT") return kTraditionalFace;
    return kJapaneseFace;
}

int CountGlyphs(const ImVector<ImWchar>& ranges) {
    int count = 0;
    // Ranges are inclusive first and last pairs ended by a zero: {32, 126, 0} counts 126 - 32 + 1
    // = 95.
    for (int i = 0; i + 1 < ranges.Size && ranges[i] != 0; i += 2) count += ranges[i + 1] - ranges[i] + 1;
    return count;
}

}  // namespace

FontAtlasStats UIFonts::Build(const std::vector<std::string>& texts, std::string_view onlyLanguage,
                              const std::filesystem::path& fontFile) {
    auto start = std::chrono::steady_clock::now();
    // Clearing destroys the atlas's fonts, so the three pointers into it are reset along with it.
    atlas_.Clear();
    japanese_ = simplified_ = traditional_ = nullptr;
    partial_ = false;

    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas_.GetGlyphRangesDefault());  // digits, Basic Latin, Latin-1
    for (const auto& text : texts) builder.AddText(text.c_str(), text.c_str() + text.size());
    ranges_.clear();
    // ImGui keeps a pointer to the ranges instead of a copy, so they live in a member.
    builder.BuildRanges(&ranges_);

    // The file's bytes are kept between builds and read again only for another path or after a
    // read that gave nothing.
    if (fontData_.empty() || fontFile != fontPath_) {
        fontData_ = ReadFile(fontFile);
        fontPath_ = fontFile;
    }
    FontAtlasStats stats;
    if (fontData_.empty()) {
        Log::Warning("UI font not found: " + fontFile.string());
        ImFont* latin = atlas_.AddFontDefault();
        japanese_ = simplified_ = traditional_ = latin;
        stats.faceCount = 1;
    } else {
        auto addFace = [&](int face) {
            ImFontConfig config;
            config.FontNo = face;
            // All faces read the same fontData_ buffer, which this object owns; an atlas that
            // owned it would free it once per face.
            config.FontDataOwnedByAtlas = false;
            // Large glyphs scaled down look sharp enough without sideways oversampling, which
            // would triple the atlas.
            config.OversampleH = 1;
            config.OversampleV = 1;
            return atlas_.AddFontFromMemoryTTF(fontData_.data(), static_cast<int>(fontData_.size()),
                                               kPixelSize, &config, ranges_.Data);
        };
        if (onlyLanguage.empty()) {
            japanese_ = addFace(kJapaneseFace);
            simplified_ = addFace(kSimplifiedFace);
            traditional_ = addFace(kTraditionalFace);
            stats.faceCount = 3;
        } else {
            // The other languages draw with this face until the full atlas comes.
            japanese_ = simplified_ = traditional_ = addFace(FaceOf(onlyLanguage));
            partial_ = true;
            stats.faceCount = 1;
        }
    }
    built_ = atlas_.Build();
    stats.glyphsPerFace = CountGlyphs(ranges_);
    stats.width = atlas_.TexWidth;
    stats.height = atlas_.TexHeight;
    stats.buildMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

void UIFonts::PrepareTexture() {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The pixels are not needed here: the call makes the atlas convert and keep its RGBA copy, so
    // a later request finds it ready.
    atlas_.GetTexDataAsRGBA32(&pixels, &width, &height);
}

std::future<std::unique_ptr<UIFonts>> UIFonts::BuildInBackground(std::vector<std::string> texts,
                                                                 std::string onlyLanguage) {
    // The texts and the language are moved into the task, so it refers to nothing of the caller's
    // while it runs.
    return std::async(std::launch::async, [texts = std::move(texts), onlyLanguage = std::move(onlyLanguage)] {
        auto fonts = std::make_unique<UIFonts>();
        fonts->Build(texts, onlyLanguage);
        fonts->PrepareTexture();
        return fonts;
    });
}

ImFont* UIFonts::FontFor(std::string_view languageCode) const {
    // With a null font, UIDrawer falls back to ImGui's current one.
    if (!built_) return nullptr;
    switch (FaceOf(languageCode)) {
        case kSimplifiedFace:
            return simplified_;
        case kTraditionalFace:
            return traditional_;
        default:
            return japanese_;
    }
}

}  // namespace grue
