/*
 * Fills a scrolling album with the death screenshots found on disk and opens the tapped one full
 * screen. Start sorts the paths into pngFiles, whose order gives each cell its index, and
 * FillAlbum has SetUpCell write the texts from the screenshot's record and ask the PictureLoader
 * for the picture. Answers may come at once or frames later, so callbacks hold Refs and check them
 * again. A file that fails to decode comes back through DropPicture, which shortens the list and
 * refills the album.
 */
#include "state/PhotoSceneUIManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "state/GameEnums.h"
#include "state/PhotoCell.h"
#include "state/ScreenShot.h"

namespace grue {
namespace {

struct CauseLabel {
    CauseOfDeath cause;
    const char* code;
};
constexpr std::array<CauseLabel, 7> kCauseLabels{{
    {CauseOfDeath::Bombed, "pho_txt_death3"},
    {CauseOfDeath::Flattened, "pho_txt_death1"},
    {CauseOfDeath::Drowned, "pho_txt_death2"},
    {CauseOfDeath::Lava, "pho_txt_death6"},
    {CauseOfDeath::Accident, "pho_txt_death5"},
    {CauseOfDeath::FallenDown, "pho_txt_death4"},
    {CauseOfDeath::RedavIvo, "pho_txt_death7"},
}};

// Maps a stored cause name to its text key, so "Drowned" gives "pho_txt_death2". A cause with no
// row in the table, such as Alive, gives an empty string, which SetUpCell shows as a blank text
// instead of looking it up.
std::string CauseOfDeathCode(const std::string& causeName) {
    auto cause = TryParse<CauseOfDeath>(causeName);
    for (const auto& label : kCauseLabels) {
        if (cause == label.cause) return label.code;
    }
    return {};
}

// Black until the picture arrives, rather than a white flash; then the picture untinted.
void ShowPicture(RawPicture& widget, const std::shared_ptr<Texture>& picture) {
    widget.texture = picture;
    widget.color = picture ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* widget = text.get()) widget->SetText(std::move(value));
}

}  // namespace

void PhotoSceneUIManager::Start() {
    // All three are used without further checks later on, so a scene that leaves one unset stops
    // here.
    if (!scrollPhoto || !pictureLoader || !localizedText) {
        throw std::logic_error("The album has no list, no picture loader or no texts");
    }
    pngFiles = ScreenShot::GetScreenShotFiles();
    // Picture names are times of death: descending text order puts the newest first.
    std::sort(pngFiles.begin(), pngFiles.end(), std::greater<>());
    // Set before FillAlbum, whose cells start the loads, so that no failure goes unheard. The Ref
    // lets the loader's callback find out that the album is gone.
    pictureLoader->onLoadFailed = [album = Ref<PhotoSceneUIManager>(this)](const std::string& path) {
        if (PhotoSceneUIManager* self = album.get()) self->DropPicture(path);
    };
    FillAlbum();
    scrollPhoto->onCellTapped.AddListener(this, &PhotoSceneUIManager::OnSelectionChanged);
}

void PhotoSceneUIManager::FillAlbum() {
    scrollPhoto->Fill(static_cast<int>(pngFiles.size()),
                      [this](SceneObject& cell, int i) { SetUpCell(cell, i); });
    // Runs again after each dropped picture, so the notice also appears when the last listed file
    // turns out to be unreadable.
    if (SceneObject* notice = emptyNotice.get()) notice->SetActive(pngFiles.empty());
}

void PhotoSceneUIManager::SetUpCell(SceneObject& cell, int index) {
    cell.SetName(std::to_string(index) + " item data");
    auto* item = cell.GetComponent<PhotoCell>();
    if (!item) return;
    const std::string& path = pngFiles[index];
    // A picture whose record was lost with an old save still shows, without its details.
    if (const ScreenShotData* record = ScreenShot::FindRecord(path)) {
        SetText(item->description, localizedText(record->messageCode));
        SetText(item->date, record->date);
        SetText(item->deathCount, localizedText("skin_total_death_count") + ": " + std::to_string(record->deathCount));
        std::string causeCode = CauseOfDeathCode(record->causeOfDeath);
        SetText(item->causeOfDeath, causeCode.empty() ? std::string() : localizedText(causeCode));
    }
    RawPicture* picture = item->picture.get();
    if (!picture) return;
    // The widget's rectangle tells the loader how large the picture has to be. The answer captures
    // the widget's Ref rather than the raw pointer, because it may run after this call has
    // returned.
    pictureLoader->Load(path, picture->GetComponent<UIRect>(),
                        [widget = item->picture](const std::string&, const std::shared_ptr<Texture>& loaded) {
                            if (RawPicture* shown = widget.get()) ShowPicture(*shown, loaded);
                        });
}

void PhotoSceneUIManager::OnSelectionChanged(int index) {
    // The index is only meaningful against the current pngFiles, which DropPicture can shorten.
    if (index < 0 || index >= static_cast<int>(pngFiles.size()) || !fullScreenImage) return;
    // Must be set before Load: a cached picture answers inside that call, and show compares its
    // path with this one.
    fullScreenPath_ = pngFiles[index];
    // Blanked before Load as well; done afterwards, it would paint over a picture that the cache
    // had already delivered.
    ShowPicture(*fullScreenImage, nullptr);
    // Only the picture asked for last may fill the screen: an earlier tap's picture that
    // arrives late stays out.
    auto show = [album = Ref<PhotoSceneUIManager>(this)](const std::string& path,
                                                         const std::shared_ptr<Texture>& loaded) {
        PhotoSceneUIManager* self = album.get();
        if (self && self->fullScreenImage && path == self->fullScreenPath_)
            ShowPicture(*self->fullScreenImage, loaded);
    };
    pictureLoader->Load(fullScreenPath_, fullScreenImage->GetComponent<UIRect>(), show);
    fullScreenImage->gameObject()->SetActive(true);
}

void PhotoSceneUIManager::DropPicture(const std::string& path) {
    auto listed = std::find(pngFiles.begin(), pngFiles.end(), path);
    // A path no longer listed needs no refill.
    if (listed == pngFiles.end()) return;
    pngFiles.erase(listed);
    // Erasing moves every later picture up one index, so the cells are set up anew to keep taps
    // and pictures in step.
    FillAlbum();
    // No answer will come for a failed file, so the full-screen view would otherwise stay black.
    if (fullScreenImage && fullScreenPath_ == path) fullScreenImage->gameObject()->SetActive(false);
}

}  // namespace grue
