#include "state/GameRecords.h"

#include "state/JsonFields.h"

namespace grue {
namespace {

Json ToJson(const DeathSaveData& death);
Json ToJson(const PlayerSkinSaveData& skin);
Json ToJson(const ScreenShotData& shot);

template <class T>
Json ToJsonArray(const std::vector<T>& records) {
    Json json = Json::array();
    for (const auto& record : records) json.push_back(ToJson(record));
    return json;
}

Json ToJson(const OptionData& options) {
    Json json = Json::object();
    json["volume"] = JsonFloat(options.volume);
    json["effect"] = options.effect;
    json["pushNotification"] = options.pushNotification;
    json["screenshot"] = options.screenshot;
    json["language"] = options.language;
    json["quality"] = options.quality;
    return json;
}

Json ToJson(const DeathSaveData& death) {
    Json json = Json::object();
    json["causeOfDeath"] = death.causeOfDeath;
    json["count"] = death.count;
    return json;
}

Json ToJson(const PlayerSkinSaveData& skin) {
    Json json = Json::object();
    json["skin"] = skin.skin;
    json["deathSaveDatas"] = ToJsonArray(skin.deathSaveDatas);
    json["maxDistance"] = skin.maxDistance;
    return json;
}

Json ToJson(const ScreenShotData& shot) {
    Json json = Json::object();
    json["distance"] = shot.distance;
    json["messageCode"] = shot.messageCode;
    json["date"] = shot.date;
    json["photoName"] = shot.photoName;
    json["deathCount"] = shot.deathCount;
    json["causeOfDeath"] = shot.causeOfDeath;
    return json;
}

OptionData ReadOptionData(const Json& json) {
    OptionData options;
    ReadMember(json, "volume", options.volume);
    ReadMember(json, "effect", options.effect);
    ReadMember(json, "pushNotification", options.pushNotification);
    ReadMember(json, "screenshot", options.screenshot);
    ReadMember(json, "language", options.language);
    ReadMember(json, "quality", options.quality);
    return options;
}

DeathSaveData ReadDeathSaveData(const Json& json) {
    DeathSaveData death;
    ReadMember(json, "causeOfDeath", death.causeOfDeath);
    ReadMember(json, "count", death.count);
    return death;
}

PlayerSkinSaveData ReadPlayerSkinSaveData(const Json& json) {
    PlayerSkinSaveData skin;
    ReadMember(json, "skin", skin.skin);
    ReadRecords(json, "deathSaveDatas", skin.deathSaveDatas, ReadDeathSaveData);
    ReadMember(json, "maxDistance", skin.maxDistance);
    return skin;
}

ScreenShotData ReadScreenShotData(const Json& json) {
    ScreenShotData shot;
    ReadMember(json, "distance", shot.distance);
    ReadMember(json, "messageCode", shot.messageCode);
    ReadMember(json, "date", shot.date);
    ReadMember(json, "photoName", shot.photoName);
    ReadMember(json, "deathCount", shot.deathCount);
    ReadMember(json, "causeOfDeath", shot.causeOfDeath);
    return shot;
}

}  // namespace

std::string SaveDataToJson(const SaveData& data) {
    Json json = Json::object();
    json["coins"] = data.coins;
    json["grueCoins"] = data.grueCoins;
    if (data.currentSkin) json["currentSkin"] = *data.currentSkin;
    json["playerSkins"] = ToJsonArray(data.playerSkins);
    json["screenShotDatas"] = ToJsonArray(data.screenShotDatas);
    if (data.optionData) json["optionData"] = ToJson(*data.optionData);
    if (data.lastLoginBonusDate) json["lastLoginBonusDate"] = *data.lastLoginBonusDate;
    if (data.version) json["version"] = *data.version;
    json["bonusProb"] = JsonFloat(data.bonusProb);
    json["bonusAdProb"] = JsonFloat(data.bonusAdProb);
    json["bonusStageProb"] = JsonFloat(data.bonusStageProb);
    return json.dump();
}

SaveData SaveDataFromJson(std::string_view text) {
    const Json json = ParseJsonObject(text);
    SaveData data;
    ReadMember(json, "coins", data.coins);
    ReadMember(json, "grueCoins", data.grueCoins);
    ReadMember(json, "currentSkin", data.currentSkin);
    ReadRecords(json, "playerSkins", data.playerSkins, ReadPlayerSkinSaveData);
    ReadRecords(json, "screenShotDatas", data.screenShotDatas, ReadScreenShotData);
    if (const Json* options = FindMember(json, "optionData")) {
        if (!options->is_object()) ThrowWrongType("optionData", "an object");
        data.optionData = ReadOptionData(*options);
    }
    ReadMember(json, "lastLoginBonusDate", data.lastLoginBonusDate);
    ReadMember(json, "version", data.version);
    ReadMember(json, "bonusProb", data.bonusProb);
    ReadMember(json, "bonusAdProb", data.bonusAdProb);
    ReadMember(json, "bonusStageProb", data.bonusStageProb);
    return data;
}

}  // namespace grue
