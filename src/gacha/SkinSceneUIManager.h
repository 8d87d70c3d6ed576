#pragma once

#include <memory>
#include <vector>

#include "gacha/SkinCell.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "state/GameEnums.h"

namespace grue {

class PlayerModel;
class SceneObject;

// The gallery's words and carousels: one carousel per kind under the rows of Grues, the chosen
// Grue's name, deaths and best distance, the count of the kind's Grues owned, and the lock with
// the Grue coin progress over a special Grue not yet unlocked. Moving a carousel chooses the
// Grue to play with next.
class SkinSceneUIManager : public Cloneable<SkinSceneUIManager> {
public:
    struct GrueData {
        int totalDeathCount = 0;
        int maxDistance = 0;
    };
    struct ScrollViewData {
        Ref<Carousel> scrollView;
        GrueType grueType = GrueType::Normal;
    };

    // Shown for what the gallery cannot tell: the full-width question mark of the screen's font.
    static constexpr const char* kUnknown = "\xEF\xBC\x9F";

    Ref<Text> deathCountText;
    Ref<Text> maxDistanceText;
    Ref<Text> nameText;
    Ref<Text> nameTextShadow;
    Ref<Text> numberText;
    Ref<SceneObject> lockedImage;
    Ref<Text> lockedProgressText;
    float lockedImageFadeInTime = 0.0f;  // setting
    Ref<TransparencyGroup> canvasGroup;
    std::vector<GrueData> grueDataList;
    std::vector<ScrollViewData> scrollViews;
    std::shared_ptr<SceneObject> scrollViewTemplate;  // setting: one carousel of SkinCell cells
    int lockedSpecialGrueCount = 0;
    GrueType currentSkinGrueType = GrueType::Normal;

    static SkinSceneUIManager* Instance;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void OnSelectionChanged(int index);
    void UpdateCurrentGrueType(GrueType type);
    void UpdateNumberText();

private:
    void AddScrollView(GrueType type);
    static std::vector<SkinCarouselItem> ItemsOf(GrueType type);
    static int SelectedCellOf(GrueType type);
    void ShowOwned();
    void ShowLocked();
    void ShowName(const PlayerModel* model);
    Routine FadeInLockedImage();

    RoutineId lockFade_ = 0;
};

}  // namespace grue
