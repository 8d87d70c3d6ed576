#include "bot/AutoPlayerPlanner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>
#include <utility>

#include "player/Nearest.h"

namespace grue {
namespace {

using Forecast = AutoPlayerForecast;
constexpr float kNever = Forecast::kNever;
constexpr int kEdgeCell = Forecast::kEdgeCell;
constexpr int kLanes = strip::kCellCount;
// Past this distance from the centre line a log stops carrying its rider, who is then as good as
// in the water; a hop to the side with the flow is refused a little before.
constexpr float kRideEdge = strip::kLogRideEdge;
constexpr float kAsideEdge = strip::kLogHopEdge;
// Gliding, the character is clear of the row it leaves, and touches the row it enters, this far
// into the glide (its width is 0.8 of a cell, a vehicle's 0.9).
constexpr float kClearOfRowFraction = 0.85f;
constexpr float kOnRowFraction = 0.15f;
// Against a way: waiting in traffic counts this many times its length, and each step aside this
// many seconds (so that the bot doesn't dither from side to side between equal ways).
constexpr float kExposureWeight = 2.0f;
constexpr float kAsideCost = 0.1f;
// A coin or a circle taken on the way counts as this many hops nearer the rows ahead: worth a
// step aside, not a detour.
constexpr float kPickupWorth = 1.5f;
// How finely log riders' places and times tell states apart.
constexpr float kRiderPlaceStep = 0.2f;
constexpr float kTimeStep = 0.05f;
// Cells the rows ahead can't be reached from.
constexpr int kUnreachable = 1000;
// Tried in this order: of the moves reaching one state at the same moment the first is kept.
constexpr BotMove kMoves[] = {BotMove::Forward, BotMove::Left, BotMove::Right, BotMove::None, BotMove::Back};

// Of two equal ways, the one starting forward wins, then the one starting with a wait.
int Rank(BotMove move) {
    switch (move) {
        case BotMove::Forward:
            return 0;
        case BotMove::None:
            return 1;
        case BotMove::Left:
        case BotMove::Right:
            return 2;
        case BotMove::Back:
            return 3;
    }
    return 4;
}

// Orders the open nodes earliest first, and of those the first made first.
struct Later {
    bool operator()(const std::pair<float, std::uint32_t>& a,
                    const std::pair<float, std::uint32_t>& b) const {
        return a > b;
    }
};

// When a rider starting at z with the given drift reaches the edge in [t0, t1], or kNever.
float EdgeTrouble(float z, float drift, float t0, float t1) {
    if (std::abs(z) >= kRideEdge) return t0;
    if (drift == 0.0f) return kNever;
    float edge = drift > 0.0f ? kRideEdge : -kRideEdge;
    float t = t0 + (edge - z) / drift;
    return t <= t1 ? t : kNever;
}

}  // namespace

AutoPlayerPlanner::Outcome AutoPlayerPlanner::Step(const Forecast& view, const Node& node,
                                                   BotMove move) const {
    switch (move) {
        case BotMove::None:
            return Wait(view, node);
        case BotMove::Forward:
            return HopAcross(view, node, 1);
        case BotMove::Back:
            return HopAcross(view, node, -1);
        case BotMove::Left:
            return HopAside(view, node, 1);
        case BotMove::Right:
            return HopAside(view, node, -1);
    }
    return {};
}

AutoPlayerPlanner::Outcome AutoPlayerPlanner::Wait(const Forecast& view, const Node& node) const {
    const Footing& f = node.at;
    float wait = limits_.wait;
    float t1 = node.t + wait;
    Outcome out{true, node, kNever};
    out.next.t = t1;
    out.next.at.z = f.z + f.drift * wait;
    if (view.IsRiver(f.x)) {
        out.trouble = EdgeTrouble(f.z, f.drift, node.t, t1);
    } else {
        out.trouble = view.FirstHit(f.x, f.z, f.z, node.t, t1);
        if (view.HasTraffic(f.x)) out.next.penalty += kExposureWeight * wait;
    }
    return out;
}

// A hop one row forward (dx = 1) or back (dx = -1). Off a log it ends on a whole cell; from a log
// onto another the rider drifts with the first until it lands.
AutoPlayerPlanner::Outcome AutoPlayerPlanner::HopAcross(const Forecast& view, const Node& node,
                                                        int dx) const {
    const Footing& f = node.at;
    int x = f.x + dx;
    if (!view.HasRow(x)) return {};
    bool fromRiver = view.IsRiver(f.x);
    float t = node.t;
    float takeOff = t + timing_.takeOffLag;
    float land = t + timing_.Landing();
    float next = t + timing_.Cycle();
    float zTakeOff = f.z + f.drift * timing_.takeOffLag;
    Outcome out{true, node, kNever};
    out.next.t = next;
    out.next.at.x = x;
    out.trouble = fromRiver
                      ? EdgeTrouble(f.z, f.drift, t, takeOff)
                      : view.FirstHit(f.x, f.z, f.z, t, takeOff + kClearOfRowFraction * timing_.glideTime);
    if (view.IsRiver(x)) {
        float zLand = f.z + f.drift * timing_.Landing();
        float early = land - timing_.landingSpread;
        auto log = view.LogUnder(x, zLand - f.drift * timing_.landingSpread, f.drift, early,
                                 land + timing_.landingSpread);
        if (!log) {
            out.trouble = std::min(out.trouble, land);
            return out;
        }
        out.next.at.drift = *log;
        out.next.at.z = zLand + *log * (next - land);
        out.trouble = std::min(out.trouble, EdgeTrouble(zLand, *log, land, next));
        return out;
    }
    float cell = Nearest(fromRiver ? zTakeOff : f.z);
    if (view.Blocked(x, static_cast<int>(cell))) return {};
    out.next.at.z = cell;
    out.next.at.drift = 0.0f;
    float onRow = takeOff + kOnRowFraction * timing_.glideTime;
    out.trouble = std::min(out.trouble, view.FirstHit(x, zTakeOff, cell, onRow, next));
    return out;
}

// A hop one cell to the side: on ground from cell to cell, on a log within the log's frame.
AutoPlayerPlanner::Outcome AutoPlayerPlanner::HopAside(const Forecast& view, const Node& node, int dz) const {
    const Footing& f = node.at;
    float t = node.t;
    float next = t + timing_.Cycle();
    Outcome out{true, node, kNever};
    out.next.t = next;
    out.next.penalty += kAsideCost;
    if (view.IsRiver(f.x)) {
        float land = t + timing_.Landing();
        float zLand = f.z + f.drift * timing_.Landing() + static_cast<float>(dz);
        auto log = view.LogUnder(f.x, zLand - f.drift * timing_.landingSpread, f.drift,
                                 land - timing_.landingSpread, land + timing_.landingSpread);
        if (!log) {
            out.trouble = land;
            return out;
        }
        // With the flow the glide has to stay clear of the edge, or the hop is cut short there.
        if (static_cast<float>(dz) * f.drift > 0.0f && std::abs(zLand) >= kAsideEdge) return {};
        out.next.at.z = zLand + *log * (next - land);
        out.next.at.drift = *log;
        out.trouble = std::min(EdgeTrouble(f.z, f.drift, t, land), EdgeTrouble(zLand, *log, land, next));
        return out;
    }
    float cell = Nearest(f.z) + static_cast<float>(dz);
    if (view.Blocked(f.x, static_cast<int>(cell))) return {};
    out.next.at.z = cell;
    out.trouble = view.FirstHit(f.x, f.z, cell, t, next);
    return out;
}

float AutoPlayerPlanner::HoldTrouble(const Forecast& view, const Node& node) const {
    const Footing& f = node.at;
    float t1 = node.t + limits_.hold;
    if (view.IsRiver(f.x)) return EdgeTrouble(f.z, f.drift, node.t, t1);
    return view.FirstHit(f.x, f.z, f.z, node.t, t1);
}

bool AutoPlayerPlanner::InReach(const Forecast& view, const Footing& at) {
    return view.Threatened(at.x, static_cast<int>(Nearest(at.z)));
}

bool AutoPlayerPlanner::Weigh(const Forecast& view, const Node& from, BotMove move, Node& next) const {
    if (InReach(view, next.at)) {
        if (threatWeight_ == kNever || view.Lethal(next.at.x, static_cast<int>(Nearest(next.at.z)))) return false;
        next.penalty += threatWeight_ * (next.t - from.t);
        return true;
    }
    // Taken by landing on it: waiting beside one takes nothing.
    bool landed = move != BotMove::None && next.at.drift == 0.0f;
    if (landed && view.HasPickup(next.at.x, static_cast<int>(Nearest(next.at.z)))) ++next.pickups;
    return true;
}

// Hops from every open cell to the farthest row in view, counting nothing but obstacles: river
// cells are open, since a log comes by in the end.
void AutoPlayerPlanner::MeasureDistances(const Forecast& view) {
    int rows = view.lastX() - view.firstX() + 1;
    distance_.assign(static_cast<std::size_t>(std::max(rows, 0) * kLanes), kUnreachable);
    auto open = [&](int r, int lane) {
        int x = view.firstX() + r;
        return view.HasRow(x) && (view.IsRiver(x) || !view.Blocked(x, lane - kEdgeCell));
    };
    std::deque<std::pair<int, int>> queue;
    for (int r = rows - 1; r >= 0 && queue.empty(); --r) {
        for (int lane = 0; lane < kLanes; ++lane) {
            if (!open(r, lane)) continue;
            distance_[static_cast<std::size_t>(r * kLanes + lane)] = 0;
            queue.emplace_back(r, lane);
        }
    }
    while (!queue.empty()) {
        auto [r, lane] = queue.front();
        queue.pop_front();
        int d = distance_[static_cast<std::size_t>(r * kLanes + lane)] + 1;
        const std::pair<int, int> around[] = {{r - 1, lane}, {r + 1, lane}, {r, lane - 1}, {r, lane + 1}};
        for (auto [nr, nl] : around) {
            if (nr < 0 || nr >= rows || nl < 0 || nl >= kLanes || !open(nr, nl)) continue;
            int& slot = distance_[static_cast<std::size_t>(nr * kLanes + nl)];
            if (slot <= d) continue;
            slot = d;
            queue.emplace_back(nr, nl);
        }
    }
}

int AutoPlayerPlanner::Distance(const Forecast& view, const Footing& at) const {
    int r = at.x - view.firstX();
    int lane = static_cast<int>(
                   std::clamp(Nearest(at.z), -static_cast<float>(kEdgeCell), static_cast<float>(kEdgeCell))) +
               kEdgeCell;
    if (r < 0 || r * kLanes + lane >= static_cast<int>(distance_.size())) return kUnreachable;
    return distance_[static_cast<std::size_t>(r * kLanes + lane)];
}

// Which node first reached each state, by row, lateral place and time, in one flat table that a
// new generation clears at once.
void AutoPlayerPlanner::StateTable::Reset(int rowCount) {
    std::size_t size = static_cast<std::size_t>(std::max(rowCount, 0)) * kPlaces * kTicks;
    if (slots_.size() < size) slots_.resize(size);
    if (++generation_ == 0) {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        generation_ = 1;
    }
}

std::uint32_t& AutoPlayerPlanner::StateTable::At(int row, int place, int tick, bool& fresh) {
    place = std::clamp(place, 0, kPlaces - 1);
    tick = std::clamp(tick, 0, kTicks - 1);
    Slot& slot = slots_[(static_cast<std::size_t>(row) * kPlaces + static_cast<std::size_t>(place)) * kTicks +
                        static_cast<std::size_t>(tick)];
    fresh = slot.generation != generation_;
    slot.generation = generation_;
    return slot.node;
}

// The slot of a node's state; `timed` false gives its place at any time.
std::uint32_t& AutoPlayerPlanner::Slot(const Forecast& view, const Node& node, bool timed, bool& fresh) {
    const Footing& f = node.at;
    float step = view.IsRiver(f.x) ? kRiderPlaceStep : 1.0f;
    int place = static_cast<int>(std::floor(f.z / step + 0.5f)) + StateTable::kPlaces / 2;
    int tick = timed ? static_cast<int>(node.t / kTimeStep + 0.5f) + 1 : 0;
    return table_.At(f.x - view.firstX(), place, tick, fresh);
}

std::optional<AutoPlayerPlanner::Way> AutoPlayerPlanner::Plan(const Forecast& view, const Footing& from) {
    MeasureDistances(view);
    Search(view, from);
    MarkAnchored(view);
    // Best of all a way that keeps a way to quiet ground; failing that, one that ends where the
    // character can at least stand a moment.
    bool anchored = anchored_[0] != 0;
    int start = Distance(view, from);
    // Ways are weighed by: ending outside every creature's reach, then progress with the pickups
    // taken, then cost (the lower the better), then the first move's rank (the lower the better).
    using Key = std::tuple<bool, float, float, int>;
    std::optional<Way> best;
    Key bestKey;
    // The start itself is no choice: standing still is the wait that follows it.
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        if (anchored ? !anchored_[i] : HoldTrouble(view, node) != kNever) continue;
        Way way{node.first, start - Distance(view, node.at)};
        float cost = node.t + node.penalty + centrePull_ * std::abs(node.at.z);
        float score = static_cast<float>(way.progress) + kPickupWorth * static_cast<float>(node.pickups);
        Key key{!InReach(view, node.at), score, -cost, -Rank(way.first)};
        if (best && key <= bestKey) continue;
        best = way;
        bestKey = key;
    }
    return best;
}

