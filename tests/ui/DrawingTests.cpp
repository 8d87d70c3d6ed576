#include <gtest/gtest.h>
#include <imgui.h>

#include "UITestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIDissolve.h"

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

    // A clear picture over the whole menu (a tap area) adds nothing to draw.
    Widget("TapArea", 0, 0, 1080, 2340, menu)->AddComponent<Picture>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    EXPECT_EQ(Vertices(ui_.BuildDrawData({1080, 2340})).size(), 4u);

    auto* label = Widget("Label", 100, 300, 600, 100, menu)->AddComponent<Text>();
    label->SetText("Score 12");
    EXPECT_GT(Vertices(ui_.BuildDrawData({1080, 2340})).size(), 4u);

    group->alpha = 0.0f;  // nothing of a hidden menu is drawn
    EXPECT_TRUE(Vertices(ui_.BuildDrawData({1080, 2340})).empty());
}

// A dissolving widget and its children are drawn once per cell still shown, clipped to that cell:
// whole before it starts, crumbling as its progress passes the cells' thresholds, gone at the end.
TEST_F(UIDrawing, ADissolveDrawsOnlyTheCellsNotYetPassed) {
    SceneObject* button = Widget("Button", 100, 200, 400, 100);
    button->AddComponent<Picture>();
    Widget("Label", 0, 0, 400, 100, button)->AddComponent<Picture>();
    auto* dissolve = button->AddComponent<UIDissolve>();
    dissolve->columns = 4;
    dissolve->rows = 2;
    dissolve->duration = 1.0f;
    // Quads drawn, and the clip rectangles they were drawn under.
    std::vector<ImVec4> clips;
    auto pieces = [&] {
        clips.clear();
        ImDrawData* data = ui_.BuildDrawData({1080, 2340});
        for (int i = 0; i < data->CmdListsCount; ++i) {
            for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) {
                if (cmd.ElemCount > 0) clips.push_back(cmd.ClipRect);
            }
        }
        return Vertices(data).size() / 4;
    };
    EXPECT_EQ(pieces(), 2u);  // not started: each picture once

    dissolve->Play();
    std::vector<float> thresholds;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) thresholds.push_back(dissolve->Threshold(column, row));
    }
    EXPECT_GT(*std::max_element(thresholds.begin(), thresholds.end()) -
                  *std::min_element(thresholds.begin(), thresholds.end()),
              0.2f)
        << "the cells crumble at scattered times";
    std::size_t before = 16;
    for (int frame = 0; frame < 70; ++frame) {
        engine_.Step();
        float p = dissolve->progress();
        std::size_t drawn = pieces();
        if (p <= 0.0f) continue;
        std::size_t shown = 0;
        for (float t : thresholds) shown += t > p ? 1u : 0u;
        ASSERT_EQ(drawn, 2 * shown) << "at progress " << p;
        ASSERT_LE(drawn, before);
        before = drawn;
        for (const ImVec4& clip : clips) {
            // ImGui counts rows from the top; every piece lies in one cell of the button.
            EXPECT_GE(clip.x, 100.0f);
            EXPECT_LE(clip.z, 500.0f);
            EXPECT_NEAR(clip.z - clip.x, 100.0f, 0.01f);
            EXPECT_NEAR(clip.w - clip.y, 50.0f, 0.01f);
        }
    }
    EXPECT_EQ(dissolve->progress(), 1.0f);
    EXPECT_EQ(pieces(), 0u);
}

}  // namespace
}  // namespace grue
