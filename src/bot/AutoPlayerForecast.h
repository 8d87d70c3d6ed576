#pragma once

#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "world/StripGeometry.h"

namespace grue {

// What a careful player reads off the strip around the character: for each row nearby, the cells
// nobody can stand on, the cells a creature can hurt the character on right now, the coins and
// magic circles free to take, and where its vehicles and logs will be over the next few seconds. Traffic
// counts the vehicles a row's spawner may send next, from the earliest moment they could come.
// Times are seconds from the capture; z is the lateral world position.
class AutoPlayerForecast {
public:
    static constexpr int kEdgeCell = strip::kEdgeCell;
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    struct Margins {
        float traffic = 0.35f;  // room kept from a vehicle's ends, beyond touching
        float log = 0.1f;       // room kept from a log's ends when landing on it
        // How far ahead, in seconds, the vehicles a spawner may still send are counted. Beyond
        // that the bot will have seen them coming in time to wait.
        float unseenHorizon = 3.0f;
    };

    // Reads rows fromX..toX as they are now; rows the strip doesn't hold are left out.
    void Capture(int fromX, int toX, const Margins& margins);
    // The character has stood on the cell: whatever lay there is taken (a spent coin sparkles a
    // while, a spent circle fades out), and later captures no longer count it.
    void MarkTaken(int x, int cell) { taken_.emplace(x, cell); }

    int firstX() const { return firstX_; }
    int lastX() const { return firstX_ + static_cast<int>(rows_.size()) - 1; }
    bool HasRow(int x) const { return Find(x) != nullptr; }
    bool IsRiver(int x) const {
        const Row* row = Find(x);
        return row && row->river;
    }
    // Vehicles cross the row now or may come.
    bool HasTraffic(int x) const {
        const Row* row = Find(x);
        return row && row->traffic;
    }
    // In traffic or on a log, where standing still is not safe for long.
    bool IsExposed(int x) const {
        const Row* row = Find(x);
        return row && (row->river || row->traffic);
    }
    // An obstacle, a creature, the strip's edge or the place where vehicles come in takes the cell.
    bool Blocked(int x, int cell) const;
    // An active creature's reach (its `ThreatZone`) covers the cell's middle, where the character
    // would stand.
    bool Threatened(int x, int cell) const { return Flag(x, cell, &Row::threatened); }
    // A blast already on its way covers the cell: no way is worth standing there.
    bool Lethal(int x, int cell) const { return Flag(x, cell, &Row::lethal); }
    // A coin or a magic circle lies on the cell, not taken yet and out of every creature's reach.
    bool HasPickup(int x, int cell) const { return Flag(x, cell, &Row::pickup) && !Threatened(x, cell); }
    // The first moment in [t0, t1] a vehicle would touch a character standing anywhere between
    // za and zb on row x, or kNever.
    float FirstHit(int x, float za, float zb, float t0, float t1) const;
    // The velocity of a log that carries the point z + drift * (t - t0) through all of [t0, t1].
    std::optional<float> LogUnder(int x, float z, float drift, float t0, float t1) const;

private:
    struct Mover {
        float z;
        float velocity;
        float halfLength;
        float At(float t) const { return z + velocity * t; }
    };
    // A vehicle not sent yet: it appears at `entry` (the nearest spawn place) from `from` on.
    struct Unseen {
        float entry;
        float velocity;
        float halfLength;
        float from;
    };
    struct Row {
        bool present = false;  // the strip holds the row
        bool river = false;
        bool traffic = false;
        std::array<bool, strip::kCellCount> blocked{};
        std::array<bool, strip::kCellCount> threatened{};
        std::array<bool, strip::kCellCount> lethal{};
        std::array<bool, strip::kCellCount> pickup{};
        std::vector<Mover> vehicles;
        std::vector<Mover> logs;
        std::optional<Unseen> unseen;
    };

    const Row* Find(int x) const {
        auto i = static_cast<std::size_t>(x - firstX_);
        return i < rows_.size() && rows_[i].present ? &rows_[i] : nullptr;
    }
    using Cells = std::array<bool, strip::kCellCount>;
    bool Flag(int x, int cell, Cells Row::*cells) const {
        const Row* row = Find(x);
        return row && std::abs(cell) <= kEdgeCell && (row->*cells)[static_cast<std::size_t>(cell + kEdgeCell)];
    }
    void ReadRow(int x, Row& row) const;
    void ReadCreatures(int x);
    void ReadThreats();
    void ReadPickups();
    float UnseenHit(const Unseen& unseen, float za, float zb, float t0, float t1) const;

    int firstX_ = 0;
    std::vector<Row> rows_;
    Margins margins_;
    std::set<std::pair<int, int>> taken_;  // (row, cell) the character has stood on this run
};

}  // namespace grue
