/*
 * Works out where the gallery camera should stand for a kind and eases it there. Start copies the
 * row spacing from SkinGenerator; UpdateIndexAndNewPos turns the kind into a line and a column,
 * then into newPos, which Update closes in on. The line depends on the shared PlayerStatus
 * selection, so currentSkin and skinOffset must be set before a new position is asked for.
 */
#include "gacha/SkinCamera.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gacha/SkinGenerator.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerModel.h"
#include "state/PlayerStatus.h"

namespace grue {

SkinCamera* SkinCamera::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { SkinCamera::Instance = nullptr; });

// Closer than this the camera counts as arrived.
constexpr float kArrivedSquared = 1e-10f;

[[noreturn]] void UnknownGrueType(GrueType type) {
    throw std::runtime_error("Unknown Grue Type: " + std::string(ToString(type)));
}

}  // namespace

void SkinCamera::Awake() {
    Instance = this;
}

// The check keeps a camera that registered later from being cleared by the end of an earlier one.
void SkinCamera::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// SkinGenerator::Instance must be set by now. The position is set directly, so the scene opens on
// the current Grue without a glide.
void SkinCamera::Start() {
    const SkinGenerator& rows = *SkinGenerator::Instance;
    xMoveDistance = rows.generateDistance;
    zMoveDistance = rows.generateGrueTypeDistance;
    grueType = CurrentSkinKind();
    UpdateIndexAndNewPos();
    gameObject()->SetPosition(newPos);
}

// With smoothness 0.25 and 8 units left, one frame covers 2 and the next 1.5. The clamp keeps a
// larger setting from overshooting newPos.
void SkinCamera::Update() {
    glm::vec3 position = gameObject()->position();
    glm::vec3 remaining = newPos - position;
    if (glm::dot(remaining, remaining) < kArrivedSquared) return;
    // A step per frame, not per second: the glide eases out the same at any frame rate's count.
    gameObject()->SetPosition(position + std::clamp(smoothness, 0.0f, 1.0f) * remaining);
}

void SkinCamera::UpdateIndexAndNewPos() {
    currentLineIndex = LineOf(grueType);
    currentColumnIndex = ColumnOf(grueType);
    newPos = {positionOffset.x + xMoveDistance * static_cast<float>(currentLineIndex), positionOffset.y,
              positionOffset.z - zMoveDistance * static_cast<float>(currentColumnIndex)};
}

void SkinCamera::UpdateGrueType(GrueType type) {
    grueType = type;
    UpdateIndexAndNewPos();
}

int SkinCamera::ColumnOf(GrueType type) {
    switch (type) {
        case GrueType::Normal:
            return 0;
        case GrueType::Season:
            return 1;
        case GrueType::Special:
            return 2;
    }
    UnknownGrueType(type);
}

GrueType SkinCamera::CurrentSkinKind() {
    SceneObject* skin = PlayerStatus::GetCurrentSkinObject();
    auto* model = skin ? skin->GetComponent<PlayerModel>() : nullptr;
    return model ? model->grueType : GrueType::Normal;
}

int SkinCamera::LineOf(GrueType type) const {
    if (type == CurrentSkinKind()) {
        switch (type) {
            case GrueType::Normal:
                return PlayerStatus::GetCurrentSkinIndex();
            case GrueType::Season:
                return PlayerStatus::GetCurrentSeasonSkinIndex();
            case GrueType::Special:
                // A locked Grue's line is its cell's, past the owned ones, wherever the current
                // special Grue stands among them.
                if (PlayerStatus::skinOffset >= 0)
                    return PlayerStatus::GetSpecialSkinCount() + PlayerStatus::skinOffset;
                return PlayerStatus::GetCurrentSpecialSkinIndexWithOffset();
        }
    } else {
        // Reached when the current skin is of another kind, as after opening a tab with nothing
        // owned. Special then has no owned cells, so skinOffset alone is the line.
        switch (type) {
            case GrueType::Normal:
                throw std::runtime_error("WTF!?");
            case GrueType::Season:
                return 0;
            case GrueType::Special:
                return PlayerStatus::skinOffset;
        }
    }
    UnknownGrueType(type);
}

}  // namespace grue
