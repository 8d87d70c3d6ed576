#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The rankings screen over the home screen: the best distances and the death totals side by
// side, and a close button. Hidden until the game services ask for it (the home screen's
// rankings button); its LeaderboardUIManager sits on the returned root.
std::shared_ptr<SceneObject> BuildLeaderboardScreen();

}  // namespace grue
