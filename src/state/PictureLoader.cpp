#include "state/PictureLoader.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "state/BackgroundTask.h"

namespace grue {

void PictureLoader::Load(const std::string& path, Answer answer) {
    if (auto cached = cache_.find(path); cached != cache_.end()) {
        answer(path, cached->second);
        return;
    }
    auto& answers = waiting_[path];
    answers.push_back(std::move(answer));
    if (answers.size() == 1) StartCoroutine(LoadRoutine(path));
}

Routine PictureLoader::LoadRoutine(std::string path) {
    // A full-screen picture takes a frame or two to decode: the album keeps scrolling meanwhile.
    auto decoding = RunInBackground([path] { return Image::ReadPng(path); });
    co_await Wait::Until([&decoding] { return IsReady(decoding); });
    std::optional<Image> image = decoding.get();
    std::vector<Answer> answers = std::move(waiting_[path]);
    waiting_.erase(path);
    if (!image) {
        Log::Warning("Texture Load Error");
        if (onLoadFailed) onLoadFailed(path);
        co_return;
    }
    auto picture = std::make_shared<Texture>(std::make_shared<const Image>(std::move(*image)));
    cache_[path] = picture;
    for (const auto& answer : answers) answer(path, picture);
}

}  // namespace grue
