/*
 * Tests the battle screen from the outside: its clock, level-ups, speed, pause, revivals, the
 * overlay on a unit and the numbers that fly from hits. The window tests set the battle's state
 * directly, let frames run and then read which windows are open and whether the battle is paused.
 * The number tests measure what is drawn: ScreenAreasOf turns shown texts into boxes of pixels,
 * which are compared with one another, with the squad's boxes from SeenHero or with the edges of
 * the screen.
 */
#include "game/screens/battle/HudTest.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Text.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/record/SaveData.h"
#include "game/screens/battle/UIBattleSkillTemplate.h"
#include "game/screens/battle/UIBattleTopBreak.h"
#include "game/screens/battle/ui_battle_on_ch.h"
#include "game/services/CameraManager.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

using ScreenReader::IsOpen;
using ScreenReader::Shows;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(HudTest, ClockTurnsRedAndWarnsOnceWhenTimeRunsShort) {
    BattleStateManager& state = *battle->battleStateManager;
    // With 75.5 seconds left the clock drops the fraction and shows 75 seconds, which is 01:15.
    state.playTime = state.timeOverInSec - 75.5f;
    game->RunFrames();
    EXPECT_EQ(hud->code_text_time->text, "01:15");
    EXPECT_FALSE(hud->isInCountdown);

    state.playTime = state.timeOverInSec - 10;
    game->RunFrames(2);
    EXPECT_EQ(hud->code_text_time->color.g, 0);
    EXPECT_TRUE(IsOpen("ui_toast_message"));
    // About seven seconds of the countdown are still left here, so a warning that came again would
    // be open.
    game->Wait(3);
    EXPECT_FALSE(IsOpen("ui_toast_message"));
}

TEST_F(HudTest, LevelUpWaitsForTheBarAndForTheBoss) {
    Unit& boss = Spawn("tutorialCat", true);
    ASSERT_TRUE(game->WaitUntil([&] { return hud->Boss() == &boss; }, 3));
    // Exactly the experience that level 1 needs, so only the boss can be what holds the level back
    // during the next two seconds.
    battle->AddExp(DM::Instance->levelUpExpData.GetLevelUpExp(1));
    game->Wait(2);
    EXPECT_EQ(battle->level, 1);

    boss.SetDying();
    // The boss no longer holds the level-up, but the experience bar must fill first, so shortly
    // after its death the level is still 1.
    game->Wait(0.2f);
    EXPECT_EQ(battle->level, 1);
    game->WaitFor("ui_select_card", 5);
    EXPECT_EQ(battle->level, 2);
}

TEST_F(HudTest, SpeedChosenDuringAPauseIsSavedButWaitsForTheBattle) {
    BattleScreens::QueueCardPick(*battle, Request("ability_unit"));
    // The buttons of the battle screen are reached by hiding the card window, while its request
    // goes on holding the battle.
    game->Tap("code_btn_hideui");
    game->Tap("code_btn_x2");
    game->Tap("code_btn_pause");
    game->RunFrames(2);
    // The new speed is stored and shown at once, but the time scale must stay 0. Applying it here
    // would let the battle run behind the open card pick.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsOpen("ui_normal_popup"));
    EXPECT_TRUE(Shows("x2"));
    EXPECT_EQ(SaveData::LoadLocalSetting().battleSpeed_other, BattleSpeedType::X2);

    game->Tap("code_btn_showui");
    game->Tap("code_btn_character_card");
    game->RunFrames(2);
    EXPECT_GT(Time::Scale(), 1);
}

TEST_F(HudTest, PauseResumesOrGivesUpButNotOnceTheEndIsDecided) {
    game->Tap("code_btn_pause");
    EXPECT_TRUE(battle->IsPause());
    game->Tap("code_btn_cancel");
    EXPECT_FALSE(battle->IsPause());

    game->Tap("code_btn_pause");
    game->Tap("code_btn_ok");
    game->Wait(1);
    EXPECT_TRUE(Shows("DEFEAT"));
    game->Tap("code_btn_close");
    game->Wait(2);
    EXPECT_THAT(ScreenReader::Windows(), testing::ElementsAre("ui_main", "ui_sub_top"));
    EXPECT_TRUE(BattleManager::Instance->lobbyBattle);

    Enter("stage_0005");
    // The win is decided but the battle screen is still up, so a pause now could offer to give up
    // a battle already won.
    battle->battleStateManager->ReadyToBattleEnd(BattleEndState::win);
    game->Tap("code_btn_pause");
    EXPECT_FALSE(IsOpen("ui_normal_popup"));
}

