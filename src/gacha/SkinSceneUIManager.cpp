/*
 * Builds a carousel for each kind and keeps the gallery's texts in step with the selection. A
 * carousel move reaches OnSelectionChanged, which writes the choice to PlayerStatus and has
 * SkinCamera aim again; Update then reads PlayerStatus each frame and refreshes the texts. The
 * shared skinOffset decides which view appears: negative means an owned Grue, zero or more counts
 * into the locked special ones. Statistics and the locked count are taken once in Start, so later
 * changes to them do not show.
 */
#include "gacha/SkinSceneUIManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gacha/SkinCamera.h"
#include "gacha/SkinKinds.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerModel.h"
#include "state/PlayerStatus.h"

namespace grue {

SkinSceneUIManager* SkinSceneUIManager::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { SkinSceneUIManager::Instance = nullptr; });

using PS = PlayerStatus;

constexpr GrueType kKinds[] = {GrueType::Normal, GrueType::Season, GrueType::Special};

const PlayerModel* ModelOf(const SceneObject* skin) {
    return skin ? skin->GetComponent<PlayerModel>() : nullptr;
}

std::string UnknownDistance() {
    return std::string(SkinSceneUIManager::kUnknown) + "M";
}

}  // namespace

void SkinSceneUIManager::Awake() {
    Instance = this;
}

void SkinSceneUIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The offset is reset first so that the gallery opens on an owned Grue. grueDataList follows the
// order of playerSkins, because ShowOwned looks it up by the current skin's index in that list.
// currentSkinGrueType must be set before the carousels are added, since AddScrollView uses it to
// decide which one stays active.
void SkinSceneUIManager::Start() {
    canvasGroup = lockedImage->GetComponent<TransparencyGroup>();
    PS::skinOffset = -1;
    grueDataList.clear();
    for (std::size_t i = 0; i < PS::playerSkins.size(); ++i) {
        int index = static_cast<int>(i);
        grueDataList.push_back({PS::GetSkinDeathCount(index), PS::playerSkins[i].maxDistance});
    }
    lockedSpecialGrueCount = PS::GetLockedSpecialGrueCount();
    currentSkinGrueType = SkinCamera::CurrentSkinKind();
    for (GrueType type : kKinds) AddScrollView(type);
    UpdateNumberText();
}

void SkinSceneUIManager::AddScrollView(GrueType type) {
    SceneObject* object = Engine::Current().Instantiate(*scrollViewTemplate, gameObject());
    auto* carousel = object->GetComponent<Carousel>();
    scrollViews.push_back({carousel, type});
    carousel->onSelectionChanged.AddListener(this, &SkinSceneUIManager::OnSelectionChanged);
    std::vector<SkinCarouselItem> items = ItemsOf(type);
    // The callback borrows the local items vector, so it must not be kept or called after this
    // function returns.
    carousel->Fill(static_cast<int>(items.size()), [&items](SceneObject& cell, int i) {
        if (auto* face = cell.GetComponent<SkinCell>()) face->Show(items[i]);
    });
    if (type == currentSkinGrueType) {
        carousel->SelectCell(SelectedCellOf(type));
    } else {
        object->SetActive(false);
    }
}

// A special Grue counts as locked by position: with 5 templates and 2 owned, cells 2, 3 and 4 are
// locked. This relies on the owned ones leading the template list.
std::vector<SkinCarouselItem> SkinSceneUIManager::ItemsOf(GrueType type) {
    std::vector<SkinCarouselItem> items;
    if (type == GrueType::Special) {
        const auto& specials = TemplatesOf(type);
        int owned = PS::GetSpecialSkinCount();
        for (int i = 0; i < static_cast<int>(specials.size()); ++i)
            items.push_back({specials[i]->name(), i, i >= owned});
        return items;
    }
    // The owned list holds the normal Grues first, then the season Grues.
    int first = type == GrueType::Season ? PS::GetNormalSkinCount() : 0;
    int count = OwnedCountOf(type);
    // With 4 normal Grues owned, season cell 1 reads playerSkins entry 5 but keeps index 1, its
    // place within the kind.
    for (int i = 0; i < count; ++i)
        items.push_back({std::string(ToString(PS::playerSkins.at(first + i).skin)), i, false});
    return items;
}

int SkinSceneUIManager::SelectedCellOf(GrueType type) {
    switch (type) {
        case GrueType::Normal:
            return PS::GetCurrentSkinIndex();
        case GrueType::Season:
            return PS::GetCurrentSeasonSkinIndex();
        case GrueType::Special:
            return PS::GetCurrentSpecialSkinIndexWithOffset();
    }
    return -1;
}

void SkinSceneUIManager::UpdateNumberText() {
    numberText->SetText(std::to_string(OwnedCountOf(currentSkinGrueType)) + "/" +
                        std::to_string(TemplatesOf(currentSkinGrueType).size()));
}