// Every state reachable by safe moves within the horizons, earliest first, with the moves
// between them.
void AutoPlayerPlanner::Search(const Forecast& view, const Footing& from) {
    nodes_.clear();
    successors_.clear();
    expansions_.clear();
    open_.clear();
    table_.Reset(view.lastX() - view.firstX() + 1);
    Reach(view, Node{from}, false);
    while (!open_.empty() && static_cast<int>(expansions_.size()) < limits_.nodeBudget) {
        std::pop_heap(open_.begin(), open_.end(), Later{});
        std::uint32_t index = open_.back().second;
        open_.pop_back();
        Node node = nodes_[index];
        bool exposed = view.IsExposed(node.at.x);
        if (node.t >= (exposed ? limits_.exposedHorizon : limits_.horizon)) continue;
        Expansion expansion{index, static_cast<std::uint32_t>(successors_.size()), 0};
        for (BotMove move : kMoves) {
            // A step aside in a lane or along a log seldom opens a way the next moment doesn't:
            // it is tried first thing only, which keeps the search small.
            bool aside = move == BotMove::Left || move == BotMove::Right;
            if (aside && exposed && index != 0) continue;
            Outcome o = Step(view, node, move);
            if (!o.possible || o.trouble != kNever || !Weigh(view, node, move, o.next)) continue;
            o.next.first = index == 0 ? move : node.first;
            successors_.push_back(Reach(view, o.next, move == BotMove::None));
        }
        expansion.end = static_cast<std::uint32_t>(successors_.size());
        expansions_.push_back(expansion);
    }
}