TEST_F(HudTest, DeclinedRevivalStaysOnTheIconAndIsSpentOnce) {
    Unit& hero = Hero(1);
    hero.SetDying();
    // The window's name before the slash picks its own cancel button, as other windows have
    // buttons of the same name.
    game->Tap("ui_revival_popup/code_btn_cancel");
    game->Wait(2);
    EXPECT_FALSE(hero.IsAlive());

    game->Tap("code_btn_resurrection");
    game->Wait(0.5f);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_resurrection"));

    // The revival has been spent, so a second death may bring back neither the popup nor the
    // button on the icon.
    hero.SetDying();
    game->Wait(0.5f);
    EXPECT_FALSE(IsOpen("ui_revival_popup"));
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_resurrection"));
}

TEST_F(HudTest, BattleStaysPausedUntilTheLastWindowIsAnswered) {
    BattleScreens::QueueCardPick(*battle, Request("ability_common"));
    // Two deaths on top of the card pick make three windows, each of which holds the battle.
    // Answering the two revivals must therefore leave it paused, and only the card lets it go on.
    Hero(0).SetDying();
    Hero(1).SetDying();
    game->RunFrames();

    for (int popup = 0; popup < 2; ++popup) {
        game->Tap("ui_revival_popup/code_btn_ok");
        EXPECT_TRUE(battle->IsPause());
    }
    game->Tap("code_btn_character_card");
    game->Wait(2);
    EXPECT_FALSE(battle->IsPause());
    EXPECT_EQ(battle->unitManager->allyUnitList.size(), 2);
}

TEST_F(HudTest, NoRevivalIsOnOfferOnceTheBattleIsOver) {
    game->Tap("code_btn_pause");
    Hero(0).SetDying();
    game->RunFrames();
    ASSERT_TRUE(IsOpen("ui_revival_popup"));
    // Giving up must also close the revival offer that lies open at that moment. The battle stays
    // paused, since its end has taken over.
    game->Tap("ui_normal_popup/code_btn_ok");
    EXPECT_FALSE(IsOpen("ui_revival_popup"));
    EXPECT_TRUE(battle->IsPause());

    // A death that comes only after the end must not open a new offer either.
    hud->battleSkillIcons.at(1)->unit->SetDying();
    game->RunFrames();
    EXPECT_FALSE(IsOpen("ui_revival_popup"));
}

TEST_F(HudTest, OverlayShowsAHitDrainsAndFadesAway) {
    Unit& monster = Spawn("tinCan");
    ui_battle_on_ch& overlay = *monster.sceneInfo->ui;
    EXPECT_FALSE(overlay.Owner().IsActive());

    monster.unitStatus->hp = monster.unitStatus->maxHp / 2;
    BattleScreens::ShowNumber(*monster.sceneInfo, BattleScreens::Number::CriticalDamage, 1234);
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("1,234"));
    // The bar itself jumps to the new half. The delta bar behind it drains from 1 towards 0.5 and
    // is halfway there, at 0.75, after half a second.
    EXPECT_FLOAT_EQ(overlay.code_img_hp_bar_enemy->fillAmount, 0.5f);
    EXPECT_NEAR(overlay.code_img_hp_bar_delta->fillAmount, 0.75f, 0.05f);

    // At 1.8 seconds after the hit the overlay is still up, and at 2.8 it must have switched
    // itself off.
    game->Wait(1.3f);
    EXPECT_TRUE(overlay.Owner().IsActive());
    game->Wait(1);
    EXPECT_FALSE(overlay.Owner().IsActive());
}

TEST_F(HudTest, AnOverlayShowsTheIconsOfTheCardsThatItsUnitHolds) {
    Unit& monster = Spawn("tinCan");
    ui_battle_on_ch& overlay = *monster.sceneInfo->ui;
    // Icons are copies beside the template, so the template's parent is the row in which to count
    // them.
    const ObjectHandle row = overlay.code_img_buf_icon_template->Owner().Parent();
    const auto shownIcons = [&] {
        return std::ranges::count_if(Interface::ShownGraphics(), [&](const Handle<Graphic>& graphic) {
            return graphic->Owner().Parent() == row && graphic.As<Image>();
        });
    };
    const RowList<AbilityData>& cards = DM::Instance->abilityData.GetCommonAbilityData();
    ASSERT_GE(cards.size(), 2);
    overlay.ShowHPBar();
    game->Wait(0.6f);
    // The overlay is up but its unit holds no cards, so neither the template nor an empty row may
    // show.
    EXPECT_EQ(shownIcons(), 0);
    EXPECT_FALSE(row->IsActive());

    overlay.AddAbilityIcon(*cards[0]);
    overlay.AddAbilityIcon(*cards[1]);
    game->Wait(0.1f);
    EXPECT_EQ(shownIcons(), 2);

    overlay.ClearAbilityIcons();
    game->Wait(0.1f);
    EXPECT_EQ(shownIcons(), 0);
}

