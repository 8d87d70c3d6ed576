#include "content/GameScenes.h"

#include "content/scenes/PlayScene.h"
#include "content/skins/SkinCatalogue.h"
#include "content/text/TextTables.h"

namespace grue {

void RegisterGameScenes(SceneManager& scenes, const GameSceneOptions& options) {
    RegisterTextTables();
    RegisterSkinTemplates();
    RegisterPlayScene(scenes, options.autoplay);
}

}  // namespace grue
