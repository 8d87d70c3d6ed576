#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The achievements screen over the home screen: a page of rows (tick, title, text, progress), a
// button to the next page and a close button. Hidden until the game services ask for it (the
// home screen's achievements button); its AchievementUIManager sits on the returned root.
std::shared_ptr<SceneObject> BuildAchievementScreen();

// The notice that an achievement has just unlocked, at the top of the screen over everything
// but the title; it lets every touch through.
std::shared_ptr<SceneObject> BuildAchievementNotice();

}  // namespace grue
