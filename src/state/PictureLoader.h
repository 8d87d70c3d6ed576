#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"

namespace grue {

// Loads the album's pictures from their files and keeps them for as long as the album lives.
// A picture already loaded answers at once; any other is read and decoded beside the game and
// answers in a later frame. A file that is no picture never answers.
class PictureLoader : public Cloneable<PictureLoader> {
public:
    using Answer = std::function<void(const std::string& path, const std::shared_ptr<Texture>& picture)>;

    // Hears the path of every file that could not be decoded (the album drops it).
    std::function<void(const std::string& path)> onLoadFailed;

    void Load(const std::string& path, Answer answer);

private:
    Routine LoadRoutine(std::string path);

    std::map<std::string, std::shared_ptr<Texture>> cache_;
    // Requests for pictures still being decoded: one decode answers them all.
    std::map<std::string, std::vector<Answer>> waiting_;
};

}  // namespace grue
