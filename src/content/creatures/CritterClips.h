#pragma once

namespace grue {

class Animator;
class Direrav;
class KillPlayerOnTouch;
class SceneObject;

// The small creatures' animators, on their scene objects, over the parts their looks name
// (content/visuals/CritterModels.h).
// The Direrav idles, breathing, until the trigger "attack": it raises both arms, slams them down
// (the strike sound, then the hit, at the slam) and ends the attack as it straightens again.
Animator& AddDireravAnimator(SceneObject& object, Direrav& direrav);
// The Seventeen walks; with the bool "rotating" it stamps on the spot, fuming, while it turns; once
// "angry" it walks on at a furious trot, still fuming.
Animator& AddSeventeenAnimator(SceneObject& object);
// The Moon floats along, bobbing; the trigger "bite" drops its jaw and snaps it shut, which is
// when the bite kills.
Animator& AddMoonAnimator(SceneObject& object, KillPlayerOnTouch& kill);

}  // namespace grue
