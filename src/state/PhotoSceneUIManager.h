#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/RawPicture.h"
#include "state/PictureLoader.h"

namespace grue {

class SceneObject;

// The photo album: the death pictures, newest first, each with its death's message, date, death
// count and cause; a tap opens a picture full screen.
class PhotoSceneUIManager : public Cloneable<PhotoSceneUIManager> {
public:
    Ref<Carousel> scrollPhoto;
    Ref<RawPicture> fullScreenImage;
    // The listed pictures' paths, in display order.
    std::vector<std::string> pngFiles;
    // Settings: where the pictures come from, and what the album shows while it has none.
    Ref<PictureLoader> pictureLoader;
    Ref<SceneObject> emptyNotice;
    // The localized text of a key, passed in by the scene (the album sits below the options).
    std::function<std::string(const std::string& key)> localizedText;

    // Builds the album.
    void Start() override;
    // The album's tap callback: opens picture `index` full screen.
    void OnSelectionChanged(int index);

private:
    void FillAlbum();
    void SetUpCell(SceneObject& cell, int index);
    // A file that is no picture leaves the album.
    void DropPicture(const std::string& path);

    std::string fullScreenPath_;  // the picture asked for last
};

}  // namespace grue
