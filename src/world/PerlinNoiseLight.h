#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"

namespace grue {

// Makes a light flicker smoothly, its intensity wandering through Perlin noise over time.
class PerlinNoiseLight : public Cloneable<PerlinNoiseLight> {
public:
    float maxIntensity = 1.0f;
    float minIntensity = 0.0f;
    float blinkSpeed = 1.0f;  // noise cells per second
    Ref<Light> blinkLight;    // the light on this object

    void Start() override;
    void Update() override;
};

// Two-dimensional Perlin gradient noise, scaled to [0, 1].
float PerlinNoise(float x, float y);

}  // namespace grue
