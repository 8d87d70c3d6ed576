#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "bot/AutoPlayerForecast.h"

namespace grue {

// The bot's moves, each one touch: a tap forward, or a swipe back or to a side (left is +z).
enum class BotMove { None, Forward, Back, Left, Right };

// How a hop unfolds, in seconds from the touch that asks for it.
struct HopTiming {
    float takeOffLag = 0.05f;     // the touch's frames and the pick-up, until the glide starts
    float glideTime = 0.125f;     // gliding one cell
    float flightTime = 0.45f;     // from the glide's start to the landing
    float settleTime = 0.02f;     // from the landing until the next touch counts
    float landingSpread = 0.05f;  // how far the landing moment may stray either way
    float Landing() const { return takeOffLag + flightTime; }
    float Cycle() const { return takeOffLag + flightTime + settleTime; }
};

// Where the character stands: its row, its lateral place, and the velocity of the log under it
// (0 on ground).
struct Footing {
    int x = 0;
    float z = 0.0f;
    float drift = 0.0f;
};

// Looks a few seconds ahead, over hops and waits, for the way that gets nearest to the rows
// ahead soonest, and answers with its first move. Every step of a way must be safe by the
// forecast, and the way must end where quiet ground (no traffic, no water) can still be reached,
// going on or going back: a ride or a lane without a way off is a trap. How near a cell is to the
// rows ahead counts the hops round obstacles, so the bot walks round walls and out of dead ends.
class AutoPlayerPlanner {
public:
    struct Limits {
        float horizon = 2.5f;  // seconds of planning ahead
        // Through traffic and across rivers ways are followed this long, to find quiet ground.
        float exposedHorizon = 6.0f;
        // With no quiet ground in reach, a way ends where the character can stand this long.
        float hold = 0.7f;
        float wait = 0.1f;      // the shortest wait it considers
        int nodeBudget = 1000;  // bounds the work of one decision
    };

    // The best safe way found: its first move (None to wait) and how many hops nearer to the
    // rows ahead it ends.
    struct Way {
        BotMove first = BotMove::None;
        int progress = 0;
    };

    void SetTiming(const HopTiming& timing) { timing_ = timing; }
    // Seconds a way may take longer to end one cell nearer the centre line, where vehicles and
    // the strip's edges are far.
    void SetCentrePull(float secondsPerCell) { centrePull_ = secondsPerCell; }
    // What each second inside a creature's reach counts against a way, in seconds; kNever keeps
    // out of it altogether. Either way a way ends outside when any can, and never steps where a
    // blast is already on its way.
    void SetThreatWeight(float weight) { threatWeight_ = weight; }
    // The best safe way; nullopt when even standing still is unsafe.
    std::optional<Way> Plan(const AutoPlayerForecast& view, const Footing& from);
    // With nothing safe: the move whose trouble comes last, the nearer way breaking ties. With
    // `mustMove` standing still is not a choice.
    BotMove LeastBad(const AutoPlayerForecast& view, const Footing& from, bool mustMove);

private:
    struct Node {
        Footing at;
        float t = 0.0f;
        float penalty = 0.0f;  // seconds counted against the way beyond its length
        int pickups = 0;       // coins and circles taken on the way
        BotMove first = BotMove::None;
    };
    // What one move from a node leads to, and the first moment it runs into trouble.
    struct Outcome {
        bool possible = false;
        Node next;
        float trouble = AutoPlayerForecast::kNever;
    };
    // A node whose moves were tried, and where its successors are listed.
    struct Expansion {
        std::uint32_t node;
        std::uint32_t begin;
        std::uint32_t end;
    };
    // Which node first reached each state (row, lateral place, time): one flat table, cleared at
    // once by starting a new generation.
    class StateTable {
    public:
        static constexpr int kPlaces = 121;  // a rider's place in fifths of a cell, edge to edge
        static constexpr int kTicks = 142;   // the longest plan in twentieths of a second, and one
        void Reset(int rowCount);
        // The slot of a state; `fresh` tells whether this search has met it before.
        std::uint32_t& At(int row, int place, int tick, bool& fresh);

    private:
        struct Slot {
            std::uint32_t generation = 0;
            std::uint32_t node = 0;
        };
        std::vector<Slot> slots_;
        std::uint32_t generation_ = 0;
    };
    using Entry = std::pair<float, std::uint32_t>;  // an open node by time

    Outcome Step(const AutoPlayerForecast& view, const Node& node, BotMove move) const;
    Outcome Wait(const AutoPlayerForecast& view, const Node& node) const;
    Outcome HopAcross(const AutoPlayerForecast& view, const Node& node, int dx) const;
    Outcome HopAside(const AutoPlayerForecast& view, const Node& node, int dz) const;
    float HoldTrouble(const AutoPlayerForecast& view, const Node& node) const;
    static bool InReach(const AutoPlayerForecast& view, const Footing& at);
    // Counts a creature's reach and a pickup where a move ends; false when the move is to be left
    // out.
    bool Weigh(const AutoPlayerForecast& view, const Node& from, BotMove move, Node& next) const;
    void MeasureDistances(const AutoPlayerForecast& view);
    int Distance(const AutoPlayerForecast& view, const Footing& at) const;
    void Search(const AutoPlayerForecast& view, const Footing& from);
    std::uint32_t Reach(const AutoPlayerForecast& view, const Node& node, bool waited);
    void MarkAnchored(const AutoPlayerForecast& view);
    std::uint32_t& Slot(const AutoPlayerForecast& view, const Node& node, bool timed, bool& fresh);

    HopTiming timing_;
    Limits limits_;
    float centrePull_ = 0.0f;
    float threatWeight_ = AutoPlayerForecast::kNever;
    // The search's working memory, kept from one decision to the next.
    std::vector<int> distance_;  // hops from each cell to the farthest row in view
    std::vector<Node> nodes_;
    StateTable table_;
    std::vector<Entry> open_;
    std::vector<std::uint32_t> successors_;
    std::vector<Expansion> expansions_;
    std::vector<char> anchored_;
};

}  // namespace grue
