/*
 * Keeps the player's lifetime counters in memory and mirrors them as one JSON record in the
 * key-value store. Awake claims the shared Instance, and Start then loads the record or creates a
 * fresh one. Each setter goes through SetCounter, which changes one counter, saves the whole
 * record and then tells the listener. The kMembers table drives both writing and reading, so the
 * two directions agree on keys.
 */
#include "state/PlayerProfile.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "state/JsonFields.h"
#include "state/JsonWriter.h"
#include "state/UniUtil.h"
#include "state/UnreadableCopies.h"

namespace grue {

PlayerProfile* PlayerProfile::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] {
    PlayerProfile::Instance = nullptr;
    PlayerProfile::counterChanged = nullptr;
});

using ProfileData = PlayerProfile::ProfileData;

// The stored members, in storage order.
constexpr std::array<std::pair<const char*, std::int32_t ProfileData::*>, 14> kMembers{{
    {"accidentDeathCount", &ProfileData::accidentDeathCount},
    {"flattenedDeathCount", &ProfileData::flattenedDeathCount},
    {"drowneddDeathCount", &ProfileData::drowneddDeathCount},
    {"bombDeathCount", &ProfileData::bombDeathCount},
    {"fallenDeathCount", &ProfileData::fallenDeathCount},
    {"burnedDeathCount", &ProfileData::burnedDeathCount},
    {"mysteriousDeathCount", &ProfileData::mysteriousDeathCount},
    {"duplicatedGrueCount", &ProfileData::duplicatedGrueCount},
    {"superJumpCount", &ProfileData::superJumpCount},
    {"totalIdeaRidadazuv", &ProfileData::totalIdeaRidadazuv},
    {"magicCircleLustCount", &ProfileData::magicCircleLustCount},
    {"magicCircleVanishCount", &ProfileData::magicCircleVanishCount},
    {"jumpOverRiverCount", &ProfileData::jumpOverRiverCount},
    {"playerSkinCount", &ProfileData::playerSkinCount},
}};

// A counter without a row in kMembers is not saved. The keys are the storage format: rename one,
// and an existing record's value counts as unknown, is carried along in otherMembers, and the
// counter starts from its default.
std::string ToJson(const ProfileData& data) {
    JsonWriter out;
    out.BeginObject();
    for (const auto& [key, member] : kMembers) out.Key(key).Int(data.*member);
    out.Members(data.otherMembers).EndObject();
    return out.Take();
}

ProfileData ProfileDataFromJson(std::string_view text) {
    const Json json = ParseJsonObject(text);
    // Filled from scratch, so members the record lacks keep their defaults and an error part way
    // through never reaches the profile's own data_.
    ProfileData data;
    for (const auto& [key, member] : kMembers) ReadMember(json, key, data.*member);
    data.otherMembers = OtherMembers(json, [](std::string_view key) {
        return std::any_of(kMembers.begin(), kMembers.end(), [&](const auto& m) { return key == m.first; });
    });
    return data;
}

}  // namespace

// Like the setters below, takes the new total, not an increment: passing 1 sets the count to 1
// whatever it was.
void PlayerProfile::AccidentDeathCount(int value) {
    SetCounter(&ProfileData::accidentDeathCount, value);
}
void PlayerProfile::FlattenedDeathCount(int value) {
    SetCounter(&ProfileData::flattenedDeathCount, value);
}
void PlayerProfile::DrowneddDeathCount(int value) {
    SetCounter(&ProfileData::drowneddDeathCount, value);
}
void PlayerProfile::BombDeathCount(int value) {
    SetCounter(&ProfileData::bombDeathCount, value);
}
void PlayerProfile::FallenDeathCount(int value) {
    SetCounter(&ProfileData::fallenDeathCount, value);
}
void PlayerProfile::BurnedDeathCount(int value) {
    SetCounter(&ProfileData::burnedDeathCount, value);
}
void PlayerProfile::MysteriousDeathCount(int value) {
    SetCounter(&ProfileData::mysteriousDeathCount, value);
}

