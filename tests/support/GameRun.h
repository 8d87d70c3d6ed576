#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/GameHost.h"
#include "app/LaunchOptions.h"
#include "content/Settings.h"
#include "gacha/GachaReda.h"
#include "platform/camera/ScreenRay.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITree.h"
#include "player/Player.h"
#include "scenes/SceneNames.h"
#include "state/PlayerStatus.h"
#include "support/SavedGame.h"
#include "support/TestEngine.h"

namespace grue::testing {

// The whole game, headless, with what the app attaches: physics, the interface layer and silent
// sound. The login check asks a port where nothing listens and holds the frames meanwhile, so no
// run touches the network and a seed always plays the same.
class GameRun {
public:
    struct Setup {
        bool autoplay = false;
        std::uint64_t seed = 1;
        std::filesystem::path dataDirectory = {};
    };

    explicit GameRun(Setup setup)
        : settings_(Offline()),
          t(setup.seed, DateTime::FromCivil(2026, 1, 1, 12, 0, 0), setup.dataDirectory),
          host_(t.engine(), Options(setup.autoplay), false) {}
    ~GameRun() { Settings() = settings_; }

    // From the start scene, as the game starts.
    void Launch() {
        LaunchOptions options;
        host_.LoadFirstScene(options);
    }

    // Steps until the condition holds, for at most the given simulated seconds.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 20.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (condition()) return true;
            t.Step();
        }
        return condition();
    }
    // The play scene's home screen, taking touches, with the character standing on its cell.
    bool AtHome() {
        return t->scenes().activeSceneName() == "PlayScene" && PlayerStatus::playStatus == PlayStatus::Home &&
               PlayerStatus::playable && player() && Standing();
    }
    Player* player() { return t->FindObjectOfType<Player>(); }
    // A returning player's run, started by a touch on the home screen; false if it did not start.
    bool StartRun() {
        SaveReturningPlayer();
        t->scenes().LoadScene(kPlayScene);
        if (!StepUntil([&] { return AtHome(); })) return false;
        Touch(GamePoint());
        return PlayerStatus::playStatus == PlayStatus::Playing;
    }
    bool Standing() { return player()->onGroud && player()->nextDir == glm::vec3(0.0f); }

    // A one-frame touch at a point of the screen (pixels), or a swipe from it along a stroke.
    void Touch(glm::vec2 at, glm::vec2 stroke = glm::vec2(0.0f)) {
        t->input().FingerDown(0, at);
        t.Step();
        t->input().FingerUp(0, at + stroke);
        t.Step();
    }
    // Where a finger touches the game, clear of the home screen's buttons.
    glm::vec2 GamePoint() {
        return {static_cast<float>(t->screenWidth()) * 0.5f, static_cast<float>(t->screenHeight()) * 0.3f};
    }
    // A tap on a 3D object where the main camera shows it, `up` above its origin.
    bool TapObject(const SceneObject& object, float up = 0.0f) {
        const Camera* camera = Camera::main();
        if (!camera) return false;
        glm::vec2 screen(static_cast<float>(t->screenWidth()), static_cast<float>(t->screenHeight()));
        auto at = WorldToScreenPoint(*camera, object.position() + glm::vec3(0.0f, up, 0.0f), screen);
        if (!at) return false;
        Touch(*at);
        return true;
    }
    // Reda, once he waits for his tap and the first launch's introduction is over: tapped.
    bool TapReda() {
        auto waits = [&] {
            GachaReda* reda = t->FindObjectOfType<GachaReda>();
            return reda && reda->status == GachaReda::RedaStatus::Idle && reda->gacha->timelineInitialized &&
                   PlayerStatus::playable;
        };
        if (!StepUntil(waits)) return false;
        return TapObject(*t->FindObjectOfType<GachaReda>()->gameObject(), 1.1f);
    }
    // The shown, pressable button of that name, or null.
    Button* ShownButton(std::string_view name) {
        for (Button* button : t->FindObjectsOfType<Button>()) {
            SceneObject* object = button->gameObject();
            if (object->name() == name && object->activeInHierarchy() && button->interactable) return button;
        }
        return nullptr;
    }
    // A tap in the middle of the named button; false when none is shown.
    bool Press(std::string_view name) {
        Button* button = ShownButton(name);
        if (!button) return false;
        UITree::Layout();
        Touch(button->GetComponent<UIRect>()->screenRect().center());
        return true;
    }

private:
    static GameSettings Offline() {
        GameSettings before = Settings();
        Settings().timeServerUrl = "http://127.0.0.1:9";
        Settings().loginCheckHoldsFrames = true;
        return before;
    }
    static LaunchOptions Options(bool autoplay) {
        LaunchOptions options;
        options.headless = true;
        options.autoplay = autoplay;
        return options;
    }

    GameSettings settings_;

public:
    TestEngine t;

private:
    GameHost host_;
};

}  // namespace grue::testing