/// The pixels that the letters of each shown text of a wording that `chosen` takes cover.
std::vector<Area> ScreenAreasOf(const std::function<bool(std::string_view)>& chosen) {
    std::vector<Area> areas;
    for (const Handle<Graphic>& graphic : Interface::ShownGraphics()) {
        const Handle<Text> text = graphic.As<Text>();
        if (!text || !chosen(text->PlainText()))
            continue;
        const Handle<Rectangle> box = text->Owner().GetComponent<Rectangle>();
        const Area seen = box->ScreenArea();
        // The ratio of the box on the screen to its size in the layout turns layout units into
        // pixels. A box 200 units wide that covers 100 pixels gives 0.5, so letters 60 wide at
        // size 40 get half extents of 15 by 10 pixels. The text is taken to lie centred in its
        // box, and the box must have a width.
        const float pixelsPerUnit = seen.Size().x / box->Size().x;
        const Vec2 half = Vec2(text->PreferredLength(kHorizontal, 0), text->fontSize) * pixelsPerUnit / 2.f;
        areas.push_back({seen.Center() - half, seen.Center() + half});
    }
    return areas;
}

std::vector<Area> ScreenAreasOf(std::string_view wording) {
    return ScreenAreasOf([&](std::string_view shown) { return shown == wording; });
}

/// Where the screen shows a hero: its health bar, and its body from its feet to its head and the weapons in its hands.
Area SeenHero(const Unit& hero) {
    using enum UnitMarkerType;
    // The camera of the overlay's own canvas is used, so that the markers and the health bar end
    // up in the same pixels.
    const Handle<Camera> camera = hero.sceneInfo->ui->Owner().GetComponent<Canvas>()->ViewCamera();
    Area seen = hero.sceneInfo->ui->code_obj_hpbar_size_group->GetComponent<Rectangle>()->ScreenArea();
    for (const UnitMarkerType body :
         {UnitPosition, LeftFoot, RightFoot, Head, LeftHand, RightHand, LeftWeapon, RightWeapon})
        if (const ObjectHandle marker = hero.sceneInfo->Marker(body)) {
            const Vec2 point(camera->WorldToScreenPoint(marker->Position()));
            // The box starts as the health bar and grows to take in each marker found; a hero
            // without one of the weapons simply adds no point for it.
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
        }
    return seen;
}

TEST_F(HudTest, PlainNumbersNeverCoverTheSquad) {
    using enum BattleScreens::Number;
    const std::vector<Unit*>& squad = battle->unitManager->allyUnitArray;
    std::vector<Unit*> pack;
    // Sixteen steps of 22.5 degrees close the circle around the first hero, at distances of 1.6,
    // 2.1 and 2.6 in turn, so numbers rise on every side of the squad.
    for (int i = 0; i < 16; ++i) {
        Unit& pea = Spawn("pea");
        const float turn = static_cast<float>(i) * 22.5f, reach = 1.6f + 0.5f * static_cast<float>(i % 3);
        pea.Body()->SetPosition(Hero(0).Postion() + Euler(0, turn, 0) * kForward * reach);
        pack.push_back(&pea);
    }
    game->RunFrames();
    // Plain hits have four figures; criticals and the heroes' own numbers, which may cover them, fewer.
    const auto isPlain = [](std::string_view shown) { return shown.size() == 5; };
    int plainShown = 0;
    for (int step = 0; step < 60; ++step) {
        // Peas 0, 5, 10 and 15 take a critical of 77 and the other twelve a plain hit. With the
        // comma, those read from 1,000 to 1,059, five characters, which is how isPlain tells them
        // apart.
        for (size_t i = 0; i < pack.size(); ++i)
            if (i % 5 == 0)
                BattleScreens::ShowNumber(*pack[i]->sceneInfo, CriticalDamage, 77);
            else
                BattleScreens::ShowNumber(*pack[i]->sceneInfo, Damage, 1000 + step);
        for (Unit* hero : squad)
            BattleScreens::ShowNumber(*hero->sceneInfo, step % 2 ? Damage : Heal, 12);
        // The squad stands, walks through the pack, whose numbers ride past it on their monsters, and stands again.
        battle->joystick->joystickDir = step >= 20 && step < 40 ? kRight : kZero;
        game->Wait(0.05f);
        const std::vector<Area> numbers = ScreenAreasOf(isPlain);
        plainShown += static_cast<int>(numbers.size());
        for (const Unit* hero : squad)
            for (const Area& number : numbers)
                EXPECT_TRUE(number.Overlap(SeenHero(*hero)).IsEmpty()) << hero->unitData->strId << " at " << step;
    }
    // An average of more than four plain numbers in each of the 60 looks is required, because a
    // screen without numbers would pass the overlap checks unnoticed.
    EXPECT_GT(plainShown, 60 * 4) << "too few numbers flew to tell";
}

