#pragma once

#include <glm/glm.hpp>

namespace grue::Palette {

// The colours of the voxel world, shared by every model so the strip reads as one place.
inline const glm::vec4 kGrassLight{0.56f, 0.82f, 0.33f, 1.0f};
inline const glm::vec4 kGrassDark{0.49f, 0.75f, 0.29f, 1.0f};
inline const glm::vec4 kRoad{0.33f, 0.34f, 0.38f, 1.0f};
inline const glm::vec4 kRoadStripe{0.93f, 0.93f, 0.88f, 1.0f};
inline const glm::vec4 kWater{0.27f, 0.64f, 0.95f, 1.0f};
inline const glm::vec4 kLogBark{0.55f, 0.36f, 0.22f, 1.0f};
inline const glm::vec4 kTrunk{0.5f, 0.33f, 0.2f, 1.0f};
inline const glm::vec4 kLeaves{0.27f, 0.62f, 0.27f, 1.0f};
inline const glm::vec4 kLeavesLight{0.36f, 0.72f, 0.31f, 1.0f};
inline const glm::vec4 kRock{0.6f, 0.6f, 0.64f, 1.0f};
inline const glm::vec4 kCarRed{0.9f, 0.25f, 0.22f, 1.0f};
inline const glm::vec4 kCarWindow{0.55f, 0.78f, 0.92f, 1.0f};
inline const glm::vec4 kTyre{0.15f, 0.15f, 0.17f, 1.0f};
inline const glm::vec4 kCoin{1.0f, 0.8f, 0.2f, 1.0f};

// The Grue: a round purple night creature with big eyes.
inline const glm::vec4 kGrueBody{0.47f, 0.27f, 0.72f, 1.0f};
inline const glm::vec4 kGrueBelly{0.78f, 0.66f, 0.93f, 1.0f};
inline const glm::vec4 kGrueEye{0.98f, 0.98f, 0.95f, 1.0f};
inline const glm::vec4 kGruePupil{0.1f, 0.08f, 0.15f, 1.0f};
inline const glm::vec4 kGrueHorn{1.0f, 0.82f, 0.35f, 1.0f};
inline const glm::vec4 kGrueMouth{0.95f, 0.45f, 0.55f, 1.0f};

inline const glm::vec4 kSky{0.55f, 0.8f, 0.96f, 1.0f};

}  // namespace grue::Palette
