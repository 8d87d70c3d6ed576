/*
 * Keeps the player's progress in static state and moves it to and from one JSON text in the
 * key-value store. The coin setters save at once, while the score and skin updates change memory
 * only and wait for a later Save. On the way in, Load repeats LoadOnce, which parses the text and
 * hands it to ApplyRecord to copy over the state in memory. Text that fails to load, or is applied
 * only in part, is copied aside, because the next Save overwrites the key.
 */
#include "state/PlayerStatus.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/locale/SystemLanguage.h"
#include "platform/storage/KeyValueStore.h"
#include "state/PlayerProfile.h"
#include "state/ScreenShot.h"
#include "state/UniUtil.h"
#include "state/UnreadableCopies.h"

namespace grue {
namespace {

const GlobalReset reset([] { PlayerStatus::ResetStatics(); });

constexpr float kCoinPanelFadeInSec = 0.5f;
constexpr float kCoinPanelDisplaySec = 1.0f;
constexpr float kCoinPanelFadeOutSec = 0.5f;

Language LanguageFromSystem() {
    switch (GetSystemLanguage()) {
        case SystemLanguage::Japanese: return Language::JPN;
        case SystemLanguage::ChineseSimplified: return Language::CHS;
        case SystemLanguage::ChineseTraditional: return Language::CHT;
        // Plain, unspecified Chinese reads English, like every other language.
        default: return Language::ENG;
    }
}

}  // namespace

void PlayerStatus::ResetStatics() {
    debugOn = kDebugBuild;
    nextSkinCode.reset();
    scoreOffset = 0;
    saved = nullptr;
    invincible = disableRedavIvo = manyMagicCircle = false;
    maxCoin = 999999;
    maxGrueCoin = 999999;
    maxCurrentScore = 99999999;
    maxDeathCount = 99999999;
    coins = grueCoins = currentScore = maxScore = initialPosX = 0;
    playStatus = PlayStatus::Init;
    currentSkin = PlayerSkin::gu0001;
    playerSkins.clear();
    screenShotDatas.clear();
    lastLoginBonusDate = DateTime::MinValue();
    optionData = OptionData{};
    bonusProb = bonusAdProb = bonusStageProb = 0.0f;
    bonusMode = loginBonusAvailable = specialGacha = false;
    playable = true;
    currentMonth = 0;
    version = "1.0.0";
    // Negative marks "not set": GetCurrentSkinIndexWithOffset then ignores the offset, and Awake
    // records the screen size only while both values below are negative.
    skinOffset = -1;
    originalScreenWidth = originalScreenHeight = -1;
    otherMembers.clear();
    playCoinDisplay = gachaCoinDisplay = nullptr;
}

// --- currencies and score ---

void PlayerStatus::Coins(int value) {
    // Widened before subtracting, so that distant int values cannot overflow. From 100 coins, a
    // value of 150 gives a gain of 50; a spend gives a negative gain and leaves the lifetime total
    // alone.
    const long long gain = static_cast<long long>(value) - coins;
    if (gain > 0 && PlayerProfile::Instance) {
        auto* profile = PlayerProfile::Instance;
        // The gain before clamping counts: a player topping out still collected it.
        profile->TotalIdeaRidadazuv(UniUtil::SaturatingAdd(profile->TotalIdeaRidadazuv(), gain));
    }
    // Reaching the cap passes 0 to the panel. With 999990 coins and the default cap, a value of
    // 1000000 adds 10 to the lifetime total, stores 999999 and shows 0.
    int shown = value < maxCoin ? UniUtil::SaturatingAdd(0, gain) : 0;
    coins = std::min(value, maxCoin);
    Save();
    if (playStatus == PlayStatus::Gacha && gachaCoinDisplay) gachaCoinDisplay->RefreshCoinText();
    if (playStatus == PlayStatus::Playing && playCoinDisplay) {
        playCoinDisplay->ShowCoinPanel(kCoinPanelFadeInSec, kCoinPanelDisplaySec, kCoinPanelFadeOutSec, shown);
    }
}

void PlayerStatus::GrueCoins(int value) {
    grueCoins = std::min(value, maxGrueCoin);
    Save();
}

// Takes an amount to add, where Coins takes the new balance. The save happens inside Coins; the
// scores cleared afterwards are not part of the record, so they need no second save.
void PlayerStatus::AddCoinThenReset(int coin) {
    Coins(UniUtil::SaturatingAdd(coins, coin));
    currentScore = 0;
    maxScore = 0;
}

// The score is the distance from the start plus scoreOffset. With initialPosX 10 and scoreOffset
// 100, position 35 scores 125; at or behind the start the score is the offset alone.
void PlayerStatus::SetCurrentScore(int positionX) {
    if (positionX > initialPosX) {
        long long score = static_cast<long long>(positionX) + scoreOffset - initialPosX;
        currentScore = static_cast<int>(std::min<long long>(score, maxCurrentScore));
        maxScore = std::max(maxScore, currentScore);
    } else {
        currentScore = scoreOffset;
    }
}

// --- skin records ---

int PlayerStatus::SkinIndex(int skinIndex) { return skinIndex < 0 ? GetCurrentSkinIndex() : skinIndex; }

void PlayerStatus::UpdateSkinData(CauseOfDeath cause) {
    int index = GetCurrentSkinIndex();
    UpdateSkinDeathData(cause, index);
    UpdateSkinMaxDistance(index);
}

// Keeps one entry per cause: a known cause is counted up, a new one is appended with a count of 1.
void PlayerStatus::UpdateSkinDeathData(CauseOfDeath cause, int skinIndex) {
    auto& deaths = playerSkins.at(SkinIndex(skinIndex)).deathDatas;
    auto it = std::find_if(deaths.begin(), deaths.end(), [&](const DeathData& d) { return d.causeOfDeath == cause; });
    if (it != deaths.end()) {
        DeathCountIncrease(SkinIndex(skinIndex), static_cast<int>(it - deaths.begin()));
    } else {
        deaths.push_back(DeathData{cause, 1});
    }
}

void PlayerStatus::DeathCountIncrease(int skinIndex, int causeIndex) {
    int& count = playerSkins.at(skinIndex).deathDatas.at(causeIndex).count;
    // Compared before adding, so the count stops at maxDeathCount, and a stored count above it is
    // pulled back down.
    count = count < maxDeathCount ? count + 1 : maxDeathCount;
}

// Records currentScore as the skin's best, so it must run before AddCoinThenReset clears the
// score.
void PlayerStatus::UpdateSkinMaxDistance(int skinIndex) {
    int& best = playerSkins.at(SkinIndex(skinIndex)).maxDistance;
    best = std::max(best, currentScore);
}

int PlayerStatus::GetSkinDeathCount(int skinIndex) {
    // Each cause has its own cap, so the sum can exceed it: 60000000 and 50000000 add up to
    // 110000000, reported as 99999999 under the default cap.
    long long total = 0;
    for (const auto& d : playerSkins.at(SkinIndex(skinIndex)).deathDatas) total += d.count;
    return static_cast<int>(std::min<long long>(total, maxDeathCount));
}

// Overwrites only the first cause's count, so the other causes still add to GetSkinDeathCount. The
// current skin must be owned and have at least one death entry, or at() throws.
void PlayerStatus::SetCurrentSkinDeathCount(int count) {
    playerSkins.at(GetCurrentSkinIndex()).deathDatas.at(0).count = std::min(count, maxDeathCount);
}

// --- the record ---

OptionData PlayerStatus::InitialOptions() {
    OptionData options;
    options.volume = 0.6f;
    options.effect = true;
    options.pushNotification = true;
    options.screenshot = true;
    options.quality = static_cast<int>(Quality::Medium);
    options.language = std::string(ToString(LanguageFromSystem()));
    return options;
}

void PlayerStatus::Save() {
    // Sorts the live list, not a copy, so an index taken before a save may name another skin after
    // it. The season and special positions are worked out from this order.
    std::stable_sort(playerSkins.begin(), playerSkins.end(), [](const SkinData& a, const SkinData& b) {
        return static_cast<int>(a.skin) < static_cast<int>(b.skin);
    });

    SaveData data;
    data.coins = coins;
    data.grueCoins = grueCoins;
    data.currentSkin = std::string(ToString(currentSkin));
    data.playerSkins.reserve(playerSkins.size());
    for (const auto& skin : playerSkins) {
        PlayerSkinSaveData& stored = data.playerSkins.emplace_back(
            PlayerSkinSaveData{std::string(ToString(skin.skin)), {}, skin.maxDistance, skin.otherMembers});
        stored.deathSaveDatas.reserve(skin.deathDatas.size());
        for (const auto& death : skin.deathDatas) {
            stored.deathSaveDatas.push_back(
                {std::string(ToString(death.causeOfDeath)), death.count, death.otherMembers});
        }
    }
    data.screenShotDatas = screenShotDatas;
    data.optionData = optionData;
    data.lastLoginBonusDate = lastLoginBonusDate.Format(kDateFormat);
    // Writes the running program's version. ApplyRecord never takes over the stored one, so a
    // loaded record gets the current version at its next save.
    data.version = version;
    data.bonusProb = bonusProb;
    data.bonusAdProb = bonusAdProb;
    data.bonusStageProb = bonusStageProb;
    data.otherMembers = otherMembers;

    std::string json = SaveDataToJson(data);
    Engine::Current().store().Set(kSaveKey, json);
    Log::Message(json);
    Log::Message("Save!");
    // Called last, so listeners run when the new record is already in the store.
    if (saved) saved();
}

void PlayerStatus::Load() {
    // A second pass follows only when LoadOnce has replaced the record. The replacement carries
    // the current version, so the version check then lets it through.
    while (!LoadOnce()) {
    }
}

// One pass of the load; false when the debug version check replaced the record and the load
// must start again.
bool PlayerStatus::LoadOnce() {
    KeyValueStore& store = Engine::Current().store();
    std::string text = store.GetString(kSaveKey);
    Log::Message(text);
    Log::Message("Load!");
    // With nothing stored, as on a first launch, the values already in memory stand.
    if (text.empty()) return true;

    bool complete = false;
    try {
        SaveData data = SaveDataFromJson(text);
        // In debug mode a record of another version is not migrated: the state in memory is saved
        // over it and the pictures are deleted.
        if (debugOn && data.version != version) {
            Save();
            ScreenShot::DeleteAll();
            return false;
        }
        complete = ApplyRecord(data);
    } catch (...) {
        // The player's only copy of their progress: keep it where the next Save cannot reach it.
        UnreadableCopies::Keep(store, kSaveKey, text);
        throw;
    }
    // Entries left out here would vanish from the store at the next Save, so the full text is kept
    // as well.
    if (!complete) UnreadableCopies::Keep(store, kSaveKey, text);
    return true;
}

bool PlayerStatus::ApplyRecord(SaveData& data) {
    bool complete = true;
    auto leaveOut = [&](const std::string& what) {
        Log::Warning("Save record: left out " + what);
        complete = false;
    };
    coins = data.coins;
    grueCoins = data.grueCoins;
    // An unknown or missing skin leaves currentSkin as it was and marks the record incomplete,
    // without stopping the load.
    if (auto skin = TryParse<PlayerSkin>(data.currentSkin.value_or(""))) {
        currentSkin = *skin;
    } else {
        leaveOut("the current skin '" + data.currentSkin.value_or("") + "'");
    }

    // Built apart and moved in whole, so the skins in memory are replaced, not merged. An unknown
    // skin is dropped with its deaths, an unknown cause alone.
    std::vector<SkinData> skins;
    for (auto& stored : data.playerSkins) {
        auto code = TryParse<PlayerSkin>(stored.skin);
        if (!code) {
            leaveOut("the skin '" + stored.skin + "'");
            continue;
        }
        SkinData skin{*code, {}, stored.maxDistance, std::move(stored.otherMembers)};
        for (auto& death : stored.deathSaveDatas) {
            auto cause = TryParse<CauseOfDeath>(death.causeOfDeath);
            if (!cause) {
                leaveOut("the cause '" + death.causeOfDeath + "' of " + stored.skin);
                continue;
            }
            skin.deathDatas.push_back({*cause, death.count, std::move(death.otherMembers)});
        }
        skins.push_back(std::move(skin));
    }
    playerSkins = std::move(skins);
    screenShotDatas = std::move(data.screenShotDatas);
    // A record without options keeps the ones in memory rather than losing them.
    if (data.optionData) {
        optionData = std::move(*data.optionData);
        optionData.volume = std::clamp(optionData.volume, 0.0f, 1.0f);
    }

    if (auto date = DateTime::ParseExact(data.lastLoginBonusDate.value_or(""), kDateFormat)) {
        lastLoginBonusDate = *date;
    } else {
        leaveOut("the login bonus date '" + data.lastLoginBonusDate.value_or("") + "'");
    }
    bonusProb = data.bonusProb;
    bonusAdProb = data.bonusAdProb;
    bonusStageProb = data.bonusStageProb;
    otherMembers = std::move(data.otherMembers);
    return complete;
}

// Sets starting values in memory without saving; Awake loads the stored record over them. The skin
// and screenshot lists are left alone.
void PlayerStatus::InitializeData() {
    playStatus = PlayStatus::Init;
    currentSkin = PlayerSkin::gu0001;
    coins = grueCoins = currentScore = maxScore = 0;
    optionData = InitialOptions();
    lastLoginBonusDate = DateTime::MinValue();
}

// The lists are emptied before Save so that the stored record loses them too; the picture files go
// afterwards.
void PlayerStatus::ResetSaveData() {
    playStatus = PlayStatus::Init;
    currentSkin = PlayerSkin::gu0001;
    coins = grueCoins = currentScore = maxScore = 0;
    playerSkins.clear();
    screenShotDatas.clear();
    optionData = InitialOptions();
    lastLoginBonusDate = DateTime::MinValue();
    Save();
    ScreenShot::DeleteAll();
}

void PlayerStatus::Awake() {
    // Once play has moved past Init, a new scene's Awake skips the starting values and only
    // reloads the record.
    if (playStatus == PlayStatus::Init) InitializeData();
    try {
        Load();
    } catch (const std::exception& e) {
        LogException(e);
        return;
    }
    Engine& engine = Engine::Current();
    // Taken once and before the options are applied, because those can change the resolution.
    if (originalScreenWidth < 0 && originalScreenHeight < 0) {
        originalScreenWidth = engine.screenWidth();
        originalScreenHeight = engine.screenHeight();
    }
    if (applyOptions) applyOptions();
}

}  // namespace grue
