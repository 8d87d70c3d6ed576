/*
 * Maps folder names to builders and the templates they produce. Registering only stores the
 * builder; the first LoadAll runs it, and later calls return the same vector until Unload empties
 * it.
 */
#include "platform/core/Resources.h"

#include <map>

#include "platform/core/Globals.h"

namespace grue {
namespace {

struct Folder {
    Resources::FolderBuilder builder;
    bool built = false;
    std::vector<std::shared_ptr<SceneObject>> templates;
};

std::map<std::string, Folder, std::less<>>& Folders() {
    static std::map<std::string, Folder, std::less<>> folders;
    return folders;
}

// Templates changed at run time by one test must not leak into the next.
const GlobalReset reset([] { Resources::Unload(); });

}  // namespace

void Resources::RegisterFolder(std::string folder, FolderBuilder builder) {
    // Registering a name again replaces its builder and drops the templates already built.
    Folders()[std::move(folder)] = Folder{std::move(builder), false, {}};
}

const std::vector<std::shared_ptr<SceneObject>>& Resources::LoadAll(std::string_view folder) {
    static const std::vector<std::shared_ptr<SceneObject>> none;
    auto it = Folders().find(folder);
    if (it == Folders().end()) return none;
    Folder& f = it->second;
    if (!f.built) {
        f.templates = f.builder();
        // Set only after the builder returns, so one that throws is run again on the next load.
        f.built = true;
    }
    return f.templates;
}

// Clears the vectors in place: a reference from an earlier LoadAll stays valid but becomes empty.
void Resources::Unload() {
    for (auto& [name, folder] : Folders()) {
        folder.templates.clear();
        folder.built = false;
    }
}

}  // namespace grue
