#include <gtest/gtest.h>
#include <imgui.h>

#include "UITestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"

namespace grue {
namespace {

using UIDrawing = testing::UITestScene;

std::vector<ImDrawVert> Vertices(ImDrawData* data) {
    std::vector<ImDrawVert> all;
    for (int i = 0; i < data->CmdListsCount; ++i) {
        const auto& buffer = data->CmdLists[i]->VtxBuffer;
        all.insert(all.end(), buffer.begin(), buffer.end());
    }
    return all;
}

TEST_F(UIDrawing, TheAtlasHoldsTheTablesCharactersInEachLanguagesFace) {
    FontAtlasStats stats = ui_.BuildFontAtlas({"設定", "设置 ？M"});
    EXPECT_EQ(stats.faceCount, 3);
    EXPECT_GT(stats.width, 0);

    ImFont* japanese = nullptr;
    for (const char* language : {"JPN", "ENG", "CHS", "CHT"}) {
        ImFont* font = ui_.fonts().FontFor(language);
        ASSERT_NE(font, nullptr) << language;
        for (ImWchar c : {ImWchar(u'設'), ImWchar(u'设'), ImWchar(u'？'), ImWchar(u'7'), ImWchar(u'é')}) {
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << language << " " << c;
        }
        EXPECT_EQ(font->FindGlyphNoFallback(u'猫'), nullptr) << language;
        if (!japanese) japanese = font;
    }
    // English shares the Japanese face; each Chinese script has its own.
    EXPECT_EQ(ui_.fonts().FontFor("ENG"), japanese);
    EXPECT_NE(ui_.fonts().FontFor("CHS"), japanese);
    EXPECT_NE(ui_.fonts().FontFor("CHT"), ui_.fonts().FontFor("CHS"));

    // Texts follow the selected locale's face.
    Localization::SelectLocale("CHT");
    EXPECT_EQ(ui_.languageFont(), "CHT");
}

// Faces of the font collection, by the glyph forms they draw.
constexpr int kJapaneseFace = 0;
constexpr int kSimplifiedFace = 2;
constexpr int kTraditionalFace = 3;

TEST(UIFontFaces, APartialAtlasDrawsEveryLanguageWithItsOneFaceAndAFullOneGivesEachItsOwn) {
    struct Case {
        const char* language;
        int face;
    };
    const Case cases[] = {
        {"JPN", kJapaneseFace}, {"ENG", kJapaneseFace}, {"CHS", kSimplifiedFace}, {"CHT", kTraditionalFace}};
    const std::vector<std::string> texts{"設定", "设置"};
    for (const Case& only : cases) {
        UIFonts partial;
        EXPECT_EQ(partial.Build(texts, only.language).faceCount, 1) << only.language;
        EXPECT_TRUE(partial.partial());
        for (const Case& shown : cases) {
            ImFont* font = partial.FontFor(shown.language);
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->ConfigData->FontNo, only.face) << only.language << " atlas, " << shown.language;
            EXPECT_NE(font->FindGlyphNoFallback(u'设'), nullptr);
        }
    }
    UIFonts full;
    full.Build(texts);
    EXPECT_FALSE(full.partial());
    for (const Case& shown : cases) EXPECT_EQ(full.FontFor(shown.language)->ConfigData->FontNo, shown.face);
}

TEST_F(UIDrawing, PicturesLandAtTheirScreenPlaceWithTheirGroupsAlpha) {
    SceneObject* menu = Widget("Menu", 0, 0, 1080, 2340);
    auto* group = menu->AddComponent<TransparencyGroup>();
    group->alpha = 0.5f;
    SceneObject* swatch = Widget("Swatch", 100, 200, 300, 50, menu);
    swatch->AddComponent<Picture>()->color = {1.0f, 0.0f, 0.0f, 1.0f};

    auto vertices = Vertices(ui_.BuildDrawData({1080, 2340}));
    ASSERT_EQ(vertices.size(), 4u);
    // ImGui counts rows from the top of the screen.
    ImVec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const auto& v : vertices) {
        lo = ImVec2(std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y));
        hi = ImVec2(std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y));
        EXPECT_EQ(v.col, IM_COL32(255, 0, 0, 128));
    }
    EXPECT_EQ(lo.x, 100.0f);
    EXPECT_EQ(hi.x, 400.0f);
    EXPECT_EQ(lo.y, 2340.0f - 250.0f);
    EXPECT_EQ(hi.y, 2340.0f - 200.0f);

    auto* label = Widget("Label", 100, 300, 600, 100, menu)->AddComponent<Text>();
    label->SetText("Score 12");
    EXPECT_GT(Vertices(ui_.BuildDrawData({1080, 2340})).size(), 4u);

    group->alpha = 0.0f;  // nothing of a hidden menu is drawn
    EXPECT_TRUE(Vertices(ui_.BuildDrawData({1080, 2340})).empty());
}

}  // namespace
}  // namespace grue
