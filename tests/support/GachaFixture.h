#pragma once

#include <gtest/gtest.h>

#include "gacha/Gacha.h"
#include "gacha/GachaReda.h"
#include "gacha/GachaSceneUIManager.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneLoadUtil.h"
#include "scenes/SceneNames.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"

namespace grue::testing {

// A returning player walks into the gacha from the home screen, with the draw's chances set so
// that each case is certain: no season Grue, no advertisement offer, no Rerivazo.
struct GachaFixture : ::testing::Test {
    GameRun run{{}};

    void SetUp() override {
        SaveReturningPlayer();
        run.Launch();
        ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
    }
    // Into the gacha scene, with the save as it stands now (the scene reloads it).
    void EnterGacha(bool special = false) {
        PlayerStatus::Save();
        PlayerStatus::specialGacha = special;
        SceneLoadUtil::LoadScene(kGachaScene, SceneLoad::LoadType::Normal, PlayStatus::Gacha);
        ASSERT_TRUE(run.StepUntil([] {
            return Gacha::Instance && PlayerStatus::playStatus == PlayStatus::Gacha && PlayerStatus::playable;
        }));
        gacha().firstSeasonnGrueProb = 0.0f;
        gacha().adProb = 0.0f;
    }
    Gacha& gacha() { return *Gacha::Instance; }
    GachaSceneUIManager& screen() { return *GachaSceneUIManager::Instance; }
    bool Leaving() { return !PlayerStatus::playable; }
    bool Owns(PlayerSkin skin) {
        for (const SkinData& s : PlayerStatus::playerSkins)
            if (s.skin == skin) return true;
        return false;
    }
    void Own(std::initializer_list<PlayerSkin> skins) {
        for (PlayerSkin s : skins)
            if (!Owns(s)) PlayerStatus::playerSkins.push_back(SkinData{s, {}, 0});
    }
};

}  // namespace grue::testing
