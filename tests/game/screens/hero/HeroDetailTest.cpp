/*
 * Exercises the hero detail screen: moving between heroes, levelling, stars, equipment and the 3D
 * model. Tests set hero and user data directly, before opening the screen or followed by a
 * refresh, then tap controls and read back both the data and the widgets. The model tests let
 * frames or time pass, since animations and effects advance with the game's clock.
 */
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/data/Locale.h"
#include "game/screens/hero/UIUnitDetailStarBreak.h"
#include "game/screens/hero/ui_unit_detail_3d.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "support/game/HeroScreensTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class HeroDetailTest : public HeroScreensTest {
protected:
    // Adds to what the user already has, so repeated calls accumulate.
    static void GiveStones(const std::string& heroId, int count) {
        User().AddItem({.resourceType = ResourceType::soulStone, .s = SoulStoneId(heroId), .i = count});
    }
};

TEST_F(HeroDetailTest, TheArrowsGoRoundAllHeroesAndEachShowsItsOwnFirstTab) {
    Own(kYarka);
    OpenHero(kNepe);
    std::vector<std::string> seen;
    // One step for each hero in the list, so the last tap on the arrow must come round to Nepe
    // again.
    for (size_t left = Detail().userUnitDataList.size(); left > 0; --left) {
        const Packet_Unit& shown = *Detail().userUnitData;
        seen.push_back(shown.strId);
        EXPECT_TRUE(Detail().tabs.IsSelected(shown.IsOwned() ? "hero" : "none"));
        EXPECT_EQ(bool(ScreenReader::FindControl("code_btn_tab_star")), shown.IsOwned());
        EXPECT_EQ(ScreenReader::Shows(Locale::Get("unit.desc.short." + shown.strId)), !shown.IsOwned()) << shown.strId;
        // Leaves every second hero on another tab, so the next one has to go back to its own first
        // tab instead of keeping the one last used.
        if (seen.size() % 2 == 0)
            game->Tap("code_btn_tab_skill");
        game->Tap("code_btn_right_unit");
    }
    EXPECT_THAT(std::span(seen).first(4), ElementsAre(kNepe, kLucrecia, kNeel, kYarka));
    EXPECT_EQ(Detail().userUnitData->strId, kNepe);
    game->Tap("code_btn_left_unit");
    EXPECT_EQ(Detail().userUnitData->strId, seen.back());
}

TEST_F(HeroDetailTest, NobodyLevelsMoreThanTenAboveTheLowestOfTheTeam) {
    // 22 is already ten above Neel's 12, so level 23 is refused and no gold is spent. Once Neel is
    // at 13, 23 is exactly ten above and allowed.
    Hero(kLucrecia).level = 22;
    Hero(kNepe).level = 15;
    Hero(kNeel).level = 12;
    OpenHero(kLucrecia);
    game->Tap("code_upbtn_level_up");
    EXPECT_TRUE(ScreenReader::Shows("at most 10 levels"));
    EXPECT_EQ(User().gold, 1e6);
    game->Tap("code_btn_ok");

    Hero(kNeel).level = 13;
    game->Tap("code_upbtn_level_up");
    EXPECT_EQ(Hero(kLucrecia).level, 23);
    EXPECT_LT(User().gold, 1e6);
    EXPECT_LT(User().heroExp, 1e6);
}

TEST_F(HeroDetailTest, LevellingNeedsTheThirdFloorAndItsPrice) {
    User().gameProgress.towerProgress = 2;
    OpenHero(kLucrecia);
    // While the lock is shown the button cannot be tapped, and the tap throws.
    EXPECT_THROW(game->Tap("code_upbtn_level_up"), std::exception);

    User().gameProgress.towerProgress = 3;
    User().heroExp = 0;
    // The data was changed behind the screen's back, so it must be refreshed. The lock goes at
    // floor 3, but without experience the button stays disabled.
    Detail().hero->Refresh();
    EXPECT_FALSE(Detail().hero->code_obj_levelUpLock->IsActive());
    EXPECT_FALSE(Detail().hero->code_upbtn_level_up->button->interactable);
}

TEST_F(HeroDetailTest, TheStarTabPreviewsEachStarUpToTheLast) {
    Hero(kLucrecia).starType = StarType::s4;
    GiveStones(kLucrecia, 30);
    OpenHero(kLucrecia);
    const UIUnitDetailStarBreak& tab = *Detail().star;
    // 30 stones are a quarter of the 120 that the fifth star costs.
    EXPECT_FLOAT_EQ(Detail().code_slider_star_up->Value(), 0.25f);
    EXPECT_FALSE(ScreenReader::Shows("Not enough"));
    game->Tap("code_btn_tab_star");
    EXPECT_TRUE(ScreenReader::Shows("Not enough"));
    EXPECT_FALSE(tab.code_upbtn_star_up->button->interactable);
    // Index 4 is the fifth star, marked as the one to be gained.
    EXPECT_TRUE(tab.afterFiveStar.uiStarList[4].code_obj_star_new->IsActiveInHierarchy());

    GiveStones(kLucrecia, 1000);
    tab.Refresh();
    const std::string healthBefore = tab.code_text_hp_current->text;
    game->Tap("code_upbtn_star_up");
    EXPECT_EQ(Hero(kLucrecia).starType, StarType::s5);
    // 30 + 1000 - 120 = 910.
    EXPECT_EQ(Hero(kLucrecia).GetSoulStoneCount(User()), 910);
    EXPECT_EQ(Detail().code_text_hero_soul_stone_count_star_up->text, "Max");
    EXPECT_NE(tab.code_text_hp_current->text, healthBefore);
    EXPECT_EQ(tab.code_text_hp_plus->text, "");
    game->RunFrames();
    // With no gain under it, the value keeps to the middle of its row, level with the stat's name.
    const auto middle = [](const SceneObject& object) {
        return Require(Rectangle::On(object)).ScreenArea().Center().y;
    };
    const SceneObject& value = tab.code_text_hp_current->Owner();
    EXPECT_NEAR(middle(value), middle(*value.Parent()->Parent()), 1);
    EXPECT_FALSE(tab.code_upbtn_star_up->button->interactable);

    // The developer panel can give more stars than a row has.
    Hero(kLucrecia).starType = StarType::s9;
    // Nothing is expected afterwards: the test fails here only if a star number beyond the row
    // makes either call throw.
    Detail().OnStarChange();
    tab.Refresh();
}

