#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace grue {

// The game's screen or phase; held by the status store, never stored.
enum class PlayStatus : std::int32_t {
    Init = 0,
    Home = 1,
    Skin = 2,
    Playing = 3,
    Dead = 4,
    Gacha = 5,
    Photo = 6,
    Option = 7,
    License = 8,
    Language = 9,
    Credits = 10,
    Debug = 11,
};

// How a run ended; stored by name in the save record and the screenshot metadata.
enum class CauseOfDeath : std::int32_t {
    Alive = 0,
    Bombed = 1,
    Flattened = 2,
    Drowned = 3,
    Lava = 4,
    Accident = 5,
    FallenDown = 6,
    RedavIvo = 7,
};

enum class Language : std::int32_t {
    CHS = 0,
    CHT = 1,
    ENG = 2,
    JPN = 3,
};

// Graphics quality; the options store it as a plain integer, and 0 names no level.
enum class Quality : std::int32_t {
    Low = 1,
    Medium = 2,
    High = 3,
};

enum class GrueType : std::int32_t {
    Normal = 0,
    Season = 1,
    Special = 2,
};

// Skin codes, which are also the names of the skin templates. Values 1-49 are normal skins,
// 100-111 season skins and 200-206 special skins; the declaration order is not the value order.
// Four skins a line, as the catalogue lists them.
// clang-format off
enum class PlayerSkin : std::int32_t {
    gu0001 = 1, gu002 = 2, gu003 = 3, gu004 = 4,
    gu005 = 5, gu006 = 6, gu007 = 7, gu008 = 8,
    gu009 = 9, gu010 = 10, gu011 = 11, gu012 = 12,
    gu013 = 13, gu014 = 14, gu015 = 15, gu016 = 16,
    gu020 = 17, gu021 = 18, gu022 = 19, gu023 = 20,
    gu024 = 21, gu025 = 22, gu026 = 23, gu027 = 24,
    gu028 = 25, gu029 = 26, gu030 = 27, gu031 = 28,
    gu032 = 29, gu033 = 30, gu034 = 31, gu035 = 32,
    gu037 = 33, gu052 = 46, gu053 = 47, gu054 = 48,
    gu055 = 49, gu040 = 100, gu041 = 101, gu042 = 102,
    gu043 = 103, gu044 = 104, gu045 = 105, gu046 = 106,
    gu047 = 107, gu048 = 108, gu049 = 109, gu050 = 110,
    gu051 = 111, gu036 = 200, gu017 = 201, gu018 = 202,
    gu019 = 203, gu057 = 204, gu058 = 205, gu059 = 206,
};
// clang-format on

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Every member of an enumeration with its name, in declaration order. Stored records carry
// member names, so these tables are the single source of the names.
template <class T>
const auto& EnumMembers();

// clang-format off
template <>
inline const auto& EnumMembers<PlayStatus>() {
    using enum PlayStatus;
    static constexpr std::array<EnumMember<PlayStatus>, 12> members{{
        {Init, "Init"}, {Home, "Home"}, {Skin, "Skin"}, {Playing, "Playing"},
        {Dead, "Dead"}, {Gacha, "Gacha"}, {Photo, "Photo"}, {Option, "Option"},
        {License, "License"}, {Language, "Language"}, {Credits, "Credits"}, {Debug, "Debug"},
    }};
    return members;
}

template <>
inline const auto& EnumMembers<CauseOfDeath>() {
    using enum CauseOfDeath;
    static constexpr std::array<EnumMember<CauseOfDeath>, 8> members{{
        {Alive, "Alive"}, {Bombed, "Bombed"}, {Flattened, "Flattened"}, {Drowned, "Drowned"},
        {Lava, "Lava"}, {Accident, "Accident"}, {FallenDown, "FallenDown"}, {RedavIvo, "RedavIvo"},
    }};
    return members;
}

template <>
inline const auto& EnumMembers<Language>() {
    using enum Language;
    static constexpr std::array<EnumMember<Language>, 4> members{{
        {CHS, "CHS"}, {CHT, "CHT"}, {ENG, "ENG"}, {JPN, "JPN"},
    }};
    return members;
}

template <>
inline const auto& EnumMembers<Quality>() {
    using enum Quality;
    static constexpr std::array<EnumMember<Quality>, 3> members{{
        {Low, "Low"}, {Medium, "Medium"}, {High, "High"},
    }};
    return members;
}

template <>
inline const auto& EnumMembers<GrueType>() {
    using enum GrueType;
    static constexpr std::array<EnumMember<GrueType>, 3> members{{
        {Normal, "Normal"}, {Season, "Season"}, {Special, "Special"},
    }};
    return members;
}

template <>
inline const auto& EnumMembers<PlayerSkin>() {
    using enum PlayerSkin;
    static constexpr std::array<EnumMember<PlayerSkin>, 56> members{{
        {gu0001, "gu0001"}, {gu002, "gu002"}, {gu003, "gu003"}, {gu004, "gu004"},
        {gu005, "gu005"}, {gu006, "gu006"}, {gu007, "gu007"}, {gu008, "gu008"},
        {gu009, "gu009"}, {gu010, "gu010"}, {gu011, "gu011"}, {gu012, "gu012"},
        {gu013, "gu013"}, {gu014, "gu014"}, {gu015, "gu015"}, {gu016, "gu016"},
        {gu020, "gu020"}, {gu021, "gu021"}, {gu022, "gu022"}, {gu023, "gu023"},
        {gu024, "gu024"}, {gu025, "gu025"}, {gu026, "gu026"}, {gu027, "gu027"},
        {gu028, "gu028"}, {gu029, "gu029"}, {gu030, "gu030"}, {gu031, "gu031"},
        {gu032, "gu032"}, {gu033, "gu033"}, {gu034, "gu034"}, {gu035, "gu035"},
        {gu037, "gu037"}, {gu052, "gu052"}, {gu053, "gu053"}, {gu054, "gu054"},
        {gu055, "gu055"}, {gu040, "gu040"}, {gu041, "gu041"}, {gu042, "gu042"},
        {gu043, "gu043"}, {gu044, "gu044"}, {gu045, "gu045"}, {gu046, "gu046"},
        {gu047, "gu047"}, {gu048, "gu048"}, {gu049, "gu049"}, {gu050, "gu050"},
        {gu051, "gu051"}, {gu036, "gu036"}, {gu017, "gu017"}, {gu018, "gu018"},
        {gu019, "gu019"}, {gu057, "gu057"}, {gu058, "gu058"}, {gu059, "gu059"},
    }};
    return members;
}
// clang-format on

template <class E>
concept Enumeration = std::is_enum_v<E>;

// The member name of a value; empty for a value that names no member (a quality of 0).
template <Enumeration E>
std::string_view ToString(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == value) return member.name;
    }
    return {};
}

// The member with exactly this name (names are case-sensitive, numbers are not names).
template <Enumeration E>
std::optional<E> TryParse(std::string_view name) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

// Throws std::invalid_argument naming the text, e.g. "Requested value 'gu999' was not found."
[[noreturn]] void ThrowUnknownMember(std::string_view name);

// As TryParse, for stored records, where a name that is no member is an error.
template <Enumeration E>
E Parse(std::string_view name) {
    if (auto value = TryParse<E>(name)) return *value;
    ThrowUnknownMember(name);
}

}  // namespace grue
