/*
 * Checks when a character model's call is heard: with the play status at Skin and the saved skins
 * holding the one that the object's name carries before "(Clone)". Each case builds its own audio
 * fixture and model, sets the static PlayerStatus fields, calls once and counts the voices playing
 * the clip.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestKit.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerModel.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

TEST(PlayerModelCall, AnOwnedSkinCallsOutOnTheSkinScreenOnly) {
    struct Case {
        const char* name;
        PlayStatus status;
        PlayerSkin owned;
        bool calls;
    };
    const Case cases[] = {
        {"owned, on the skin screen", PlayStatus::Skin, PlayerSkin::gu002, true},
        {"on the home screen", PlayStatus::Home, PlayerSkin::gu002, false},
        {"not owned", PlayStatus::Skin, PlayerSkin::gu003, false},
    };
    for (const Case& c : cases) {
        testing::AudioFixture audio;
        SceneObject* object = audio.t->CreateObject("gu002(Clone)");
        auto* model = object->AddComponent<PlayerModel>();
        model->audioSource = object->AddComponent<SoundSource>();
        model->callAudio = testing::TestClip("call");
        // Both fields are static and outlive the case, so each case must set them before the call.
        PlayerStatus::playStatus = c.status;
        PlayerStatus::playerSkins = {SkinData{c.owned, {}, 0}};
        model->PlayCallAudio();
        EXPECT_EQ(audio.VoicesOf(model->callAudio).size(), c.calls ? 1u : 0u) << c.name;
    }
}

}  // namespace
}  // namespace grue