TEST_F(HeroDetailTest, AutoEquipTakesOnlyBetterPiecesOfTheHerosClass) {
    const PacketEquipPtr wornArmor = Give("t2_armor_rangedAttacker", 1, 0, kLucrecia);
    const PacketEquipPtr wornWeapon = Give("t1_weapon_rangedAttacker", 1, 0, kLucrecia);
    Give("t2_armor_rangedAttacker");
    Give("t2_weapon_rangedAttacker");
    const PacketEquipPtr stack = Give("t3_weapon_rangedAttacker", 2);
    Give("t9_weapon_rangedAttacker", 1, 0, kNepe);
    Give("t9_shoes_tanker");
    OpenHero(kLucrecia);

    game->Tap("code_btn_auto_equip");
    // The loose t2 armour is no better than the worn one, so that stays. The t3 weapon beats both
    // t1 and t2, while the t9 weapon is on Nepe and the t9 shoes are for another class.
    EXPECT_THAT(Store().GetEquipmentsByUnitSid(kLucrecia), ElementsAre(wornArmor, stack));
    EXPECT_FALSE(wornWeapon->IsWorn());
    game->Tap("code_btn_remove_all_equip");
    EXPECT_TRUE(ScreenReader::FindControl("code_icon_equip_1_weapon_empty/code_btn_icon"));
    // Starting again shows that the removal was saved, not just displayed.
    Restart();
    EXPECT_THAT(Store().GetEquipmentsByUnitSid(kLucrecia), testing::IsEmpty());
    // All pieces are still there, the stack counting as two: 1 + 1 + 1 + 1 + 2 + 1 + 1 = 8.
    EXPECT_EQ(Store().GetEquipItemCount(), 8);
}

TEST_F(HeroDetailTest, ADragTurnsTheModelUnlessAWindowIsInFront) {
    OpenHero(kLucrecia);
    const auto yaw = [] { return EulerAngles(Detail().ui3D->code_trans_unit_container->LocalRotation()).y; };
    game->Drag({200, 600}, {320, 600});
    // The model faces 180 degrees at first, and dragging 120 to the right lowers the angle in
    // proportion.
    EXPECT_NEAR(yaw(), 180 - 120 * ui_unit_detail_3d::rotateSpeed * Time::Delta(), 1);

    game->Tap("code_btn_right_unit");
    game->Tap("code_btn_tab_skill");
    game->Tap("code_btn_skill_info");
    // The same drag with the skill window open must leave the newly shown hero at 180.
    game->Drag({200, 600}, {320, 600});
    EXPECT_NEAR(yaw(), 180, 0.01f);
}

TEST_F(HeroDetailTest, ATapPutsTheWeaponAwayAndDrawsItAgain) {
    OpenHero(kLucrecia);
    game->Wait(8);
    const UnitForUI& model = *Detail().ui3D->unitForUI;
    game->TapAt({270, 600});
    std::vector<std::string> clips;
    // A clip is noted only when it differs from the last, and before the check for the end, so the
    // clip playing as the list finishes is included.
    game->WaitUntil([&] {
        if (clips.empty() || clips.back() != model.playingAniName)
            clips.push_back(model.playingAniName);
        return !model.animationListPlayer.IsPlaying();
    });
    EXPECT_THAT(clips, ElementsAre("weapon_in", "share_idle", "weapon_out", "battle_idle_01"));
    EXPECT_TRUE(model.showWeapon);
}

TEST_F(HeroDetailTest, LevelUpEffectsRunOutAndComeBack) {
    OpenHero(kLucrecia);
    const ui_unit_detail_3d& view = *Detail().ui3D;
    const auto playing = [&] {
        return std::ranges::count_if(view.levelUpEffects, [](ObjectHandle effect) { return effect->IsActive(); });
    };
    for (int i = 0; i < 12; ++i)
        view.ShowLevelUpEffect();
    // Twelve requests leave eleven effects active, so the last one adds none.
    EXPECT_EQ(playing(), 11);
    game->Wait(2);
    EXPECT_EQ(playing(), 0);
}

} // namespace
} // namespace velmora
