#pragma once

namespace grue {

class Camera;
class ChargeManager;
class FollowPlayer;
class PerlinNoiseLight;
class Player;
class SceneObject;

// The authored values of the character, its touch input and the view that follows it.
void ConfigurePlayer(Player& player);
// The manager must be on its object already: its charging hum gets a sound source there.
void ConfigureChargeManager(ChargeManager& manager);
void ConfigureFollowPlayer(FollowPlayer& follow);
// The camera on the view rig: its field of view and how it looks down onto the strip.
void ConfigureFollowCamera(Camera& camera);
void ConfigurePerlinNoiseLight(PerlinNoiseLight& light);
// Gives a skin model (origin at its centre, one unit tall) what hopping needs: a body that
// gravity pulls and only the hop moves across the grid, its collider and its animator with the
// Grue's clips.
void AddHopBody(SceneObject& model);

}  // namespace grue
