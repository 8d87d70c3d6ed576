/*
 * Registers the texts and skin templates ahead of the five scenes, then hands the autoplay flag to
 * both the play and gacha scenes, while the stall flag reaches the play scene alone.
 */
#include "content/GameScenes.h"

#include "content/scenes/GachaScene.h"
#include "content/scenes/PhotoScene.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/SkinScene.h"
#include "content/scenes/StartScene.h"
#include "content/skins/SkinCatalogue.h"
#include "content/text/TextTables.h"

namespace grue {

void RegisterGameScenes(SceneManager& scenes, const GameSceneOptions& options) {
    RegisterTextTables();
    RegisterSkinTemplates();
    RegisterStartScene(scenes);
    RegisterPlayScene(scenes, options.autoplay, options.autoplayStall);
    RegisterGachaScene(scenes, options.autoplay);
    RegisterSkinScene(scenes);
    RegisterPhotoScene(scenes);
}

}  // namespace grue
