#pragma once

namespace grue {

// The scenes the game moves between. The start scene is not among them: it runs once, first,
// and nothing ever returns to it.
inline constexpr const char* kPlayScene = "PlayScene";
inline constexpr const char* kGachaScene = "Gacha_Timeline";
inline constexpr const char* kSkinScene = "SkinScene";
inline constexpr const char* kPhotoScene = "PhotoScene";

}  // namespace grue
