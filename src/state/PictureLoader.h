#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"

namespace grue {

class UIRect;

// Loads the album's pictures from their files and keeps them for as long as the album lives.
// Pictures are decoded beside the game one at a time, each shrunk to the size of the widget it
// is shown in, so a full album never holds more than one full-size picture at once. A picture
// already loaded at that size or larger answers at once; any other answers in a later frame. A
// file that is no picture never answers.
class PictureLoader : public Cloneable<PictureLoader> {
public:
    using Answer = std::function<void(const std::string& path, const std::shared_ptr<Texture>& picture)>;

    // Hears the path of every file that could not be decoded (the album drops it).
    std::function<void(const std::string& path)> onLoadFailed;

    // `shownIn` is the widget that shows the picture; its size on the screen when the decode
    // starts is the most the picture is kept at.
    void Load(const std::string& path, Ref<UIRect> shownIn, Answer answer);

private:
    struct Request {
        std::string path;
        Ref<UIRect> shownIn;
        Answer answer;
    };
    struct Loaded {
        std::shared_ptr<Texture> picture;
        bool wholeFile = false;  // not shrunk: no request needs more
    };

    Routine DecodeQueue();
    // Answers the queued requests for the path that the loaded picture serves.
    void AnswerWaiting(const std::string& path);
    bool Serves(const Loaded& loaded, const Request& request) const;

    std::map<std::string, Loaded> cache_;
    std::deque<Request> queue_;
    bool decoding_ = false;
};

}  // namespace grue
