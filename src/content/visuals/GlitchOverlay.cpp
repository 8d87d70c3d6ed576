/*
 * Builds the glitch screen as a small object tree: the root carries the canvas, the player and the
 * controlling component, and one child carries the picture. Each call generates the GIF and
 * decodes it again.
 */
#include "content/visuals/GlitchOverlay.h"

#include "content/visuals/GlitchPicture.h"
#include "effects/GifUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GifPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawPicture.h"
#include "platform/ui/UIRect.h"

namespace grue {
namespace {

// Above the game's own canvases.
constexpr int kGlitchSortOrder = 1000;

}  // namespace

std::shared_ptr<SceneObject> MakeGlitchOverlay() {
    auto root = SceneObject::Create("GifUtil");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortOrder = kGlitchSortOrder;
    canvas->pointerInputEnabled = false;
    auto* player = root->AddComponent<GifPlayer>();
    std::vector<std::uint8_t> gif = MakeGlitchGif();
    player->animation = std::make_shared<const GifAnimation>(GifAnimation::Decode(gif));
    player->smooth = false;

    auto image = SceneObject::Create("GlitchImage");
    auto* rect = image->AddComponent<UIRect>();
    // Anchors on opposite corners with a zero size delta stretch the picture over its whole
    // parent, whatever the shape of the screen.
    rect->anchorMin = glm::vec2(0.0f);
    rect->anchorMax = glm::vec2(1.0f);
    rect->sizeDelta = glm::vec2(0.0f);
    auto* picture = image->AddComponent<RawPicture>();
    image->SetParent(root.get());

    auto* util = root->AddComponent<GifUtil>();
    // The util gets plain pointers, so player and picture must live as long as it does.
    util->gifPlayer = player;
    util->glitchImage = picture;
    return root;
}

}  // namespace grue
