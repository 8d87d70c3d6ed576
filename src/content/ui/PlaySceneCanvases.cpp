#include "content/ui/PlaySceneCanvases.h"

#include "content/ui/HomeCanvas.h"
#include "content/ui/LocalizedPictures.h"
#include "content/ui/OptionsCanvas.h"
#include "content/ui/TitleCanvas.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "player/PlaySceneUIManager.h"

namespace grue {

void AddPlaySceneCanvases(Scene& scene) {
    RegisterLocalizedPictures();
    auto managerObject = SceneObject::Create("PlaySceneUIManager");
    auto* manager = managerObject->AddComponent<PlaySceneUIManager>();
    scene.AddRoot(BuildHomeCanvas(*manager));
    scene.AddRoot(BuildOptionsCanvas(*manager));
    scene.AddRoot(BuildTitleCanvas(*manager));
    scene.AddRoot(managerObject);
}

}  // namespace grue
