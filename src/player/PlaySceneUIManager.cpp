#include "player/PlaySceneUIManager.h"

#include "platform/core/SceneObject.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

SceneObject* ObjectOf(const Ref<SceneObject>& object) {
    return object.get();
}

template <class T>
SceneObject* ObjectOf(const Ref<T>& component) {
    T* c = component.get();
    return c ? c->gameObject() : nullptr;
}

// Screens that no longer exist are skipped.
template <class T>
void SetShown(const Ref<T>& target, bool shown) {
    SceneObject* object = ObjectOf(target);
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

bool HasPhotos() {
    return !PlayerStatus::screenShotDatas.empty();
}

}  // namespace

void PlaySceneUIManager::Start() {
    if (!HasPhotos()) SetShown(photoButton, false);
    SetShown(optionCanvas, false);
}

void PlaySceneUIManager::Update() {
    switch (PlayerStatus::playStatus) {
        case PlayStatus::Home:
            UpdateHome();
            break;
        case PlayStatus::Playing:
            SetHomePanelAlpha(0.0f);
            break;
        case PlayStatus::Option:
            UpdateOption();
            break;
        case PlayStatus::License:
            SetShown(licensePanel, true);
            break;
        case PlayStatus::Language:
            SetShown(languagePanel, true);
            break;
        case PlayStatus::Credits:
            SetShown(creditsPanel, true);
            break;
        default:
            break;
    }
    if (Canvas* canvas = uiCanvas.get()) canvas->pointerInputEnabled = PlayerStatus::playable;
}

void PlaySceneUIManager::UpdateHome() {
    SetShown(titleCanvas, false);
    for (const Ref<Button>* button : {&skinButton, &optionButton, &leaderboardButton, &achievementButton})
        SetShown(*button, true);
    if (HasPhotos()) SetShown(photoButton, true);
    SetShown(optionCanvas, false);
    SetHomePanelAlpha(1.0f);
}

void PlaySceneUIManager::UpdateOption() {
    for (const Ref<Button>* button :
         {&skinButton, &photoButton, &optionButton, &leaderboardButton, &achievementButton})
        SetShown(*button, false);
    if (SceneObject* options = ObjectOf(optionCanvas); options && !options->activeSelf()) {
        options->SetActive(true);
        optionCanvas->alpha = 1.0f;
    }
    for (const Ref<SceneObject>* panel : {&licensePanel, &languagePanel, &creditsPanel})
        SetShown(*panel, false);
}

void PlaySceneUIManager::SetHomePanelAlpha(float alpha) {
    SceneObject* panel = uiPanel.get();
    if (auto* group = panel ? panel->GetComponent<TransparencyGroup>() : nullptr) group->alpha = alpha;
}

}  // namespace grue
