#include "content/scenes/LoaderCanvas.h"

#include "content/audio/MovieLoadSound.h"
#include "content/scenes/GameSystems.h"
#include "content/ui/UIPalette.h"
#include "content/ui/UIWidgets.h"
#include "content/visuals/LoadingMovie.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RawPicture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIRect.h"
#include "scenes/FadeAnimator.h"
#include "scenes/SceneLoad.h"
#include "scenes/SceneLoadUtil.h"
#include "scenes/VideoPlayer.h"
#include "scenes/VideoPlayerScript.h"

namespace grue {
namespace {

// The screen is covered before the scene is replaced, and the new scene gets a moment to
// settle before it is uncovered. A movie load is the restart between runs: a flash of the movie,
// over in well under half a second, since players of hoppers retry at once.
constexpr float kNormalFadeInSec = 0.4f;
constexpr float kNormalFadeOutSec = 0.2f;
constexpr float kMovieFadeInSec = 0.15f;
constexpr float kMovieFadeOutSec = 0.05f;
constexpr float kCoverClipSec = 0.15f;
constexpr float kUncoverClipSec = 0.2f;

constexpr const char* kLoadingTip = "loading_tip_1";

std::shared_ptr<const GifAnimation> LoadingMovie() {
    static const auto movie =
        std::make_shared<const GifAnimation>(GifAnimation::Decode(MakeLoadingMovieGif()));
    return movie;
}

struct Overlay {
    TransparencyGroup* group;
    RawPicture* image;
    TransparencyGroup* decor;
};

SceneObject* AddMovie(SceneObject& canvas, SceneLoad& load) {
    SceneObject* movie = UIWidgets::AddFill(canvas, "Movie");
    auto* image = movie->AddComponent<RawPicture>();
    image->color = glm::vec4(0.0f);
    // Touches stop here while the overlay is up.
    image->raycastTarget = true;
    auto* player = movie->AddComponent<VideoPlayer>();
    player->clip = LoadingMovie();
    player->smooth = false;
    auto* script = movie->AddComponent<VideoPlayerScript>();
    script->rawImage = image;
    load.image = image;
    load.videoPlayer = script;
    return movie;
}

// A dark band near the bottom with a tip and a thin bar under it.
TransparencyGroup* AddDecor(SceneObject& canvas, SceneLoad& load) {
    SceneObject* decor = UIWidgets::AddFill(canvas, "Decor");
    auto* group = decor->AddComponent<TransparencyGroup>();
    group->alpha = 0.0f;
    SceneObject* band = UIWidgets::AddWidget(*decor, "Fader", {0.5f, 0.12f}, {0.0f, 0.0f}, {1080.0f, 190.0f});
    load.fader = UIWidgets::AddPicture(*band, Sprite{}, UIPalette::kDim);

    SceneObject* tip = UIWidgets::AddWidget(*band, "Text", {0.5f, 0.6f}, {0.0f, 0.0f}, {960.0f, 100.0f});
    load.text = UIWidgets::AddLocalizedText(*tip, kLoadingTip, 40.0f, UIPalette::kCream);

    SceneObject* bar = UIWidgets::AddWidget(*band, "Slider", {0.5f, 0.2f}, {0.0f, 0.0f}, {860.0f, 8.0f});
    auto* slider = bar->AddComponent<Slider>();
    slider->interactable = false;
    SceneObject* fill = UIWidgets::AddFill(*bar, "Fill");
    UIWidgets::AddPicture(*fill, Sprite{}, UIPalette::kMint);
    slider->fillRect = fill->GetComponent<UIRect>();
    slider->SetValueWithoutNotify(slider->maxValue);
    load.slider = slider;
    return group;
}

// Covering fades in the picture and the band; uncovering fades out the whole overlay and, once
// the new scene shows, gives the game back its touches.
void AddAnimations(SceneObject& canvas, SceneLoad& load, const Overlay& overlay) {
    auto* animator = canvas.AddComponent<FadeAnimator>();
    FadeAnimator::Clip cover;
    cover.state = SceneLoad::kFadeInState;
    cover.length = kCoverClipSec;
    cover.tracks.push_back({nullptr, overlay.image, 0.0f, 1.0f});
    cover.tracks.push_back({overlay.decor, nullptr, 0.0f, 1.0f});
    FadeAnimator::Clip uncover;
    uncover.state = SceneLoad::kFadeOutState;
    uncover.length = kUncoverClipSec;
    uncover.tracks.push_back({overlay.group, nullptr, 1.0f, 0.0f});
    uncover.eventTime = kUncoverClipSec;
    uncover.animationEvent.AddListener(&load, &SceneLoad::ChangeToPlayable);
    animator->clips = {std::move(cover), std::move(uncover)};
    load.animator = animator;
}

}  // namespace

std::shared_ptr<SceneObject> MakeSceneLoader() {
    auto root = SceneObject::Create("SceneLoadUtil");
    auto canvas = UIWidgets::MakeCanvas("LoadCanvas", kLoaderSortOrder);
    canvas->SetParent(root.get(), false);
    auto* group = canvas->AddComponent<TransparencyGroup>();
    group->alpha = 0.0f;
    auto* load = canvas->AddComponent<SceneLoad>();
    load->normalLoadFadeInSec = kNormalFadeInSec;
    load->normalLoadFadeOutSec = kNormalFadeOutSec;
    load->movieLoadFadeInSec = kMovieFadeInSec;
    load->movieLoadFadeOutSec = kMovieFadeOutSec;
    load->movieLoadSE = MovieLoadSound();

    SceneObject* movie = AddMovie(*canvas, *load);
    Overlay overlay{group, movie->GetComponent<RawPicture>(), AddDecor(*canvas, *load)};
    AddAnimations(*canvas, *load, overlay);

    root->AddComponent<SceneLoadUtil>()->LoadCanvas = canvas.get();
    return root;
}

void AddSceneLoader(Scene& scene) {
    scene.AddRoot(MakeSceneLoader());
}

SceneRecipe ScreenSceneRecipe(std::function<void(Scene&)> addScreen) {
    SceneRecipe recipe;
    recipe.steps.push_back(AddGameSystems);
    recipe.steps.push_back(AddSceneLoader);
    recipe.steps.push_back(std::move(addScreen));
    return recipe;
}

}  // namespace grue
