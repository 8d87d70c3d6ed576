#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace grue {

// The lifetime statistics that the achievements are measured against. One instance survives
// every scene; each counter change writes the whole profile under "PROFILE_DATA" and re-checks
// the achievement that the counter feeds. Resetting the save record leaves the profile alone.
class PlayerProfile : public Cloneable<PlayerProfile> {
public:
    // The stored form of the counters, in storage order.
    struct ProfileData {
        std::int32_t accidentDeathCount = 0;
        std::int32_t flattenedDeathCount = 0;
        std::int32_t drowneddDeathCount = 0;
        std::int32_t bombDeathCount = 0;
        std::int32_t fallenDeathCount = 0;
        std::int32_t burnedDeathCount = 0;
        std::int32_t mysteriousDeathCount = 0;
        std::int32_t duplicatedGrueCount = 0;
        std::int32_t superJumpCount = 0;
        std::int32_t totalIdeaRidadazuv = 0;
        std::int32_t magicCircleLustCount = 0;
        std::int32_t magicCircleVanishCount = 0;
        std::int32_t jumpOverRiverCount = 0;
        std::int32_t playerSkinCount = 0;
        // Members of the stored record that this version does not know, kept for the next save.
        std::string otherMembers{};

        bool operator==(const ProfileData&) const = default;
    };

    static constexpr const char* kStoreKey = "PROFILE_DATA";

    static PlayerProfile* Instance;

    int AccidentDeathCount() const { return data_.accidentDeathCount; }
    void AccidentDeathCount(int value);
    int FlattenedDeathCount() const { return data_.flattenedDeathCount; }
    void FlattenedDeathCount(int value);
    int DrowneddDeathCount() const { return data_.drowneddDeathCount; }
    void DrowneddDeathCount(int value);
    int BombDeathCount() const { return data_.bombDeathCount; }
    void BombDeathCount(int value);
    int FallenDeathCount() const { return data_.fallenDeathCount; }
    void FallenDeathCount(int value);
    int BurnedDeathCount() const { return data_.burnedDeathCount; }
    void BurnedDeathCount(int value);
    int MysteriousDeathCount() const { return data_.mysteriousDeathCount; }
    void MysteriousDeathCount(int value);
    int DuplicatedGrueCount() const { return data_.duplicatedGrueCount; }
    void DuplicatedGrueCount(int value);
    int SuperJumpCount() const { return data_.superJumpCount; }
    void SuperJumpCount(int value);
    int TotalIdeaRidadazuv() const { return data_.totalIdeaRidadazuv; }
    void TotalIdeaRidadazuv(int value);
    int MagicCircleLustCount() const { return data_.magicCircleLustCount; }
    void MagicCircleLustCount(int value);
    int MagicCircleVanishCount() const { return data_.magicCircleVanishCount; }
    void MagicCircleVanishCount(int value);
    int JumpOverRiverCount() const { return data_.jumpOverRiverCount; }
    void JumpOverRiverCount(int value);
    int PlayerSkinCount() const { return data_.playerSkinCount; }
    void PlayerSkinCount(int value);

    void Save();
    // Throws when the stored text cannot be read; the counters are then left as they were, and
    // the text is kept as an unreadable copy (see UnreadableCopies).
    void Load();
    void Initialize();
    int GetTotalDeathCount() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Hears each counter change once it is saved: the achievements re-check what the counter
    // feeds. The achievements subscribe; the global reset clears it.
    using CounterChanged = std::function<void(std::int32_t ProfileData::*counter)>;
    static inline CounterChanged counterChanged;

private:
    void SetCounter(std::int32_t ProfileData::*counter, int value);

    ProfileData data_;
};

}  // namespace grue
