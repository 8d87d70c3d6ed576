/*
 * Turns SaveData into JSON text and back. Each record type has a Write overload and a matching
 * Read function, and the outer records call those of the records inside them. Members that a
 * reader does not list by name go into otherMembers, and the writer appends them at the end of the
 * object, so they survive a load and a save. A new field therefore needs the same key in three
 * places: the writer, the reader and the reader's list of names.
 */
#include "state/GameRecords.h"

#include "state/JsonFields.h"
#include "state/JsonWriter.h"

namespace grue {
namespace {

// The cause is written as the text it holds, without a check against the names of CauseOfDeath.
void Write(JsonWriter& out, const DeathSaveData& death) {
    out.BeginObject();
    out.Key("causeOfDeath").String(death.causeOfDeath);
    out.Key("count").Int(death.count);
    out.Members(death.otherMembers).EndObject();
}

void Write(JsonWriter& out, const PlayerSkinSaveData& skin) {
    out.BeginObject();
    out.Key("skin").String(skin.skin);
    // The deaths are nested inside their skin, so the array must be closed before maxDistance is
    // written as a member of the skin.
    out.Key("deathSaveDatas").BeginArray();
    for (const auto& death : skin.deathSaveDatas) Write(out, death);
    out.EndArray();
    out.Key("maxDistance").Int(skin.maxDistance);
    out.Members(skin.otherMembers).EndObject();
}

void Write(JsonWriter& out, const ScreenShotData& shot) {
    out.BeginObject();
    out.Key("distance").Int(shot.distance);
    out.Key("messageCode").String(shot.messageCode);
    out.Key("date").String(shot.date);
    out.Key("photoName").String(shot.photoName);
    out.Key("deathCount").Int(shot.deathCount);
    out.Key("causeOfDeath").String(shot.causeOfDeath);
    out.Members(shot.otherMembers).EndObject();
}

void Write(JsonWriter& out, const OptionData& options) {
    out.BeginObject();
    out.Key("volume").Float(options.volume);
    out.Key("effect").Bool(options.effect);
    out.Key("pushNotification").Bool(options.pushNotification);
    out.Key("screenshot").Bool(options.screenshot);
    out.Key("language").String(options.language);
    // Quality is a plain number here, unlike the language, which is text; neither is checked
    // against its enumeration.
    out.Key("quality").Int(options.quality);
    out.Members(options.otherMembers).EndObject();
}

// The Write overloads must stand above this template. They are in an unnamed namespace, where
// lookup by argument type does not find one that is declared later.
template <class T>
void WriteArray(JsonWriter& out, const char* key, const std::vector<T>& records) {
    out.Key(key).BeginArray();
    for (const auto& record : records) Write(out, record);
    out.EndArray();
}

OptionData ReadOptionData(const Json& json) {
    // Starts from the struct's own defaults, which the members that are read then replace.
    OptionData options;
    ReadMember(json, "volume", options.volume);
    ReadMember(json, "effect", options.effect);
    ReadMember(json, "pushNotification", options.pushNotification);
    ReadMember(json, "screenshot", options.screenshot);
    ReadMember(json, "language", options.language);
    ReadMember(json, "quality", options.quality);
    // The list must repeat the keys read above. A key left out would count as unknown and be
    // written twice on the next save, once by name and once from otherMembers.
    options.otherMembers =
        OtherMembers(json, {"volume", "effect", "pushNotification", "screenshot", "language", "quality"});
    return options;
}

DeathSaveData ReadDeathSaveData(const Json& json) {
    DeathSaveData death;
    ReadMember(json, "causeOfDeath", death.causeOfDeath);
    ReadMember(json, "count", death.count);
    death.otherMembers = OtherMembers(json, {"causeOfDeath", "count"});
    return death;
}

PlayerSkinSaveData ReadPlayerSkinSaveData(const Json& json) {
    PlayerSkinSaveData skin;
    ReadMember(json, "skin", skin.skin);
    // Runs ReadDeathSaveData for the array's records, so unknown members inside a death are kept
    // with that death.
    ReadRecords(json, "deathSaveDatas", skin.deathSaveDatas, ReadDeathSaveData);
    ReadMember(json, "maxDistance", skin.maxDistance);
    skin.otherMembers = OtherMembers(json, {"skin", "deathSaveDatas", "maxDistance"});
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
    shot.otherMembers =
        OtherMembers(json, {"distance", "messageCode", "date", "photoName", "deathCount", "causeOfDeath"});
    return shot;
}

}  // namespace

// The writer's starting size grows with the record counts: two skins and three screenshots give
// 512 + 320 * 5 = 2112 bytes.
std::string SaveDataToJson(const SaveData& data) {
    // A skin with its deaths and a screenshot record take about 300 bytes each.
    JsonWriter out(512 + 320 * (data.playerSkins.size() + data.screenShotDatas.size()));
    out.BeginObject();
    out.Key("coins").Int(data.coins);
    out.Key("grueCoins").Int(data.grueCoins);
    // An absent optional leaves its key out altogether, which keeps it distinct from an empty
    // string. The same holds for optionData, lastLoginBonusDate and version.
    if (data.currentSkin) out.Key("currentSkin").String(*data.currentSkin);
    WriteArray(out, "playerSkins", data.playerSkins);
    WriteArray(out, "screenShotDatas", data.screenShotDatas);
    // Key hands back the writer, so the options object is written directly as this key's value.
    if (data.optionData) Write(out.Key("optionData"), *data.optionData);
    if (data.lastLoginBonusDate) out.Key("lastLoginBonusDate").String(*data.lastLoginBonusDate);
    if (data.version) out.Key("version").String(*data.version);
    out.Key("bonusProb").Float(data.bonusProb);
    out.Key("bonusAdProb").Float(data.bonusAdProb);
    out.Key("bonusStageProb").Float(data.bonusStageProb);
    out.Members(data.otherMembers).EndObject();
    return out.Take();
}

SaveData SaveDataFromJson(std::string_view text) {
    const Json json = ParseJsonObject(text);
    SaveData data;
    ReadMember(json, "coins", data.coins);
    ReadMember(json, "grueCoins", data.grueCoins);
    ReadMember(json, "currentSkin", data.currentSkin);
    ReadRecords(json, "playerSkins", data.playerSkins, ReadPlayerSkinSaveData);
    ReadRecords(json, "screenShotDatas", data.screenShotDatas, ReadScreenShotData);
    // Without this member data.optionData stays empty, and saving leaves it out again. A value of
    // another type is reported as an error instead of being read as default options.
    if (const Json* options = FindMember(json, "optionData")) {
        if (!options->is_object()) ThrowWrongType("optionData", "an object");
        data.optionData = ReadOptionData(*options);
    }
    ReadMember(json, "lastLoginBonusDate", data.lastLoginBonusDate);
    ReadMember(json, "version", data.version);
    ReadMember(json, "bonusProb", data.bonusProb);
    ReadMember(json, "bonusAdProb", data.bonusAdProb);
    ReadMember(json, "bonusStageProb", data.bonusStageProb);
    // Optional keys are listed even when the text lacks them, since the list describes what this
    // reader knows, not what it found.
    data.otherMembers = OtherMembers(json, {"coins", "grueCoins", "currentSkin", "playerSkins", "screenShotDatas",
                                            "optionData", "lastLoginBonusDate", "version", "bonusProb",
                                            "bonusAdProb", "bonusStageProb"});
    return data;
}

}  // namespace grue
