#pragma once

#include <cstdint>
#include <vector>

#include "platform/routine/Routine.h"

namespace grue {

class Component;
class Clock;

// Steps every running routine. Each routine belongs to a component and ends with it.
class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    std::uint64_t Start(Component& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAllOf(const Component& owner);
    void StopAll();

    // Resumes routines whose frame, seconds or condition wait is over.
    void ResumeFrameWaits();
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    std::size_t count() const;
    bool Running(std::uint64_t id) const;

private:
    friend class Routine;

    struct Entry {
        Routine::Handle handle;
        Component* owner;
        std::uint64_t id;
        std::int64_t suspendedFrame;
        Routine::Handle parent;  // waiting for this one to end
        bool running = false;
        bool stopped = false;
    };

    std::uint64_t Adopt(Component& owner, Routine::Handle handle, Routine::Handle parent);
    // Runs one entry up to its next wait; returns false when it has ended.
    void Step(std::size_t index);
    void Finish(std::size_t index, bool failed);
    bool Due(const Entry& entry) const;
    void Compact();
    Entry* FindByHandle(Routine::Handle handle);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // > 0 while entries are being stepped: removal is deferred
    bool needsCompact_ = false;
};

}  // namespace grue
