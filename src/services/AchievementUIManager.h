#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Notice.h"

namespace grue {

class SceneObject;
class Text;

// The in-game achievements screen that the desktop game services open: every achievement with
// its title and text in the selected language, a tick once unlocked and its progress; a hidden
// one shows "？？？" until it is revealed. The list is shown a page of rows at a time and is
// filled afresh from what the platform knows every time the screen opens or turns a page.
class AchievementUIManager : public Cloneable<AchievementUIManager> {
public:
    struct Row {
        Ref<SceneObject> row;
        Ref<Text> title;
        Ref<Text> text;
        Ref<Text> progress;
        Ref<SceneObject> tick;
    };

    Ref<SceneObject> panel;  // the screen itself, hidden while closed
    std::vector<Row> rows;   // one page
    Ref<Text> pageText;      // "1 / 2"

    void Open();
    void Close();
    void NextPage();

    // The whole percentage reached, never rounded up to a completion that has not happened.
    static std::string ProgressText(double percent);

    void Awake() override;
    void OnDestroy() override;

private:
    void Fill();
    int PageCount() const;

    int page_ = 0;
    Notice<>::Id subscription_ = 0;
};

}  // namespace grue
