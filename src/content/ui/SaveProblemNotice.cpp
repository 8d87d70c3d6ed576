#include "content/ui/SaveProblemNotice.h"

#include "content/ui/UIWidgets.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/ResilientStore.h"
#include "platform/ui/Text.h"

namespace grue {
namespace {

// Above the title and the loader's screens, so the line is never hidden.
constexpr int kSortOrder = 90;
constexpr glm::vec2 kSize{1000.0f, 150.0f};
constexpr float kFontSize = 40.0f;

// Problems the player has been told of; the play scene reloads at every restart, the count stays.
int toldProblems = 0;
const GlobalReset resetTold([] { toldProblems = 0; });

}  // namespace

void SaveProblemNotice::Update() {
    const ResilientStore& store = Engine::Current().resilientStore();
    if (store.problemCount() > toldProblems && store.writeProblem()) {
        toldProblems = store.problemCount();
        text->SetText(LocalizationUtil::GetLocalizationString("save_problem") + "\n" + *store.writeProblem());
        text->gameObject()->SetActive(true);
        shownFor_ = 0.0f;
        return;
    }
    if (!text->gameObject()->activeSelf()) return;
    shownFor_ += Engine::Current().clock().deltaTime();
    if (shownFor_ >= showSec) text->gameObject()->SetActive(false);
}

std::shared_ptr<SceneObject> BuildSaveProblemNotice() {
    using namespace UIWidgets;
    auto canvas = MakeCanvas("SaveProblemCanvas", kSortOrder);
    SceneObject* line = AddWidget(*canvas, "SaveProblemText", {0.5f, 0.0f}, {0.0f, 60.0f}, kSize, {0.5f, 0.0f});
    auto* notice = canvas->AddComponent<SaveProblemNotice>();
    notice->text = AddText(*line, kFontSize, UIPalette::kWhite);
    notice->text->wrap = true;
    line->SetActive(false);
    return canvas;
}

}  // namespace grue
