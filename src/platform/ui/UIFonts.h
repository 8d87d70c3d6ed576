#pragma once

#include <imgui.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

struct FontAtlasStats {
    int glyphsPerFace = 0;
    int faceCount = 0;
    int width = 0;
    int height = 0;
    double buildMilliseconds = 0.0;
};

// The interface's fonts: one atlas with a face of the CJK font per writing system, so each
// language gets its own glyph forms (Japanese for JPN and ENG, Simplified Chinese for CHS,
// Traditional for CHT). The atlas holds only the characters the game can show: those of the texts
// it is built from, plus digits and the Latin set. Every face holds all of them, so any face can
// draw any language's texts, only with another script's glyph forms; that lets start-up build
// the one face its language needs (a third of the work) and the full atlas later.
class UIFonts {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    // Glyphs are rasterised at this size and scaled to each text's size when drawn.
    static constexpr float kPixelSize = 48.0f;

    UIFonts() = default;
    UIFonts(const UIFonts&) = delete;
    UIFonts& operator=(const UIFonts&) = delete;

    // Rebuilds the atlas with every language's face, or with only the face of `onlyLanguage`
    // when one is given. Without the font file the atlas holds the built-in Latin font alone
    // (a warning is logged).
    FontAtlasStats Build(const std::vector<std::string>& texts, std::string_view onlyLanguage = {},
                         const std::filesystem::path& fontFile = kFontFile);
    bool built() const { return built_; }
    // Built with one face only: a full atlas is still to come.
    bool partial() const { return partial_; }
    // Makes the RGBA copy of the atlas that the GL backend uploads, so that the first drawing
    // does not (it is tens of megabytes for the CJK faces). For atlases built off the main thread.
    void PrepareTexture();
    // Builds an atlas (as Build) and its RGBA copy on a worker.
    static std::future<std::unique_ptr<UIFonts>> BuildInBackground(std::vector<std::string> texts,
                                                                   std::string onlyLanguage = {});

    // The face for a language code ("JPN", "ENG", "CHS", "CHT"); the Japanese face for any other.
    // A partial atlas answers with its one face. Null before the atlas is built.
    ImFont* FontFor(std::string_view languageCode) const;
    ImFontAtlas& atlas() { return atlas_; }

private:
    ImFontAtlas atlas_;
    std::filesystem::path fontPath_;
    std::vector<char> fontData_;  // the atlas reads the faces from here
    ImVector<ImWchar> ranges_;    // must outlive the atlas's faces
    ImFont* japanese_ = nullptr;
    ImFont* simplified_ = nullptr;
    ImFont* traditional_ = nullptr;
    bool built_ = false;
    bool partial_ = false;
};

}  // namespace grue
