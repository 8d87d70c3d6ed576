/*
 * Gives a scene its managers for profile, achievements, ads, scores, services and player status,
 * each on a root object of its own. AddGameSystems and AddStartSystems share one list and differ
 * only in the skin catalogue, which the second leaves out. Making the ads manager also brings up
 * the advertising platform if none is active yet.
 */
#include "content/scenes/GameSystems.h"

#include <random>

#include "content/ads/AdSettings.h"
#include "content/scenes/ScreenShotObject.h"
#include "content/ui/HouseAdCard.h"
#include "content/visuals/RenderPipelines.h"
#include "options/OptionUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/HouseAds.h"
#include "services/AchievementManager.h"
#include "services/AdsManager.h"
#include "services/GameServices.h"
#include "services/ScoreManager.h"
#include "state/PlayerProfile.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"

namespace grue {

namespace {

// The desktop's advertising platform comes up with the first manager and stays for the process.
std::shared_ptr<SceneObject> MakeAdsManager() {
    const AdSettings& settings = AdvertisingSettings();
    // An active platform is kept, along with the seed it was made with, when a later scene builds
    // its managers. The unit ids below are set on each new AdsManager either way.
    if (!AdsPlatform::Active()) {
        Engine& engine = Engine::Current();
        // Headless runs replay a seed exactly, fills included; a window varies them.
        std::uint64_t seed = engine.clock().simulated() ? 0x4d5eedu : std::random_device{}();
        AdsPlatform::Activate(std::make_shared<HouseAds>(settings.house, HouseAds::QueueFor(engine), seed));
    }
    auto object = SceneObject::Create("AdsManager");
    auto* ads = object->AddComponent<AdsManager>();
    ads->ideaRidadazuvAdUnitId = settings.ideaRidadazuvAdUnitId;
    ads->grueRidadazuvAdUnitId = settings.grueRidadazuvAdUnitId;
    ads->interstitialAdUnitId = settings.interstitialAdUnitId;
    ads->rewardedTestAdUnitId = settings.rewardedTestAdUnitId;
    ads->interstitialTestAdUnitId = settings.interstitialTestAdUnitId;
    return object;
}

// One object per surviving manager: a duplicate destroys its own object, never a neighbour.
void AddManagers(Scene& scene, bool withSkins) {
    if (withSkins) {
        auto catalogue = SceneObject::Create("PlayerSkinTemplates");
        catalogue->AddComponent<PlayerSkinTemplates>();
        scene.AddRoot(catalogue);
    }
    auto profile = SceneObject::Create("PlayerProfile");
    profile->AddComponent<PlayerProfile>();
    scene.AddRoot(profile);
    auto achievements = SceneObject::Create("AchievementManager");
    achievements->AddComponent<AchievementManager>();
    scene.AddRoot(achievements);
    // Making the ads manager comes before building the house ad card, so the platform is already
    // active by then.
    scene.AddRoot(MakeAdsManager());
    scene.AddRoot(BuildHouseAdCard());
    scene.AddRoot(MakeScreenShot());
    auto scores = SceneObject::Create("ScoreManager");
    scores->AddComponent<ScoreManager>();
    scene.AddRoot(scores);
    auto services = SceneObject::Create("GameServices");
    services->AddComponent<GameServices>();
    scene.AddRoot(services);
    auto status = SceneObject::Create("PlayerStatus");
    // The lambda is only stored here. The locale and the screen resolution are updated when
    // applyOptions is called, not while the scene is being put together.
    status->AddComponent<PlayerStatus>()->applyOptions = [] {
        OptionUtil::UpdateSelectLocale(-1);
        OptionUtil::UpdateScreenResolution(-1);
    };
    scene.AddRoot(status);
    scene.AddRoot(MakePipelineSwitcher());
}

}  // namespace

void AddGameSystems(Scene& scene) {
    AddManagers(scene, true);
}

// A scene built this way gets no PlayerSkinTemplates object from here, so its code can't count on
// this step for the catalogue.
void AddStartSystems(Scene& scene) {
    AddManagers(scene, false);
}

}  // namespace grue
