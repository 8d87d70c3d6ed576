/*
 * Coroutines attached to a component are driven frame by frame through a test engine, and their
 * progress is read from a step log or tick counters. StartCoroutine runs a body synchronously up
 * to its first wait, so some expectations hold before any Step; later stretches run inside Step or
 * StepSeconds. Several tests also check that the runner's count returns to 0, which shows that an
 * ended routine is dropped rather than left parked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

class Host : public Cloneable<Host> {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine Sequence() {
        steps.push_back("begin");
        co_await Wait::Frame();
        steps.push_back("frame");
        co_await Wait::Seconds(0.5f);
        steps.push_back("seconds");
        // The lambda reads flag through this when it is evaluated, so the host must outlive the
        // wait.
        co_await Wait::Until([this] { return flag; });
        steps.push_back("until");
    }

    Routine Inner() {
        steps.push_back("inner");
        co_await Wait::Frame();
        steps.push_back("inner done");
    }
    Routine Outer() {
        co_await Inner();
        steps.push_back("outer done");
    }

    // The tick comes before the wait, so starting the routine already counts one. The pointer must
    // stay valid for as long as the routine can be resumed.
    Routine Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await Wait::Frame();
        }
    }

    Routine Failing() {
        // Waiting first makes the throw happen during a later Step, not inside StartCoroutine.
        co_await Wait::Frame();
        throw std::runtime_error("No pattern hit");
    }
};

struct Routines : ::testing::Test {
    testing::TestEngine t;
    Host* host = nullptr;
    void SetUp() override { host = t->CreateObject("host")->AddComponent<Host>(); }
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenWakeOnFrameSecondsAndCondition) {
    host->StartCoroutine(host->Sequence());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    t.Step();
    EXPECT_EQ(host->steps.back(), "frame");
    // 0.45 s is short of the 0.5 s wait; the next 0.1 s brings the total to 0.55 s and wakes it.
    t.StepSeconds(0.45);
    EXPECT_EQ(host->steps.back(), "frame");
    t.StepSeconds(0.1);
    EXPECT_EQ(host->steps.back(), "seconds");
    t.Step(3);
    EXPECT_EQ(host->steps.back(), "seconds");
    host->flag = true;
    t.Step();
    EXPECT_EQ(host->steps.back(), "until");
    EXPECT_EQ(t->routines().count(), 0u);
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner"}));
    t.Step();
    // The caller resumes in the same frame in which the inner routine ends, with no extra frame
    // between them.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(Routines, EndWithTheirOwnerAndWithDeactivation) {
    int ticks = 0;
    host->StartCoroutine(host->Forever(&ticks));
    t.Step(2);
    // One tick from the start plus one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    host->gameObject()->SetActive(false);
    t.Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(t->routines().count(), 0u);

    host->gameObject()->SetActive(true);
    // The runner is already empty, so reactivation has nothing to resume and a new routine is
    // needed. Its start raises ticks from 3 to 4.
    host->StartCoroutine(host->Forever(&ticks));
    t->Destroy(host->gameObject());
    t.Step(3);
    EXPECT_EQ(ticks, 5);  // one more tick in the frame whose end destroys the owner
    EXPECT_EQ(t->routines().count(), 0u);
}

TEST_F(Routines, StopEndsOneRoutine) {
    int a = 0, b = 0;
    RoutineId first = host->StartCoroutine(host->Forever(&a));
    host->StartCoroutine(host->Forever(&b));
    host->StopCoroutine(first);
    t.Step(2);
    // The stopped routine keeps only the tick from its start, while the other gets 1 + 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture capture;
    host->StartCoroutine(host->Failing());
    t.Step(2);
    EXPECT_TRUE(capture.Contains("No pattern hit"));
    EXPECT_EQ(t->routines().count(), 0u);
}

TEST_F(Routines, InactiveObjectCannotStartOne) {
    int ticks = 0;
    host->gameObject()->SetActive(false);
    // An id of 0 means nothing was started. Calling Forever only creates the routine, so its body
    // has not ticked either.
    EXPECT_EQ(host->StartCoroutine(host->Forever(&ticks)), 0u);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace grue
