#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// Writes down the events it hears, with the owner's name, so copies can be told apart.
class Recorder : public Cloneable<Recorder> {
public:
    std::vector<std::string> heard;
    void A() { heard.push_back("a"); }
    void B() { heard.push_back("b"); }
    void End() { heard.push_back("end"); }
};

std::shared_ptr<AnimationClip> MakeClip(float length, bool loop, std::vector<AnimationEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    // The figure grows from 1 to 2 over the clip, and shines as it goes.
    clip->tracks.push_back(
        {"Look", AnimatedProperty::Scale, {}, {{0.0f, glm::vec3(1.0f)}, {length, glm::vec3(2.0f)}}});
    clip->tracks.push_back(
        {"Look", AnimatedProperty::MaterialFloat, "_Shine", {{0.0f, {}}, {length, {1, 0, 0}}}});
    return clip;
}

// "Loop" plays a one-second loop with "a" at 0.25 and "b" at 0.75; the trigger "go" plays "Once"
// (half a second, "end" at its very end), which returns by exit time. "Wait" leaves only on "ready".
std::shared_ptr<const AnimatorController> MakeController(const std::string& start = "Loop") {
    using C = AnimatorCondition;
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Loop", MakeClip(1.0f, true, {{0.25f, "a"}, {0.75f, "b"}})},
                 {"Once", MakeClip(0.5f, false, {{0.5f, "end"}})},
                 {"Wait", MakeClip(1.0f, true, {})}};
    c->defaultState = start;
    c->transitions = {{"Loop", "Once", {C::Trigger("go")}, {}},
                      {"Once", "Loop", {}, 1.0f},
                      {"Wait", "Loop", {C::If("ready")}, {}}};
    return c;
}

struct AnimatorFixture : ::testing::Test {
    // A template: the animated body, its figure "Look" and the recorder its events call.
    std::shared_ptr<SceneObject> MakeTemplate(const std::string& start = "Loop") {
        auto body = SceneObject::Create("Body");
        auto look = SceneObject::Create("Look");
        look->AddComponent<MeshRenderer>()->materials.emplace_back();
        look->SetParent(body.get(), false);
        auto* recorder = look->AddComponent<Recorder>();
        auto* animator = body->AddComponent<Animator>();
        animator->controller = MakeController(start);
        animator->BindEvent("a", recorder, &Recorder::A);
        animator->BindEvent("b", recorder, &Recorder::B);
        animator->BindEvent("end", recorder, &Recorder::End);
        return body;
    }
    SceneObject& Spawn(const std::string& start = "Loop") { return *t->Instantiate(*MakeTemplate(start)); }
    static Animator& AnimatorOf(SceneObject& body) { return *body.GetComponent<Animator>(); }
    static std::vector<std::string>& Heard(SceneObject& body) {
        return body.Find("Look")->GetComponent<Recorder>()->heard;
    }

    testing::TestEngine t;
};

// However the time is cut into frames, short, capped at a third of a second or ragged, the same
// events fire once each and in order, across every wrap of the loop and through a played clip.
TEST_F(AnimatorFixture, EventsFireOnceInOrderHoweverTheFramesFall) {
    struct Case {
        const char* what;
        std::vector<float> frames;  // repeated until 2.5 s have passed
    };
    const std::vector<Case> cases = {
        {"a sixtieth", {1.0f / 60.0f}},
        {"capped frames", {1.0f / 3.0f}},
        {"ragged", {0.05f, 0.31f, 0.002f, 0.2f}},
        {"landing on event times", {0.25f}},
    };
    for (const Case& c : cases) {
        SceneObject& body = Spawn();
        Animator& animator = AnimatorOf(body);
        float played = 0.0f;
        bool sent = false;
        for (std::size_t i = 0; played < 2.5f; ++i) {
            // At 1.3 s the loop (then at 0.3 into its second round) is sent through "Once".
            if (!sent && played >= 1.3f) {
                animator.SetTrigger("go");
                sent = true;
            }
            float frame = std::min(c.frames[i % c.frames.size()], 2.5f - played);
            animator.Evaluate(frame);
            played += frame;
        }
        // The second round is left before its "b"; the loop is back in time for one more "a".
        EXPECT_EQ(Heard(body), (std::vector<std::string>{"a", "b", "a", "end", "a"})) << c.what;
        EXPECT_EQ(animator.currentState(), "Loop") << c.what;
    }
}

