#include "app/GameHost.h"

#include <cstdio>

#include "app/LaunchOptions.h"
#include "content/GameScenes.h"
#include "content/visuals/ShowcaseScene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UISystem.h"

namespace grue {

GameHost::GameHost(Engine& engine, const LaunchOptions& options, bool realSound)
    : engine_(engine),
      audio_(realSound ? AudioDevice::Open() : AudioDevice::OpenSilent()),
      physics_(PhysicsWorld::Attach(engine)),
      ui_(std::make_unique<UISystem>(engine)) {
    RegisterGameScenes(engine.scenes(), GameSceneOptions{options.autoplay || options.autoplayStall, options.autoplayStall});
    RegisterVisualScenes(engine.scenes());
}

GameHost::~GameHost() = default;

bool GameHost::LoadFirstScene(const LaunchOptions& options) {
    std::string first = options.scene.value_or(kStartSceneName);
    if (!engine_.scenes().Has(first)) {
        std::fprintf(stderr, "grue: there is no scene \"%s\"\n", first.c_str());
        return false;
    }
    engine_.scenes().LoadScene(first);
    return true;
}

}  // namespace grue
