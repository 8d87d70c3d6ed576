#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "state/GameEnums.h"
#include "state/GameRecords.h"

namespace grue {

class SceneObject;

// Screens that show the coin count; each registers itself while it lives.
class CoinDisplay {
public:
    virtual ~CoinDisplay() = default;
    // The play screen's coin panel: fade in, show `amount`, fade out (seconds).
    virtual void ShowCoinPanel(float fadeInSec, float displaySec, float fadeOutSec, int amount) = 0;
    // The gacha screen's coin text.
    virtual void RefreshCoinText() = 0;
};

// The hub of the game's state. All of it is global, one copy for the whole program; the
// component only marks the scenes that reload the save record when they are created.
class PlayerStatus : public Cloneable<PlayerStatus> {
public:
    static constexpr const char* kSaveKey = "SAVE_DATA";
    static constexpr const char* kDateFormat = "yyyy-MM-dd HH-mm-ss";

    // Whether this is a debug build (-DGRUE_DEBUG=ON): the game starts with debugOn set to it.
#ifdef GRUE_DEBUG
    static constexpr bool kDebugBuild = true;
#else
    static constexpr bool kDebugBuild = false;
#endif

    // --- global state, in declaration order ---
    static inline bool debugOn = kDebugBuild;
    static inline std::optional<std::string> nextSkinCode;
    static inline int scoreOffset = 0;
    static inline bool invincible = false;
    static inline bool disableRedavIvo = false;
    static inline bool manyMagicCircle = false;
    static inline int maxCoin = 999999;
    static inline int maxGrueCoin = 999999;
    static inline int maxCurrentScore = 99999999;
    static inline int maxDeathCount = 99999999;
    static inline int coins = 0;
    static inline int grueCoins = 0;
    static inline int currentScore = 0;
    static inline int maxScore = 0;
    static inline int initialPosX = 0;
    static inline PlayStatus playStatus = PlayStatus::Init;
    static inline PlayerSkin currentSkin = PlayerSkin::gu0001;
    static inline std::vector<SkinData> playerSkins;
    static inline std::vector<ScreenShotData> screenShotDatas;
    static inline DateTime lastLoginBonusDate;
    static inline OptionData optionData;
    static inline float bonusProb = 0.0f;
    static inline float bonusAdProb = 0.0f;
    static inline float bonusStageProb = 0.0f;
    static inline bool bonusMode = false;
    static inline bool loginBonusAvailable = false;
    static inline bool specialGacha = false;
    static inline bool playable = true;
    static inline int currentMonth = 0;
    static inline std::string version = "1.0.0";
    static inline int skinOffset = -1;
    static inline int originalScreenWidth = -1;
    static inline int originalScreenHeight = -1;
    // Members of the stored record that this version does not know, written back at every save.
    static inline std::string otherMembers;

    // The play and gacha screens' coin displays, when they exist.
    static inline CoinDisplay* playCoinDisplay = nullptr;
    static inline CoinDisplay* gachaCoinDisplay = nullptr;

    // --- currencies and score ---
    static int Coins() { return coins; }
    static void Coins(int value);
    static int GrueCoins() { return grueCoins; }
    static void GrueCoins(int value);
    static void AddCoinThenReset(int coin);
    static void SetCurrentScore(int positionX);

    // --- skin records ---
    static void UpdateSkinData(CauseOfDeath cause);
    static void UpdateSkinDeathData(CauseOfDeath cause, int skinIndex);
    static void DeathCountIncrease(int skinIndex, int causeIndex);
    static void UpdateSkinMaxDistance(int skinIndex);
    static int GetSkinDeathCount(int skinIndex);
    static void SetCurrentSkinDeathCount(int count);
    static SceneObject* GetCurrentSkinObject();

    // --- skin catalogue queries ---
    // Whether playerSkins holds the skin that the catalogue template is named after.
    static bool IsOwned(const SceneObject& skinTemplate);
    static int GetCurrentSkinIndex();
    static int GetNormalSkinCount();
    static int GetSeasonSkinCount();
    static int GetSpecialSkinCount();
    static int GetCurrentSeasonSkinIndex();
    static int GetCurrentSpecialSkinIndex();
    static int GetCurrentSkinIndexWithOffset();
    static int GetCurrentSpecialSkinIndexWithOffset();
    static int GetSpecialSkinOffset() { return skinOffset; }
    static int GetLockedSpecialGrueCount();
    static SceneObject* GetNextUnlockSpeciralGrue();
    static int GetNextUnlockSpeciralGrueRidadazuvCount();

    // --- the record ---
    static void Save();
    static void Load();
    // Hears every save: the achievements re-check the coins. They subscribe; the reset clears it.
    static inline std::function<void()> saved;
    static void InitializeData();
    static void ResetSaveData();

    // Back to the values the program starts with (tests, via the global reset).
    static void ResetStatics();
    // The options of a first launch (the system's language among them).
    static OptionData InitialOptions();

    // The creation step: initial data on first start, then the stored record over it.
    void Awake() override;
    // Applies the loaded options (language, screen resolution) at the end of Awake; the scene
    // that carries the store passes the options' way of doing it in.
    std::function<void()> applyOptions;
    void OnApplicationQuit() override { Save(); }

private:
    static int SkinIndex(int skinIndex);
    static bool LoadOnce();
    // Copies the parts of a read record that name what the game knows; false when some entry
    // (an unknown skin or cause, a missing current skin or date) had to be left out.
    static bool ApplyRecord(SaveData& data);
};

}  // namespace grue
