#include "content/ui/SaveProblemNotice.h"

#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/ResilientStore.h"
#include "platform/ui/Text.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// Above the title and the loader's screens, so the line is never hidden.
constexpr int kSortOrder = 90;
// Below the top row of buttons and the distance, clear of the Grue.
constexpr glm::vec2 kPosition{0.0f, -330.0f};
constexpr glm::vec2 kSize{1000.0f, 170.0f};
constexpr float kFontSize = 40.0f;
constexpr float kPanelRadius = 24.0f;

// Problems the player has been told of; the play scene reloads at every restart, the count stays.
int toldProblems = 0;
const GlobalReset resetTold([] { toldProblems = 0; });

}  // namespace

void SaveProblemNotice::Update() {
    const ResilientStore& store = Engine::Current().resilientStore();
    if (store.problemCount() > toldProblems && store.writeProblem()) {
        toldProblems = store.problemCount();
        text->SetText(LocalizationUtil::GetLocalizationString("save_problem") + "\n" + *store.writeProblem());
        panel->SetActive(true);
        shownFor_ = 0.0f;
        return;
    }
    if (!panel->activeSelf() || !PlayerStatus::playable) return;
    shownFor_ += Engine::Current().clock().deltaTime();
    if (shownFor_ >= showSec) panel->SetActive(false);
}

std::shared_ptr<SceneObject> BuildSaveProblemNotice() {
    using namespace UIWidgets;
    auto canvas = MakeCanvas("SaveProblemCanvas", kSortOrder);
    auto* notice = canvas->AddComponent<SaveProblemNotice>();
    notice->panel = AddWidget(*canvas, "SaveProblemNotice", {0.5f, 1.0f}, kPosition, kSize);
    AddPicture(*notice->panel, UISprites::PanelSprite(UIPalette::kDim, kSize, kPanelRadius));
    SceneObject* line = AddFill(*notice->panel, "SaveProblemText", 16.0f);
    notice->text = AddText(*line, kFontSize, UIPalette::kWhite);
    notice->text->wrap = true;
    notice->panel->SetActive(false);
    return canvas;
}

}  // namespace grue
