#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TransparencyGroup.h"

namespace grue {

class SceneObject;

// The play scene's screens, shown and hidden by the play status: the title over everything until
// the home screen opens, the home screen's panel and buttons, the option screen and its panels.
class PlaySceneUIManager : public Cloneable<PlaySceneUIManager> {
public:
    // The main interface; it takes touches only while the game is playable.
    Ref<Canvas> uiCanvas;
    // The home screen's panel; its transparency group hides it during a run.
    Ref<SceneObject> uiPanel;
    Ref<Button> skinButton;
    Ref<Button> photoButton;
    Ref<Button> optionButton;
    Ref<Button> leaderboardButton;
    Ref<Button> achievementButton;
    Ref<TransparencyGroup> titleCanvas;
    Ref<TransparencyGroup> optionCanvas;
    Ref<SceneObject> licensePanel;
    Ref<SceneObject> languagePanel;
    Ref<SceneObject> creditsPanel;

    void Start() override;
    void Update() override;

private:
    void UpdateHome();
    void UpdateOption();
    void SetHomePanelAlpha(float alpha);
};

}  // namespace grue