TEST_F(AnimatorFixture, ALongFrameAcrossTheWrapFiresTheEndOfOneRoundThenTheStartOfTheNext) {
    SceneObject& body = Spawn();
    Animator& animator = AnimatorOf(body);
    animator.Evaluate(0.5f);         // "a"
    animator.Evaluate(1.0f / 3.0f);  // to 0.83: "b"
    animator.Evaluate(1.0f / 3.0f);  // to 1.17: nothing
    animator.Evaluate(1.0f / 3.0f);  // to 1.5: "a" of the second round
    EXPECT_EQ(Heard(body), (std::vector<std::string>{"a", "b", "a"}));
    // A clip's exit hands the rest of the frame on: "end" at 0.5 and the loop's "a" 0.25 later.
    animator.SetTrigger("go");
    animator.Evaluate(0.3f);
    animator.Evaluate(0.3f);
    animator.Evaluate(0.3f);
    EXPECT_EQ(Heard(body), (std::vector<std::string>{"a", "b", "a", "end", "a"}));
    EXPECT_EQ(animator.currentState(), "Loop");
    EXPECT_NEAR(animator.stateTime(), 0.4f, 1e-5f);
}

TEST_F(AnimatorFixture, ATriggerWaitsUntilATransitionConsumesIt) {
    SceneObject& body = Spawn("Wait");
    Animator& animator = AnimatorOf(body);
    animator.SetTrigger("go");
    for (int i = 0; i < 30; ++i) animator.Evaluate(0.1f);
    EXPECT_EQ(animator.currentState(), "Wait");
    EXPECT_TRUE(animator.IsTriggerSet("go")) << "nothing in Wait listens to it";
    animator.SetBool("ready", true);
    animator.Evaluate(0.1f);
    // Into Loop, and on the same frame Loop's transition takes the waiting trigger.
    EXPECT_EQ(animator.currentState(), "Once");
    EXPECT_FALSE(animator.IsTriggerSet("go"));
    EXPECT_EQ(animator.TriggerCount("go"), 1);
}

TEST_F(AnimatorFixture, ADisabledAnimatorEvaluatesNothing) {
    SceneObject& body = Spawn();
    Animator& animator = AnimatorOf(body);
    SceneObject& look = *body.Find("Look");
    t.StepSeconds(0.5);
    glm::vec3 pose = look.localScale;
    float time = animator.stateTime();
    animator.SetEnabled(false);
    animator.SetTrigger("go");
    t.StepSeconds(2.0);
    EXPECT_EQ(look.localScale, pose);
    EXPECT_EQ(animator.stateTime(), time);
    EXPECT_EQ(animator.currentState(), "Loop");
    EXPECT_EQ(Heard(body), (std::vector<std::string>{"a"}));
    animator.SetEnabled(true);
    t.Step();
    EXPECT_EQ(animator.currentState(), "Once") << "the trigger was kept";
}

// Copies of a template call their own components and pose their own figures; the template, and
// the other copy, stay as they were.
TEST_F(AnimatorFixture, CopiesOfATemplateCallTheirOwnComponents) {
    auto tmpl = MakeTemplate();
    auto dust = SceneObject::Create("Dust");
    auto* templateDust = dust->AddComponent<ParticleSystem>();
    templateDust->bursts = {{0.0f, 5}};
    templateDust->loop = false;
    dust->SetParent(tmpl.get(), false);
    tmpl->GetComponent<Animator>()->BindEvent("b", templateDust, &ParticleSystem::Play);

    SceneObject& first = *t->Instantiate(*tmpl);
    t.StepSeconds(0.5);
    SceneObject& second = *t->Instantiate(*tmpl);
    t.StepSeconds(0.4);  // the first copy passes 0.75, the second only 0.25

    EXPECT_EQ(Heard(first), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Heard(second), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(Heard(*tmpl).empty());
    EXPECT_TRUE(first.Find("Dust")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(second.Find("Dust")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(templateDust->isPlaying());
    const SceneObject& look = *first.Find("Look");
    EXPECT_NEAR(look.localScale.x, 1.9f, 0.05f);
    EXPECT_NEAR(look.GetComponent<MeshRenderer>()->material().GetFloat("_Shine"), 0.9f, 0.05f);
    EXPECT_EQ(tmpl->Find("Look")->localScale, glm::vec3(1.0f));
}

}  // namespace
}  // namespace grue