// From here down the counters are not deaths, and GetTotalDeathCount leaves them out.
void PlayerProfile::DuplicatedGrueCount(int value) {
    SetCounter(&ProfileData::duplicatedGrueCount, value);
}

void PlayerProfile::SuperJumpCount(int value) {
    SetCounter(&ProfileData::superJumpCount, value);
}

void PlayerProfile::TotalIdeaRidadazuv(int value) {
    SetCounter(&ProfileData::totalIdeaRidadazuv, value);
}

void PlayerProfile::MagicCircleLustCount(int value) {
    SetCounter(&ProfileData::magicCircleLustCount, value);
}

void PlayerProfile::MagicCircleVanishCount(int value) {
    SetCounter(&ProfileData::magicCircleVanishCount, value);
}

void PlayerProfile::JumpOverRiverCount(int value) {
    SetCounter(&ProfileData::jumpOverRiverCount, value);
}

void PlayerProfile::PlayerSkinCount(int value) {
    SetCounter(&ProfileData::playerSkinCount, value);
}

// The member pointer picks the counter and also tells the listener which one changed. The listener
// runs last, so it finds the new value both in memory and handed to the store. An unchanged value
// is still saved and announced.
void PlayerProfile::SetCounter(std::int32_t ProfileData::*counter, int value) {
    data_.*counter = value;
    Save();
    if (counterChanged) counterChanged(counter);
}

void PlayerProfile::Save() {
    // Writes every counter each time, not just the changed one, so several setters in a row mean
    // several full writes.
    Engine::Current().store().Set(kStoreKey, ToJson(data_));
    Log::Message("Save Player Profile");
}

void PlayerProfile::Load() {
    KeyValueStore& store = Engine::Current().store();
    const std::string text = store.GetString(kStoreKey);
    // Empty text counts as no record yet; Initialize then stores the defaults, so the next load
    // finds one.
    if (text.empty()) {
        Initialize();
    } else {
        try {
            data_ = ProfileDataFromJson(text);
        } catch (...) {
            // The raw text is handed over before the error moves on, because a later SetCounter
            // would replace the record under kStoreKey with whatever data_ holds. The failed parse
            // leaves data_ as it was, and the defaults are not stored here.
            UnreadableCopies::Keep(store, kStoreKey, text);
            throw;
        }
    }
    Log::Message("Load Player Profile");
}

void PlayerProfile::Initialize() {
    // Replaces otherMembers along with the counters. No listener is told, since this bypasses
    // SetCounter.
    data_ = ProfileData{};
    Log::Message("Initialize Player Profile");
    Save();
}

int PlayerProfile::GetTotalDeathCount() const {
    // The leading 0LL makes the whole sum 64-bit: two counts of 2,000,000,000 already exceed an
    // int. A new kind of death has to be added here as well as to kMembers.
    const long long total = 0LL + data_.accidentDeathCount + data_.flattenedDeathCount + data_.drowneddDeathCount +
                            data_.bombDeathCount + data_.fallenDeathCount + data_.burnedDeathCount +
                            data_.mysteriousDeathCount;
    return UniUtil::SaturatingAdd(0, total);
}

// Has to run before Start, which loads only when Instance points to this object.
void PlayerProfile::Awake() { ClaimSurvivingInstance(*this, Instance); }

void PlayerProfile::Start() {
    // A second copy from a reloaded scene is on its way out and leaves the store alone.
    if (Instance != this) return;
    // Throws if the stored record is unreadable, in which case the step below is not reached.
    Load();
    // The render pipeline's debug updater has no place in the shipped game.
    if (SceneObject* updater = Engine::Current().Find("[Debug Updater]")) Engine::Current().Destroy(updater);
}

// Counterpart of the claim made in Awake.
void PlayerProfile::OnDestroy() { ReleaseInstance(*this, Instance); }

}  // namespace grue
