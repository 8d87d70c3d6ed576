#pragma once

#include <memory>

namespace grue {

class CoinCalculator;
class DeathMessage;
class Player;
class SceneObject;

// The authored values of a run's end: the coin bands and bonus chances, the death-message
// tables, and the character's death animation and sounds.
void ConfigureCoinCalculator(CoinCalculator& calculator);
void ConfigureDeathMessage(DeathMessage& messages);
void ConfigurePlayerDeath(Player& player);
// The play scene's object carrying both tables; the character's `coinCalculator` points at it.
std::shared_ptr<SceneObject> MakeDeathTables();

}  // namespace grue
