#pragma once

namespace grue {

class Button;
class SceneObject;

// The death menu's paying buttons: the bonus by distance, the login bonus and the advertisement
// bonus, each with its flying coins, dissolve and sounds. `icon` is the hidden template of one
// flying coin.
namespace BonusPayouts {

enum class Kind { Distance, Login, Advertisement };

// A hidden coin picture under `holder`, the template the payouts copy.
SceneObject* AddCoinIconTemplate(SceneObject& holder);
// Gives the button its payout; the advertisement bonus also gets the advertisement it plays.
void Attach(Button& button, Kind kind, SceneObject& icon);

}  // namespace BonusPayouts
}  // namespace grue