TEST_F(HudTest, NumbersOverAPackStandApart) {
    std::vector<Unit*> pack;
    // Rows of four, 1.2 apart both ways; the integer division gives the row, so pea 5 stands at x
    // 1.2 and z 10.2.
    for (int i = 0; i < 12; ++i) {
        Unit& pea = Spawn("pea");
        // Too far apart to be pushed, and too near for their numbers to fit over their heads.
        pea.Body()->SetPosition({1.2f * static_cast<float>(i % 4), 0, 9 + 1.2f * static_cast<float>(i / 4)});
        pack.push_back(&pea);
    }
    game->RunFrames();
    // Each its own figure: one hit's repeats are not all shown.
    for (size_t i = 0; i < pack.size(); ++i)
        BattleScreens::ShowNumber(*pack[i]->sceneInfo, BattleScreens::Number::Damage, 231 + static_cast<int>(i));
    // The waits add up, so the numbers are looked at 0.05, 0.2 and 0.35 seconds after the hits.
    for (const float seconds : {0.05f, 0.15f, 0.15f}) {
        game->Wait(seconds);
        // Among texts of three digits the order of the letters is the order of the numbers, so
        // comparing strings picks out exactly 231 to 242.
        const std::vector<Area> areas =
            ScreenAreasOf([](std::string_view shown) { return shown.size() == 3 && shown >= "231" && shown <= "242"; });
        // All twelve must be on the screen; otherwise numbers could be kept apart merely by
        // leaving some out.
        ASSERT_THAT(areas, SizeIs(pack.size()));
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_TRUE(areas[i].Overlap(areas[j]).IsEmpty()) << i << " and " << j << " at " << seconds;
    }
}

/// The share of the screen that any of the areas covers, in cells of a few pixels.
float ShareCovered(const std::vector<Area>& areas) {
    constexpr int kCell = 4;
    const Vec2i cells = Screen::size / kCell;
    // One flag for each cell, so a place under several areas counts once.
    std::vector<bool> covered(static_cast<size_t>(cells.x * cells.y));
    for (const Area& area : areas) {
        const Vec2i low = glm::clamp(Vec2i(area.min / float(kCell)), Vec2i(0), cells);
        // The upper end is rounded up to take in a cell touched only in part: an area from 0 to 10
        // pixels takes 3 cells, or 12 pixels. The share is thus rather too high than too low, and
        // clamping keeps areas beyond the screen inside the grid.
        const Vec2i high = glm::clamp(Vec2i(area.max / float(kCell)) + 1, Vec2i(0), cells);
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x)
                covered[static_cast<size_t>(y * cells.x + x)] = true;
    }
    return static_cast<float>(std::ranges::count(covered, true)) / static_cast<float>(covered.size());
}

/// Where a monster stands whose feet the screen shows at a point.
Vec3 GroundAt(Vec2 pixel) {
    const Ray ray = CameraManager::Instance->gameCamera->ScreenPointToRay(pixel);
    // Follows the ray to the ground at height 0. From a height of 10 with a slope of -0.5, that is
    // 20 along the ray. The ray must point downwards, so the pixel has to lie below the horizon.
    return ray.At(-ray.origin.y / ray.direction.y);
}

