/*
 * Drives coroutines from their first instruction to their destruction, keeping each frame in an
 * entry of one vector. Start and co_await both go through Adopt, which steps the new routine at
 * once; Step resumes it to its next suspension, and Finish destroys it, then continues or stops
 * the caller that awaited it. The two resume passes pick the entries whose wait is over. Entries
 * are addressed by index because stepping can grow the vector, and ended ones keep their slot with
 * a null handle until Compact runs at depth zero.
 */
#include "platform/routine/RoutineRunner.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace grue {
namespace {

// Wake-up times are sums of float frame times: compare with a little slack.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

RoutineRunner::~RoutineRunner() { StopAll(); }

// Runs the routine up to its first wait before returning, so the id may belong to one that has
// already ended. Ids begin at 1, leaving 0 for an empty routine.
std::uint64_t RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    return Adopt(owner, handle, {});
}

std::uint64_t RoutineRunner::Adopt(Component& owner, Routine::Handle handle, Routine::Handle parent) {
    std::uint64_t id = nextId_++;
    handle.promise().runner = this;
    handle.promise().id = id;
    ++owner.routineCount_;
    entries_.push_back(Entry{handle, &owner, id, clock_.frameCount(), parent, false, false});
    Step(entries_.size() - 1);
    return id;
}

// Returning true leaves the caller suspended, false resumes it at once. The nested routine joins
// the same owner with the caller as its parent, and Release hands its frame to the runner, so this
// object's destructor no longer frees it.
bool Routine::await_suspend(Handle caller) {
    RoutineRunner* runner = caller.promise().runner;
    caller.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0.0, {}};
    RoutineRunner::Entry* entry = runner->FindByHandle(caller);
    // Adopt may reallocate the vector, which leaves the entry pointer dangling; it is looked up
    // again before its next use.
    std::uint64_t child = runner->Adopt(*entry->owner, Release(), caller);
    if (runner->Running(child)) return true;
    // The nested routine ended without waiting: go on at once, unless its failure stopped us.
    entry = runner->FindByHandle(caller);
    return entry->stopped;
}

RoutineRunner::Entry* RoutineRunner::FindByHandle(Routine::Handle handle) {
    for (auto& e : entries_) {
        if (e.handle == handle) return &e;
    }
    return nullptr;
}

void RoutineRunner::Step(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    ++depth_;
    handle.resume();
    --depth_;
    Entry& e = entries_[index];  // the vector may have grown meanwhile
    e.running = false;
    if (e.stopped) {
        Finish(index, false);
        return;
    }
    if (handle.done()) {
        Finish(index, handle.promise().error != nullptr);
        return;
    }
    e.suspendedFrame = clock_.frameCount();
    RoutineWait& wait = handle.promise().wait;
    // Only here does the relative delay become a wake time: Seconds(0.5f) suspended at clock time
    // 2.0 wakes at 2.5.
    if (wait.kind == RoutineWait::Kind::Seconds) wait.wakeTime += clock_.time();
}

void RoutineRunner::Finish(std::size_t index, bool failed) {
    Entry& e = entries_[index];
    // The exception ends in the log and is not rethrown in the caller, which is stopped instead.
    if (failed && !e.stopped) {
        try {
            std::rethrow_exception(e.handle.promise().error);
        } catch (const std::exception& ex) {
            LogException(ex);
        } catch (...) {
            LogUnknownException();
        }
    }
    bool stopped = e.stopped;
    Routine::Handle parent = e.parent;
    Component* owner = e.owner;
    e.handle.destroy();
    // The null handle marks the slot as ended; erasing it here would shift the indices that the
    // resume loops still hold.
    e.handle = {};
    --owner->routineCount_;
    needsCompact_ = true;

    if (!parent) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& p = entries_[i];
        if (p.handle != parent || p.stopped) continue;
        // A caller still inside its co_await goes on by itself (see Routine::await_suspend).
        if (p.running) {
            // Only flagged: await_suspend then returns true, control falls back to the caller's
            // Step, and that finishes it.
            if (failed || stopped) p.stopped = true;
            break;
        }
        // A nested routine that failed or was stopped takes its caller with it.
        if (failed || stopped) {
            Stop(p.id);
        } else {
            Step(i);
        }
        break;
    }
}

void RoutineRunner::Stop(std::uint64_t id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id != id || !e.handle || e.stopped) continue;
        // Flagged before the nested ones are stopped, so that their Finish skips this entry
        // instead of stopping it again.
        e.stopped = true;
        // Nested routines it is waiting for end with it.
        Routine::Handle handle = e.handle;
        for (std::size_t k = 0; k < entries_.size(); ++k) {
            if (entries_[k].parent == handle && entries_[k].handle && !entries_[k].stopped) Stop(entries_[k].id);
        }
        // A running routine is torn down when it returns to the runner.
        if (!entries_[i].running) Finish(i, false);
        return;
    }
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].handle && entries_[i].owner == &owner && !entries_[i].stopped) Stop(entries_[i].id);
    }
}

void RoutineRunner::StopAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].handle && !entries_[i].stopped) Stop(entries_[i].id);
    }
    Compact();
}

bool RoutineRunner::Due(const Entry& e) const {
    if (!e.handle || e.stopped || e.running) return false;
    const RoutineWait& wait = e.handle.promise().wait;
    // A strictly later frame is required, so even Seconds(0) waits for the next one.
    bool laterFrame = clock_.frameCount() > e.suspendedFrame;
    switch (wait.kind) {
        case RoutineWait::Kind::Frame:
            return laterFrame;
        case RoutineWait::Kind::Seconds:
            // With a wake time of 2.5, a clock at 2.499995 already counts.
            return laterFrame && clock_.time() + kTimeEpsilon >= wait.wakeTime;
        case RoutineWait::Kind::Until:
            return laterFrame && wait.until();
        case RoutineWait::Kind::None:
            return laterFrame;
        // These are resumed elsewhere: by ResumeEndOfFrame, and by Finish when the nested routine
        // ends.
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::Child:
            return false;
    }
    return false;
}

void RoutineRunner::ResumeFrameWaits() {
    // Routines started while this runs wait for a later frame.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        bool due = false;
        try {
            due = Due(entries_[i]);
        } catch (const std::exception& ex) {
            // A failing condition ends its routine.
            LogException(ex);
            Stop(entries_[i].id);
            continue;
        }
        if (due) Step(i);
    }
    if (depth_ == 0 && needsCompact_) Compact();
}

void RoutineRunner::ResumeEndOfFrame() {
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        // There is no later-frame test, so a wait begun earlier in this frame ends in it. A
        // routine looping on EndOfFrame still runs once per call, as its index has been passed.
        if (e.handle && !e.stopped && !e.running &&
            e.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) {
            Step(i);
        }
    }
    if (depth_ == 0 && needsCompact_) Compact();
}

void RoutineRunner::Compact() {
    if (depth_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
    needsCompact_ = false;
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopped; }));
}

bool RoutineRunner::Running(std::uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && e.handle && !e.stopped; });
}

// --- Component's routine calls ---

RoutineId Component::StartCoroutine(Routine routine) {
    // A refused routine never runs: it is created suspended, and its frame is destroyed with the
    // parameter.
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return 0;
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { Engine::Current().routines().Stop(id); }

void Component::StopAllCoroutines() { Engine::Current().routines().StopAllOf(*this); }

}  // namespace grue
