#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "bot/AutoPlayerForecast.h"
#include "bot/AutoPlayerGallery.h"
#include "bot/AutoPlayerPlanner.h"
#include "player/Player.h"

namespace grue {

// A careful bot for unattended runs. Whenever the character stands, it reads the rows around it
// (obstacles, creatures and their reach, coins and circles, traffic, logs), foresees where everything will be while it hops, and
// plays through the touch screen as a person would: a tap to hop forward when the way stays free,
// a swipe to step round an obstacle or out of a vehicle's way or a creature's reach, patience in
// front of traffic and water until a gap or a log comes, and a step aside for a coin or a circle. When waiting gets nowhere it grows bolder, and when nothing
// is safe it takes the move whose trouble comes last.
//
// It plays the whole loop, not only the runs: it taps Reda for the gacha's draw (on a first launch,
// and whenever the death menu offers the gacha), takes the death menu's bonuses and most offered
// advertisements, sits through advertisements before closing them and presses the restart
// otherwise, so it outlives the scene changes between runs. Every few deaths it visits the gallery
// from the home screen and chooses another Grue.
class AutoPlayer : public Cloneable<AutoPlayer> {
public:
    static AutoPlayer* Instance;

    Ref<Player> player;  // the current run's character, found in each new scene
    // Starts a run and then stands still, so the RedavIvo's whole punishment can be watched; it
    // stays on the death menu afterwards.
    bool stall = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool Standing() const;
    Footing Where() const;
    BotMove Decide(const Footing& at, double now);
    // Reads the rows around the character carefully or boldly, and has the planner weigh them so.
    void ReadStrip(const Footing& at, bool boldly);
    // The RedavIvo is close: only a hop beyond the best distance keeps it away.
    static bool RedavIvoNear();
    BotMove Onward(const Footing& at);
    Player* FindPlayer();
    bool DeathMenuShown() const;
    void ChooseOnDeathMenu(double now);
    static const SceneObject* DeathMenu();
    static bool IsUnder(const SceneObject& object, const SceneObject& ancestor);
    // False when none of those buttons is shown (under `within`, when given).
    bool PressButton(std::initializer_list<std::string_view> names, double now,
                     const SceneObject* within = nullptr);
    // In the gacha: call Reda, tap him once he waits, and answer the advertisement offer.
    void PlayGacha(double now);
    void TouchGallery(double now);
    // Where the bot's fingers touch the game: clear of the home screen's buttons.
    static glm::vec2 TapPoint();
    // A one-frame touch from start: a tap when the stroke is zero, else a swipe along it (pixels).
    void Press(glm::vec2 start, glm::vec2 stroke);

    AutoPlayerForecast forecast_;
    AutoPlayerPlanner planner_;
    AutoPlayerGallery gallery_;
    double nextDecisionTime_ = 0.0;
    int bestRow_ = 0;  // the farthest row stood on
    double lastProgressTime_ = 0.0;
    double runStartTime_ = 0.0;
    bool fingerDown_ = false;
    glm::vec2 releaseAt_{0.0f};
};

}  // namespace grue
