#include "content/ui/TitleCanvas.h"

#include "content/ui/LocalizedPicture.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TransparencyGroup.h"
#include "player/PlaySceneUIManager.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Above every other screen of the play scene.
constexpr int kSortOrder = 20;
constexpr float kEmblemSize = 420.0f;
constexpr glm::vec2 kLogoSize{940.0f, 520.0f};

}  // namespace

std::shared_ptr<SceneObject> BuildTitleCanvas(PlaySceneUIManager& manager) {
    // The root is what survives into the gacha scene on a first launch; the title fades inside it.
    auto root = MakeCanvas("TitleRoot", kSortOrder);
    SceneObject* canvas = AddFill(*root, "TitleCanvas");
    auto* title = canvas->AddComponent<TransparencyGroup>();
    // The sky catches touches, so nothing behind the title can be pressed while it shows.
    AddPicture(*AddFill(*canvas, "Background"), {}, UIPalette::kNight, true);

    SceneObject* company =
        AddWidget(*canvas, "CompanyLogo", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kEmblemSize));
    manager.companyLogo = company->AddComponent<TransparencyGroup>();
    AddPicture(*company, UISprites::EmblemSprite(kEmblemSize));

    SceneObject* game = AddWidget(*canvas, "GameLogo", {0.5f, 0.6f}, {0.0f, 0.0f}, kLogoSize);
    auto* gameGroup = game->AddComponent<TransparencyGroup>();
    gameGroup->alpha = 0.0f;
    manager.gameLogo = gameGroup;
    AddPicture(*game, {});
    game->AddComponent<LocalizedPicture>()->imageCode = "img_title_logo";

    manager.titleCanvas = title;
    return root;
}

}  // namespace grue
