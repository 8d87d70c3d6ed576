#pragma once

namespace grue {

class Scene;

// The play scene's RedavIvo: its manager with the stall times, the model, the sounds, the
// warning over the play screen, and its own camera on the camera rig, which draws only the
// "RedavIvo" layer over the main camera's picture. Needs the scene's "Player" and "CameraRig".
void AddRedavIvo(Scene& scene);

}  // namespace grue
