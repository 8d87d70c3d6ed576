#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

class SceneObject;

// Resource folders of object templates loaded by path, like "Template/Player/Normal".
// Content registers how a folder is built; the templates are built on first load and shared
// from then on (a change to one reaches every later copy).
class Resources {
public:
    using FolderBuilder = std::function<std::vector<std::shared_ptr<SceneObject>>()>;

    static void RegisterFolder(std::string folder, FolderBuilder builder);
    // The folder's templates in their authored order; empty for an unknown folder.
    static const std::vector<std::shared_ptr<SceneObject>>& LoadAll(std::string_view folder);
    // Forgets built templates (they are rebuilt on the next load); the folders stay registered.
    static void Unload();
};

}  // namespace grue
