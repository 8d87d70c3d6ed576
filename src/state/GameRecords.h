#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameEnums.h"

namespace grue {

// --- in memory (the status store's own lists) ---

// Deaths of one cause with one skin.
struct DeathData {
    CauseOfDeath causeOfDeath = CauseOfDeath::Alive;
    std::int32_t count = 0;
    std::string otherMembers{};  // what the stored record held beyond these, kept for the next save

    bool operator==(const DeathData&) const = default;
};

// One owned skin; deathDatas lists each cause once, in the order the causes first happened.
struct SkinData {
    PlayerSkin skin{};
    std::vector<DeathData> deathDatas;
    std::int32_t maxDistance = 0;
    std::string otherMembers{};

    bool operator==(const SkinData&) const = default;
};

// --- stored in the save record, members in this order; enumerations by member name ---
// Each record keeps the members it does not know as compact text ("a":1,"b":[2]) in
// `otherMembers`, written after its own: a save made by this version keeps what a later one stored.

// The store fills volume, language and quality with the initial options; a bare record has
// only the three switches on.
struct OptionData {
    float volume = 0.0f;
    bool effect = true;
    bool pushNotification = true;
    bool screenshot = true;
    std::string language;
    std::int32_t quality = 0;
    std::string otherMembers{};

    bool operator==(const OptionData&) const = default;
};

struct DeathSaveData {
    std::string causeOfDeath;
    std::int32_t count = 0;
    std::string otherMembers{};

    bool operator==(const DeathSaveData&) const = default;
};

struct PlayerSkinSaveData {
    std::string skin;
    std::vector<DeathSaveData> deathSaveDatas;
    std::int32_t maxDistance = 0;
    std::string otherMembers{};

    bool operator==(const PlayerSkinSaveData&) const = default;
};

// The metadata of one death screenshot, shown in the photo album.
struct ScreenShotData {
    std::int32_t distance = 0;
    std::string messageCode;
    std::string date;       // "yyyy/MM/dd HH:mm:ss", local time of death
    std::string photoName;  // "yyyy-MM-dd_HH-mm-ss.png", no folder
    std::int32_t deathCount = 0;
    std::string causeOfDeath;
    std::string otherMembers{};

    bool operator==(const ScreenShotData&) const = default;
};

// The whole save record. Strings that a record may lack are optional: loading tells an absent
// currentSkin or lastLoginBonusDate (an error) and an absent version (a reset in debug builds)
// from stored text. A record without optionData leaves the store's options as they are.
struct SaveData {
    std::int32_t coins = 0;
    std::int32_t grueCoins = 0;
    std::optional<std::string> currentSkin;
    std::vector<PlayerSkinSaveData> playerSkins;
    std::vector<ScreenShotData> screenShotDatas;
    std::optional<OptionData> optionData;
    std::optional<std::string> lastLoginBonusDate;  // "yyyy-MM-dd HH-mm-ss"
    std::optional<std::string> version;
    float bonusProb = 0.0f;
    float bonusAdProb = 0.0f;
    float bonusStageProb = 0.0f;
    std::string otherMembers{};

    bool operator==(const SaveData&) const = default;
};

// Compact JSON in field order; absent members are left out.
std::string SaveDataToJson(const SaveData& data);
// Unknown members go to otherMembers and missing ones keep the defaults above; text that is not
// a JSON object, nests too deeply, or has a member of the wrong type, throws.
SaveData SaveDataFromJson(std::string_view text);

}  // namespace grue
