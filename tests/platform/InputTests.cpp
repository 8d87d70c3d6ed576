/*
 * Checks how input reported between frames turns into a stable state for each frame, and how a
 * text script replays such input. Reports to Input are held until BeginFrame, which applies them
 * so that a press and release within one gap still show up in separate frames. InputScript::Parse
 * turns lines into events tagged with a frame number; Apply hands over the events of one frame and
 * must run before the engine steps that frame.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// Reduces the touches to their phases, so one comparison checks the number of touches as well as
// their state.
std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (const auto& t : input.touches()) phases.push_back(t.phase);
    return phases;
}

TEST(Input, AFingerGoesThroughItsPhasesFrameByFrame) {
    Input input;
    input.FingerDown(0, {10, 10});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Began});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Stationary});
    input.FingerMove(0, {10, 60});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Moved});
    // The move is the difference between two frames: (10, 60) - (10, 10) = (0, 50).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0, 50));
    // The lift carries its own position, which the Ended frame must show; the touch is gone only
    // in the frame after that.
    input.FingerUp(0, {10, 80});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10, 80));
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, ATapBetweenTwoFramesStillBeginsAndThenEnds) {
    Input input;
    input.FingerDown(0, {5, 5});
    // Both reports wait for the same BeginFrame, yet the lift is held back one frame so that Began
    // is not lost.
    input.FingerUp(0, {5, 5});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Began});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
}

// A key let go before the next frame still counts once; a held key reads as held.
TEST(Input, AKeyPressShorterThanAFrameIsSeenForOneFrame) {
    Input input;
    input.SetAxis("Vertical", 1.0f);
    input.SetAxis("Vertical", 0.0f);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f) << "read by frames, not as reported";
    input.BeginFrame();
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
    input.SetAxis("Horizontal", -1.0f);
    input.BeginFrame();
    // A second frame without a new report: the value stays until the axis is set again.
    input.BeginFrame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    input.SetAxis("Horizontal", 0.0f);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

class PauseListener : public Cloneable<PauseListener> {
public:
    std::vector<std::string> events;
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
};

TEST(InputScript, PlaysTouchesAxesAndApplicationEventsAtTheirFrames) {
    auto script = InputScript::Parse(
        "# a tap, a key and a pause\n"
        "2 down 540 400\n"
        "3 up 540 400   # lift\n"
        "\n"
        "4 axis Vertical 1\n"
        "5 pause\n5 resume\n6 focus 0\n"
        "7 quit\n");
    // Comment and blank lines make no event, and two events on frame 5 count separately.
    EXPECT_EQ(script.eventCount(), 7u);
    testing::TestEngine t;
    auto* listener = t->CreateObject("l")->AddComponent<PauseListener>();
    std::vector<int> touchesSeen;
    std::int64_t frame = 0;
    // Apply returns false at the quit on frame 7, before that frame is stepped, so frames 0 to 6
    // run and touchesSeen gets seven entries. The finger counts in frame 2 as Began and in frame 3
    // as Ended.
    for (; script.Apply(frame, t.engine()); ++frame) {
        t.Step();
        touchesSeen.push_back(t->input().touchCount());
    }
    EXPECT_EQ(frame, 7);
    EXPECT_EQ(touchesSeen, (std::vector<int>{0, 0, 1, 1, 0, 0, 0}));
    // Set on frame 4 and not released by the script, so it is still held at the end.
    EXPECT_EQ(t->input().GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"pause", "resume", "blur"}));
}

TEST(InputScript, TypesTextAndPressesEditingKeysForOneFrame) {
    auto script = InputScript::Parse(
        "1 text \"12#3 \\\"x\\\"\"  # the hash inside the quotes is typed\n"
        "1 text \"4\"\n"
        "2 key Backspace\n");
    testing::TestEngine t;
    std::vector<std::string> typed;
    std::vector<bool> backspace;
    for (std::int64_t frame = 0; frame < 4; ++frame) {
        script.Apply(frame, t.engine());
        t.Step();
        typed.push_back(t->input().typedText());
        backspace.push_back(t->input().IsKeyDown(EditKey::Backspace));
    }
    // Two text events on one frame are joined in script order, and escaped quotes lose their
    // backslashes. Typed text and the key press both last a single frame.
    EXPECT_EQ(typed, (std::vector<std::string>{"", "12#3 \"x\"4", "", ""}));
    EXPECT_EQ(backspace, (std::vector<bool>{false, false, true, false}));
}

TEST(InputScript, RejectsLinesItCannotRead) {
    // The lines cover bad frame numbers, unknown commands, axes and keys, values out of range,
    // missing or surplus arguments, and text with missing quotes or words after it.
    for (const char* bad : {"x down 1 2", "3 jump", "3 down 1", "3 axis Sideways 1", "3 axis Vertical 2",
                            "3 focus 5", "3 up 1 2 3", "-1 quit", "3 text abc", "3 text \"open",
                            "3 text \"a\" b", "3 key Escape", "3 key"}) {
        EXPECT_THROW(InputScript::Parse(bad), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace grue
