/*
 * Serves picture requests from a cache or, failing that, from a queue worked off by one coroutine.
 * Load answers straight away when the cached picture is large enough; otherwise it queues the
 * request and starts DecodeQueue unless decoding_ says it is already running. DecodeQueue decodes
 * in the background, stores the result in cache_ and answers the request along with others waiting
 * for the same path. The cache and queue are touched only outside the background task, which works
 * on its own copies.
 */
#include "state/PictureLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/ui/UIRect.h"
#include "state/BackgroundTask.h"

namespace grue {
namespace {

// Whole pixels the widget covers on the screen; nothing (no shrinking) before its first layout.
glm::ivec2 ShownSize(const Ref<UIRect>& shownIn) {
    const UIRect* rect = shownIn.get();
    if (!rect) return glm::ivec2(0);
    glm::vec2 size = rect->screenRect().size();
    // Rounds up so that a widget 100.2 pixels wide asks for 101 and is not given too small a
    // picture.
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

}  // namespace

void PictureLoader::Load(const std::string& path, Ref<UIRect> shownIn, Answer answer) {
    Request request{path, std::move(shownIn), std::move(answer)};
    if (auto cached = cache_.find(path); cached != cache_.end() && Serves(cached->second, request)) {
        // Runs the callback before Load returns, so callers must have their own state ready by
        // then.
        request.answer(path, cached->second.picture);
        return;
    }
    queue_.push_back(std::move(request));
    if (!decoding_) StartCoroutine(DecodeQueue());
}

bool PictureLoader::Serves(const Loaded& loaded, const Request& request) const {
    if (loaded.wholeFile) return true;
    glm::ivec2 wanted = ShownSize(request.shownIn);
    const Image& image = loaded.picture->image();
    // Reaching the wanted size in one direction is enough: a cached 800x450 picture serves an
    // 800x600 widget by its width. A widget without a size yet can be served only by a whole file.
    return wanted.x > 0 && wanted.y > 0 && (image.width() >= wanted.x || image.height() >= wanted.y);
}

Routine PictureLoader::DecodeQueue() {
    decoding_ = true;
    // Clears decoding_ however the coroutine ends, by an exception too; if it stayed true, Load
    // would queue requests that nothing decodes.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{decoding_};
    // A frame first, so the album's widgets have been laid out and their sizes are known.
    co_await Wait::Frame();
    while (!queue_.empty()) {
        // Moved out of the queue first, because callbacks below may call Load and change queue_
        // while this request is still in use.
        Request request = std::move(queue_.front());
        queue_.pop_front();
        if (auto cached = cache_.find(request.path);
            cached != cache_.end() && Serves(cached->second, request)) {
            request.answer(request.path, cached->second.picture);
            continue;
        }
        glm::ivec2 size = ShownSize(request.shownIn);
        // Path and size are captured by value, so the task reads neither the queue nor the widget
        // while the game goes on changing them.
        auto decoding = RunInBackground([path = request.path, size]() -> std::optional<Loaded> {
            std::optional<Image> image = Image::ReadPng(path);
            if (!image) return std::nullopt;
            // For a 400x300 widget, a 300x200 file stays whole and can serve any later request,
            // while a 1920x1080 file is shrunk and may be decoded again for a larger widget.
            bool whole =
                size.x <= 0 || size.y <= 0 || (image->width() <= size.x && image->height() <= size.y);
            Image shown = whole ? std::move(*image) : image->FitWithin(size);
            return Loaded{std::make_shared<Texture>(std::make_shared<const Image>(std::move(shown))), whole};
        });
        // The album keeps scrolling while a picture decodes.
        co_await AwaitWorker(decoding, 1);
        std::optional<Loaded> loaded = decoding.get();
        if (!loaded) {
            Log::Warning("Texture Load Error");
            // Other requests for the failed path go as well, unanswered, so the file is not tried
            // again for each. The handler runs afterwards and may queue new loads, which this same
            // loop picks up.
            std::erase_if(queue_, [&](const Request& r) { return r.path == request.path; });
            if (onLoadFailed) onLoadFailed(request.path);
            continue;
        }
        Loaded& kept = cache_[request.path];
        // A first decode finds an empty entry, just made by the lookup above. After that, a shrunk
        // picture replaces the kept one only if it is wider.
        const bool larger = !kept.picture || loaded->wholeFile ||
                            loaded->picture->image().width() > kept.picture->image().width();
        if (larger) kept = *loaded;
        request.answer(request.path, kept.picture);
        AnswerWaiting(request.path);
    }
}

void PictureLoader::AnswerWaiting(const std::string& path) {
    const Loaded& loaded = cache_.at(path);
    // Collected before any is answered: an answer may call Load, and a push to queue_ would
    // invalidate the iterator. Requests that need a larger picture stay queued for their own
    // decode.
    std::vector<Request> served;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->path == path && Serves(loaded, *it)) {
            served.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Request& request : served) request.answer(path, loaded.picture);
}

}  // namespace grue