TEST_F(HudTest, APacksNumbersShowWholeAndLeaveTheMonstersInSight) {
    using enum BattleScreens::Number;
    // A pack over the field, a few of it at the screen's sides, which a hero struck all at once each step.
    std::vector<Unit*> pack;
    const Vec2 screen(Screen::size);
    // The first eight stand in pairs at 0.99 and 0.01 of the width, where a number would stick out
    // over the edge. The other 32 fill a grid of eight by four, from 0.1 to 0.8 of the width and
    // 0.61 to 0.79 of the height.
    for (int i = 0; i < 40; ++i) {
        Unit& pea = Spawn("pea");
        const Vec2 at = i < 8
                            ? Vec2(i % 2 ? 0.01f : 0.99f, 0.3f + 0.06f * static_cast<float>(i / 2))
                            : Vec2(0.1f + 0.1f * static_cast<float>(i % 8), 0.55f + 0.06f * static_cast<float>(i / 8));
        pea.Body()->SetPosition(GroundAt(at * screen));
        pea.unitStatus->maxHp = pea.unitStatus->hp = 1e9f;
        pack.push_back(&pea);
    }
    game->RunFrames();
    const auto isAreaHit = [](std::string_view shown) { return shown == "15,352"; };
    float mostCovered = 0;
    for (int step = 0; step < 30; ++step) {
        // On two steps of three, all forty take the same 15352, as from one blow. On the third the
        // figures all differ: step 3 gives 1120 to 1159 and step 6 starts at 1240.
        for (size_t i = 0; i < pack.size(); ++i)
            BattleScreens::ShowNumber(*pack[i]->sceneInfo, Damage, step % 3 ? 15352 : 1000 + step * 40 + int(i));
        // Criticals and the heroes' own numbers are all shown, however full the screen.
        if (step % 10 == 5) {
            for (int i = 0; i < 6; ++i)
                BattleScreens::ShowNumber(*pack[size_t(i * 6)]->sceneInfo, CriticalDamage, 9000 + step * 10 + i);
            BattleScreens::ShowNumber(*Hero(0).sceneInfo, Heal, 321);
        }
        game->Wait(0.05f);
        // Of forty equal numbers from one blow, at most six may be on the screen at a time.
        EXPECT_LE(ScreenAreasOf(isAreaHit).size(), 6) << step;
        if (step % 10 == 5) {
            // The figures start with the step: step 5 gives 9,050 to 9,055, which begin with 9,05.
            // Criticals of an earlier step, 9,05 against 9,15, are therefore not counted again.
            const auto isCritical = [&](std::string_view shown) {
                return shown.starts_with(fmt::format("9,{:02}", step));
            };
            EXPECT_THAT(ScreenAreasOf(isCritical), SizeIs(6)) << step;
            EXPECT_THAT(ScreenAreasOf("321"), SizeIs(1)) << step;
        }
        // Takes every text on the screen, those of the battle screen itself included.
        const std::vector<Area> shown = ScreenAreasOf([](std::string_view) { return true; });
        // A box equal to its own overlap with the screen lies wholly inside it.
        for (const Area& number : shown)
            EXPECT_EQ(number.Overlap({Vec2(0), screen}), number) << step;
        mostCovered = std::max(mostCovered, ShareCovered(shown));
    }
    EXPECT_LT(mostCovered, 0.15f);
    // The lower limit keeps the test from passing on a nearly empty screen.
    EXPECT_GT(mostCovered, 0.02f) << "too few numbers flew to tell";
}

TEST_F(HudTest, ACrowdShrinksAndHurriesThePlainHitsOnly) {
    using enum BattleScreens::Number;
    SceneUnitInfo& pea = *Spawn("pea").sceneInfo;
    BattleScreens::ShowNumber(pea, Damage, 7);
    game->Wait(0.05f);
    // The width of a lone 7 is the measure for the crowded one below, which has the same text so
    // that only the scale can differ.
    const float calmWidth = ScreenAreasOf("7").at(0).Size().x;
    // The lone number has to be gone before the crowd comes, or it would be found first when the
    // width is read again.
    game->Wait(1);

    for (int hit = 0; hit < 40; ++hit)
        BattleScreens::ShowNumber(pea, Damage, 1000 + hit);
    // Both come after forty plain hits, so they meet the same crowd and differ only in their kind.
    BattleScreens::ShowNumber(pea, Damage, 7);
    BattleScreens::ShowNumber(pea, CriticalDamage, 8);
    game->Wait(0.05f);
    EXPECT_LT(ScreenAreasOf("7").at(0).Size().x, calmWidth * 0.7f);
    // By now 0.45 seconds have passed: the hurried plain 7 is gone while the critical 8 still
    // flies.
    game->Wait(0.4f);
    EXPECT_THAT(ScreenAreasOf("7"), IsEmpty());
    EXPECT_THAT(ScreenAreasOf("8"), SizeIs(1));
}

TEST_F(HudTest, NumbersGoBackToThePoolTheyCameFrom) {
    SceneUnitInfo& scene = *Hero(0).sceneInfo;
    for (int hit = 0; hit < 5; ++hit) {
        BattleScreens::ShowNumber(scene, BattleScreens::Number::Heal, 7);
        // A second lets the number finish and return before the next is shown, so one object can
        // serve all five hits. A number that came back elsewhere would be missing from this pool,
        // and one made new each time would leave more than one in it.
        game->Wait(1);
    }
    EXPECT_EQ(ResourceManager::Instance->container_Dungeon.returnedObjDic.at("UI/2_battle/base_heal").size(), 1);
}

} // namespace
} // namespace velmora
