/*
 * Switches the gallery to one kind when its tab is clicked: the selection in PlayerStatus changes
 * first, then the camera, then the carousels and count.
 */
#include "gacha/SkinTypeButton.h"

#include "gacha/SkinCamera.h"
#include "gacha/SkinKinds.h"
#include "gacha/SkinSceneUIManager.h"
#include "platform/core/SceneObject.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

using PS = PlayerStatus;

}  // namespace

void SkinTypeButton::Start() {
    button = gameObject()->GetComponent<Button>();
    if (SkinCamera::CurrentSkinKind() == type) ShowSprite(true);
}

// Reading the camera's kind each frame lets a tab drop its selected look when another is clicked.
void SkinTypeButton::Update() {
    ShowSprite(SkinCamera::Instance && SkinCamera::Instance->grueType == type);
}

void SkinTypeButton::OnClick() {
    // With no special Grue owned the tab opens on the first locked one.
    PS::skinOffset = type == GrueType::Special && PS::GetSpecialSkinCount() == 0 ? 0 : -1;
    // Only the first owned Grue is considered; with none owned, the current skin stays.
    for (const auto& skin : TemplatesOf(type)) {
        if (!PS::IsOwned(*skin)) continue;
        if (auto code = TryParse<PlayerSkin>(skin->name())) {
            PS::currentSkin = *code;
            PS::Save();
        }
        break;
    }
    // The camera derives its line from currentSkin and skinOffset, so both must already be set.
    if (SkinCamera* camera = SkinCamera::Instance) {
        camera->grueType = type;
        camera->UpdateIndexAndNewPos();
    }
    if (SkinSceneUIManager* screen = SkinSceneUIManager::Instance) screen->UpdateCurrentGrueType(type);
}

void SkinTypeButton::ShowSprite(bool selected) {
    if (!button || !button->image) return;
    button->image->sprite = selected ? selectedImage : normalImage;
}

}  // namespace grue