// The node standing for a state a move reaches: the one that reached it first, or a new one.
std::uint32_t AutoPlayerPlanner::Reach(const Forecast& view, const Node& node, bool waited) {
    bool fresh = false;
    // On quiet ground waiting is free: a later arrival at a cell adds nothing to the first one
    // and its waits, unless it took more pickups on its way.
    std::uint32_t* place = nullptr;
    if (!waited && !view.IsExposed(node.at.x)) {
        place = &Slot(view, node, false, fresh);
        if (!fresh && nodes_[*place].pickups >= node.pickups) return *place;
    }
    std::uint32_t& slot = Slot(view, node, true, fresh);
    if (fresh) {
        slot = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back(node);
        open_.emplace_back(node.t, slot);
        std::push_heap(open_.begin(), open_.end(), Later{});
    } else if (nodes_[slot].pickups < node.pickups) {
        // Every move takes longer than a tick, so the node met at this moment is still open: it
        // becomes the richer way there.
        nodes_[slot] = node;
    }
    if (place) *place = slot;
    return slot;
}

// A state is anchored when quiet ground can be reached from it: standing on it, or by some way
// on. Later states are settled first, as every move takes time.
void AutoPlayerPlanner::MarkAnchored(const Forecast& view) {
    anchored_.assign(nodes_.size(), 0);
    for (std::size_t i = 0; i < nodes_.size(); ++i) anchored_[i] = view.IsExposed(nodes_[i].at.x) ? 0 : 1;
    for (auto e = expansions_.rbegin(); e != expansions_.rend(); ++e) {
        for (std::uint32_t k = e->begin; k < e->end && !anchored_[e->node]; ++k) {
            if (anchored_[successors_[k]]) anchored_[e->node] = 1;
        }
    }
}

BotMove AutoPlayerPlanner::LeastBad(const Forecast& view, const Footing& from, bool mustMove) {
    MeasureDistances(view);
    int start = Distance(view, from);
    // Trouble later than a hop and a stand away is as good as none.
    float enough = timing_.Cycle() + limits_.hold;
    Node root{from};
    BotMove chosen = BotMove::None;
    float bestTrouble = -1.0f;
    int bestProgress = 0;
    for (BotMove move : kMoves) {
        if (mustMove && move == BotMove::None) continue;
        Outcome o = Step(view, root, move);
        if (!o.possible) continue;
        float trouble = std::min({o.trouble, HoldTrouble(view, o.next), enough});
        // Inside a creature's reach, staying or arriving, trouble may come at once; but unlike
        // water, a reach can be hopped out of again (or a log carries its rider out), so it counts
        // from when the next hop could start.
        if (InReach(view, o.next.at)) trouble = std::min(trouble, timing_.Cycle());
        int progress = start - Distance(view, o.next.at);
        if (trouble > bestTrouble || (trouble == bestTrouble && progress > bestProgress)) {
            chosen = move;
            bestTrouble = trouble;
            bestProgress = progress;
        }
    }
    return chosen;
}

}  // namespace grue
