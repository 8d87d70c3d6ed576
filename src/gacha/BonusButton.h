#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class AudioClip;
class Picture;
class SceneObject;
class UIDissolve;

// Pays a coin bonus: the coins are stored at once, and as many Idea Ridadazuv icons scatter
// around the button, fade in, wait, and fly into the coin counter, each adding one to the number
// it shows. The same button serves the login bonus, the death menu's bonus by distance and the
// payout of the advertisement bonus. While the icons fly, touches do nothing.
class BonusButton : public Cloneable<BonusButton> {
public:
    Ref<SceneObject> ideaRidadazuv;  // the template of one flying icon
    Ref<UIDissolve> uiDissolve;
    bool startDissolve = false;
    std::vector<Ref<Picture>> ridadazuvs;
    std::vector<float> moveDistances;
    int ridadazuvAppearSpeed = 0;
    glm::vec3 ridadazuvIconPos{0.0f};
    float timeBeforeMove = 0.0f;
    float movingSpeed = 0.0f;
    std::shared_ptr<AudioClip> pressedSE;
    std::shared_ptr<AudioClip> increasingSE;
    bool loginBonus = false;
    bool adBonus = false;
    int bonusAmount = 0;
    bool sePlayed = false;
    float sePlayIntervalTime = 0.1f;
    float sePlayTime = 0.0f;
    // Half the side of the square the icons scatter over, in canvas units (a setting).
    float scatter = 150.0f;

    void Start() override;
    void OnClick();
    void Update() override;

private:
    int Amount() const;
    void CreateIcons(int n);
    void CollectLoginBonus();
    void AnimateIcons(float dt);
    void FlyIcons(float dt);
    void GateArrivalSound(float dt);
};

}  // namespace grue