// Turns a cell index into an index in the owned list. With 4 normal, 2 season and 1 special Grue
// owned, special cell 0 becomes 6, below the size of 7, and is chosen and saved; cell 2 becomes 8,
// giving skinOffset 1, the second locked Grue. The camera is updated last because its line is
// computed from these values.
void SkinSceneUIManager::OnSelectionChanged(int index) {
    if (currentSkinGrueType == GrueType::Special)
        index += PS::GetNormalSkinCount() + PS::GetSeasonSkinCount();
    if (currentSkinGrueType == GrueType::Season) index += PS::GetNormalSkinCount();
    int owned = static_cast<int>(PS::playerSkins.size());
    if (index < owned) {
        PS::currentSkin = PS::playerSkins[index].skin;
        PS::skinOffset = -1;
        PS::Save();
    } else if (currentSkinGrueType == GrueType::Season) {
        return;
    } else if (currentSkinGrueType == GrueType::Special) {
        // A locked Grue is looked at, not chosen: the skin to play with stays.
        PS::skinOffset = index - owned;
    }
    if (SkinCamera::Instance) SkinCamera::Instance->UpdateIndexAndNewPos();
}

// The kind is stored before any cell is selected, so that a selection notice raised by SelectCell
// is read against the new kind and gets the right index shift.
void SkinSceneUIManager::UpdateCurrentGrueType(GrueType type) {
    currentSkinGrueType = type;
    for (ScrollViewData& view : scrollViews) {
        if (!view.scrollView) continue;
        bool shown = view.grueType == type;
        view.scrollView->gameObject()->SetActive(shown);
        if (shown) view.scrollView->SelectCell(0);
    }
    UpdateNumberText();
}

void SkinSceneUIManager::Update() {
    if (PS::playStatus != PlayStatus::Skin) return;
    if (PS::skinOffset < 0) {
        ShowOwned();
    } else {
        ShowLocked();
    }
}

void SkinSceneUIManager::ShowOwned() {
    int index = PS::GetCurrentSkinIndex();
    bool seasonTabEmpty = currentSkinGrueType == GrueType::Season && PS::GetSeasonSkinCount() == 0;
    // A current skin the player does not own (an old or hand-edited save) has no statistics to
    // show: it reads as unknown rather than failing every frame.
    bool known = !seasonTabEmpty && index >= 0 && index < static_cast<int>(grueDataList.size());
    if (known) {
        deathCountText->SetText(std::to_string(grueDataList[index].totalDeathCount));
        maxDistanceText->SetText(std::to_string(grueDataList[index].maxDistance) + "M");
    } else {
        deathCountText->SetText(kUnknown);
        maxDistanceText->SetText(UnknownDistance());
    }
    // A fade still running could raise the alpha again after it is zeroed. The zero also matters
    // for the next locked Grue: FadeInLockedImage ends at once if it finds the alpha at 1.
    if (lockedImage->activeSelf()) StopCoroutine(lockFade_);
    lockedImage->SetActive(false);
    canvasGroup->alpha = 0.0f;
    ShowName(known ? ModelOf(PS::GetCurrentSkinObject()) : nullptr);
}

// The locked Grues are the last lockedSpecialGrueCount templates: with 5 specials, 3 of them
// locked, and skinOffset 1, position is 3. An out-of-range position leaves the model null, which
// gives an empty name and an unknown price.
void SkinSceneUIManager::ShowLocked() {
    const auto& specials = TemplatesOf(GrueType::Special);
    int position = static_cast<int>(specials.size()) + PS::skinOffset - lockedSpecialGrueCount;
    const PlayerModel* model = position >= 0 && position < static_cast<int>(specials.size())
                                   ? ModelOf(specials[position].get())
                                   : nullptr;
    deathCountText->SetText(kUnknown);
    maxDistanceText->SetText(UnknownDistance());
    // This runs every frame, so the inactive check lets the fade start once per showing instead of
    // restarting each time.
    if (!lockedImage->activeSelf()) {
        lockedImage->SetActive(true);
        lockFade_ = StartCoroutine(FadeInLockedImage());
    }
    lockedProgressText->SetText(std::to_string(PS::grueCoins) + "/" +
                                (model ? std::to_string(model->unlockGrueCoins) : std::string(kUnknown)));
    ShowName(model);
}

void SkinSceneUIManager::ShowName(const PlayerModel* model) {
    std::string name = model ? LocalizationUtil::GetLocalizationString(model->name) : std::string();
    nameText->SetText(name);
    nameTextShadow->SetText(std::move(name));
}

// The first pass sets alpha to 0, as t grows only afterwards; with a fade time of 0.5, 0.1 seconds
// later it is 0.2. A time of zero or less shows the lock at once.
Routine SkinSceneUIManager::FadeInLockedImage() {
    float t = 0.0f;
    while (canvasGroup && canvasGroup->alpha < 1.0f) {
        canvasGroup->alpha =
            lockedImageFadeInTime > 0.0f ? std::clamp(t / lockedImageFadeInTime, 0.0f, 1.0f) : 1.0f;
        t += Engine::Current().clock().deltaTime();
        co_await Wait::Frame();
    }
}

}  // namespace grue
