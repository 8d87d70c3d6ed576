/*
 * Steps a test engine by hand and compares the exact sequence of life-cycle calls that components
 * receive, and also covers deferred destruction and object lookup. A Recorder turns each call into
 * a string such as "r.Awake" and appends it to the vector behind the global journal pointer. The
 * fixture points that pointer at its own log before a test body runs and clears it afterwards, so
 * each test starts with an empty list. Most tests create objects, step one or more frames and
 * compare the whole log, so a missing, extra or misplaced call fails them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// Null whenever no test body is running; Note() checks for that, so a call arriving during engine
// teardown is dropped.
std::vector<std::string>* journal = nullptr;

// Writes every life-cycle call it receives into the journal.
class Recorder : public Cloneable<Recorder> {
public:
    explicit Recorder(std::string label = "r") : label(std::move(label)) {}
    std::string label;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

class EngineLifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    // Declared before the engine because members are destroyed in reverse order: the log outlives
    // the components that write to it.
    std::vector<std::string> log;
    testing::TestEngine t;
};

TEST_F(EngineLifecycle, RunsAwakeAndEnableAtCreationAndStartBeforeTheFirstUpdate) {
    SceneObject* o = t->CreateObject("o");
    o->AddComponent<Recorder>();
    // No frame has run yet, so these two calls come from AddComponent itself.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    t.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

// A component created during Update gets its Start in the next frame, not in this one.
class Spawner : public Cloneable<Spawner> {
public:
    void Update() override {
        // Without the flag every later Update would add another child and the second comparison
        // would fail.
        if (!spawned) gameObject()->AddComponent<Recorder>("child");
        spawned = true;
    }
    bool spawned = false;
};

TEST_F(EngineLifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    t->CreateObject("o")->AddComponent<Spawner>();
    t.Step();
    // The child has missed even this frame's LateUpdate: a component that has not started gets no
    // updates.
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start", "child.Update",
                                             "child.LateUpdate"}));
}

// An input reader made after the things that act on it still runs before them, each phase.
class EarlyRecorder : public Cloneable<EarlyRecorder, Recorder> {
public:
    using Cloneable::Cloneable;
    int updateOrder() const override { return UpdateOrder::kInput; }
};

TEST_F(EngineLifecycle, UpdatesRunByUpdateOrderThenByCreation) {
    t->CreateObject("a")->AddComponent<Recorder>("a");
    t->CreateObject("b")->AddComponent<Recorder>("b");
    t->CreateObject("input")->AddComponent<EarlyRecorder>("input");
    t.Step();
    // The first frame also holds the creation and Start calls; clearing leaves just the second
    // frame's updates to compare.
    log.clear();
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"input.Update", "a.Update", "b.Update", "input.LateUpdate",
                                             "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(EngineLifecycle, InactiveObjectWakesOnlyWhenActivated) {
    auto built = SceneObject::Create("o");
    // Deactivated before the component is added and before the engine adopts it, so at no point is
    // the Recorder active.
    built->SetActive(false);
    built->AddComponent<Recorder>();
    SceneObject* o = t->Adopt(built);
    t.Step();
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    // Switching off again gives OnDisable but no OnDestroy, and Awake is not undone.
    o->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(EngineLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
    SceneObject* o = t->CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    Ref<SceneObject> objectRef(o);
    Ref<Recorder> componentRef(r);
    t.Step();
    log.clear();

    t->Destroy(o);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    t.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    // The frame that ends with the destruction still updates the object in full; OnDisable then
    // comes before OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(EngineLifecycle, DestroyWithDelayWaitsThatLong) {
    SceneObject* o = t->CreateObject("o");
    Ref<SceneObject> ref(o);
    t->Destroy(o, 1.0f);
    // 0.9 s is short of the delay of 1 s; the next 0.2 s bring the total to 1.1 s, past it.
    t.StepSeconds(0.9);
    EXPECT_TRUE(ref);
    t.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(EngineLifecycle, DestroyImmediateActsAtOnceOnTheWholeTree) {
    SceneObject* parent = t->CreateObject("parent");
    SceneObject* child = t->CreateObject("child", parent);
    child->AddComponent<Recorder>("child");
    Ref<SceneObject> childRef(child);
    // No frame is stepped here. The Recorder sits on the child, so its calls show that destroying
    // the parent reaches down the tree.
    t->DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.OnDisable",
                                             "child.OnDestroy"}));
    EXPECT_EQ(t->Find("parent"), nullptr);
}

class Thrower : public Cloneable<Thrower> {
public:
    void Update() override { throw std::runtime_error("WTF?"); }
};

TEST_F(EngineLifecycle, ExceptionInOneUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    // Created first, so it throws before the good object has its turn in the same phase.
    t->CreateObject("bad")->AddComponent<Thrower>();
    t->CreateObject("good")->AddComponent<Recorder>();
    t.Step();
    EXPECT_TRUE(capture.Contains("WTF?"));
    EXPECT_EQ(log.back(), "r.LateUpdate");
}

TEST_F(EngineLifecycle, FindsObjectsByNameTagAndChildPath) {
    SceneObject* a = t->CreateObject("a");
    SceneObject* b = t->CreateObject("b", a);
    SceneObject* c = t->CreateObject("c", b);
    c->tag = "Player";
    EXPECT_EQ(a->Find("b/c"), c);
    EXPECT_EQ(t->FindWithTag("Player"), c);
    // Only the parent is switched off; c is hidden from the tag search through b, with its own
    // flag untouched.
    b->SetActive(false);
    EXPECT_EQ(t->FindWithTag("Player"), nullptr);  // inactive objects are not found
    EXPECT_EQ(a->Find("b/c"), c);                  // but children are, as a hierarchy walk
}

}  // namespace
}  // namespace grue
