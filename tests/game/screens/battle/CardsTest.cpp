/*
 * Tests how cards become candidates, are drawn, are offered and reach the battle. Many tests queue
 * a request in a running battle, answer it by tapping in the window that it opens, and then read
 * the abilities, the gold or the pause. The pause matters because an open request holds the battle
 * and a settled one must let it go on. A roulette leads to the same card window once it has marked
 * its choices, and its wheel is also tested without a battle.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Rectangle.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/data/BattleConfigData.h"
#include "game/data/GameConfigData.h"
#include "game/screens/battle/HudTest.h"
#include "game/screens/battle/RouletteWheel.h"
#include "game/screens/battle/UIRouletteBreak.h"
#include "game/screens/battle/UISelectCardTemplate.h"
#include "game/screens/battle/VLUtility_Cards.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::Not;

class CardsTest : public HudTest {
protected:
    static const ui_select_card::Cards& Cards() {
        // The window is looked up at each call, so after one request is settled this gives the
        // cards of the next.
        return UIManager::Latest<ui_select_card>()->SelectCardTemplateList();
    }
    static const AbilityData* Ability(std::string_view id) { return DM::Instance->abilityData[id]; }
};

TEST_F(CardsTest, CandidatesRespectCountsConditionsAndTheLevelCap) {
    Unit& hero = Hero(0);
    const auto candidates = [&] { return DM::Instance->abilityData.GetUpgradeableUnitAbility(hero); };
    const AbilityData* awakening = Ability("048_lucrecia_awake");
    // Without an opening condition the awakening card would be on offer from the start, and the
    // check below would prove nothing.
    ASSERT_GT(awakening->openConditionCount, 0);
    EXPECT_THAT(candidates(), Not(Contains(awakening)));

    // The candidates are asked for anew on each pass, since every card added may exhaust itself or
    // open another. The awakening card is taken as soon as it appears, so the level cap cannot be
    // reached first by other cards. The loop ends only when the hero has nothing left to draw.
    while (!candidates().empty()) {
        const AbilityData* card = std::ranges::count(candidates(), awakening) > 0 ? awakening : candidates().front();
        battle->AddAbilityList({card});
        ASSERT_LE(hero.GetAbilityCount(card->strId), card->appearanceCount);
    }
    EXPECT_EQ(hero.GetAbilityCount(awakening->strId), 1);
    EXPECT_EQ(hero.GetAbilityLevel(), BattleConfigData::Instance().maxAbilityLevel);
    game->RunFrames();
    EXPECT_TRUE(ScreenReader::Shows("Lv. Max"));

    const AbilityData* shared = Ability("shared_coldPaws");
    EXPECT_THAT(VLUtility::GetCommonAbilityList(*battle), Contains(shared));
    // Adds the card as many times as it may appear, in one call, after which it must no longer be
    // on offer.
    battle->AddAbilityList(AbilityList(shared->appearanceCount, shared));
    EXPECT_THAT(VLUtility::GetCommonAbilityList(*battle), Not(Contains(shared)));
}

TEST_F(CardsTest, DrawGivesEachHeroAnEqualChanceAndNoCardTwice) {
    std::array<AbilityData, 7> rows;
    AbilityList candidates;
    for (AbilityData& row : rows) {
        // The first row belongs to one hero and the other six to another. A draw by hero takes the
        // lone card about 500 times in 1000; a draw by card would take it only about 143 times.
        // The margin of 60 is nearly four standard deviations, which leaves room for chance.
        row.targetValue = candidates.empty() ? "has one" : "has six";
        candidates.push_back(&row);
    }
    int lone = 0;
    for (int draw = 0; draw < 1000; ++draw)
        lone += VLUtility::SelectCard_UnitAbility(candidates, Request("ability_unit", 1)).at(0) == &rows[0];
    EXPECT_NEAR(lone, 500, 60);

    // Nine cards are asked for and only seven exist, so each must come exactly once and none may
    // be repeated to fill up.
    EXPECT_THAT(VLUtility::SelectCard_CommonAbility(candidates, Request("ability_common", 9)),
                testing::UnorderedElementsAreArray(candidates));
}

TEST_F(CardsTest, PickedAbilityGoesToItsHeroAndReadiesTheUltimate) {
    BattleScreens::QueueCardPick(*battle, Request("ability_unit"));
    const AbilityData& card = *Cards().at(0)->abilityData;
    Unit& hero = *UIManager::Latest<ui_select_card>()->FindAlly(card.targetValue);
    // A cooldown of 9 seconds makes sure that the zero found after the pick comes from the pick.
    hero.ultimateSkill->cooldown->leftCooldownTime = 9;

    game->Tap("code_obj_skill_card_template#1/code_btn_character_card");
    EXPECT_EQ(hero.GetAbilityCount(card.strId), 1);
    EXPECT_LE(hero.ultimateSkill->cooldown->leftCooldownTime, 0);
    EXPECT_FALSE(battle->IsPause());
}

TEST_F(CardsTest, RequestsFollowOneAnotherAndGivenCardsComeOnlyByTheButton) {
    BattleScreens::QueueCardPick(*battle, Request("unit_other"));
    // This request is queued while the first still shows its window, and has to wait until that
    // one is answered.
    BattleScreens::QueueCardPick(*battle, Request("ability_unit", 2, true));
    const std::string guest = Cards().at(0)->unitPacket->strId;
    EXPECT_FALSE(User().FindUnit(guest));
    game->Tap("code_obj_skill_card_template#1/code_btn_character_card");

    // Tapping a given card must add nothing. Both cards come together, and only through the get
    // button.
    game->Tap("code_btn_character_card");
    EXPECT_EQ(battle->GetAbilityCount(""), 0);
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_reroll"));
    game->Tap("code_btn_get");
    game->Wait(1);
    EXPECT_EQ(battle->GetAbilityCount(""), 2);
    EXPECT_EQ(hud->battleSkillIcons.size(), 4);
    // The guest chosen in the first window has joined as the fourth of the squad, which is also
    // why there are four skill icons.
    EXPECT_EQ(Hero(3).packetData->strId, guest);
}

TEST_F(CardsTest, MoreCardsThanTheWidthHoldsLetTheNextOnePeekIn) {
    const Area screen{{0, 0}, Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))};
    for (const size_t count : {3, 4, 5}) {
        BattleScreens::QueueCardPick(*battle, Request("ability_unit", static_cast<int>(count), true));
        game->Wait(1.5f);
        ASSERT_EQ(Cards().size(), count);
        int whole = 0, peeking = 0;
        for (const auto& card : Cards()) {
            const Area area = Require(Rectangle::On(*card->obj)).ScreenArea();
            // The share of the card's width that lies on the screen. The lower bound of 0 stands
            // for a card wholly outside, whose overlap could otherwise have a negative width.
            const float shown = std::max(area.Overlap(screen).Size().x, 0.f) / area.Size().x;
            whole += shown > 0.99f;
            peeking += shown > 0.25f && shown <= 0.99f;
        }
        // With five cards, three are whole, the fourth peeks in and the fifth shows at most a
        // quarter of itself, so it counts as neither.
        EXPECT_EQ(whole, std::min<size_t>(count, 3)) << count;
        EXPECT_EQ(peeking, count > 3 ? 1 : 0) << count;
        game->Tap("code_btn_get");
        game->Wait(1);
    }
}

TEST_F(CardsTest, RequestWithNothingToOfferIsSettledByGold) {
    // The last id has no row at all and must be settled like the others, or the battle would stay
    // paused for good.
    for (const char* pickUpId : {"unit_my", "tutorial_ability", "no such row"}) {
        const float goldBefore = battle->earnGold;
        BattleScreens::QueueCardPick(*battle, Request(pickUpId));
        game->Tap("code_btn_character_card");
        EXPECT_EQ(battle->earnGold, goldBefore + GameConfigData::Instance().skipGoldAmount) << pickUpId;
        EXPECT_FALSE(battle->IsPause()) << pickUpId;
    }
}

TEST_F(CardsTest, RouletteMarksWhatItThenGives) {
    BattleScreens::StartRoulette(*battle, Request("ability_unit", 3, true));
    const Handle<ui_bonus_skill> roulette = UIManager::Latest<ui_bonus_skill>();
    ASSERT_TRUE(game->WaitUntil([&] { return roulette->code_obj_lucky_first->IsActive(); }, 10));
    game->Wait(0.6f);
    AbilityList marked;
    // For each marker, takes the slot nearest to its first child. This reads the choice from where
    // things stand on the screen, not from the wheel's own indexes, so a marker on the wrong slot
    // would be noticed.
    for (const ObjectHandle& marker : roulette->selectTemplateList)
        marked.push_back((*std::ranges::min_element(roulette->rouletteBreakList, {}, [&](const auto& slot) {
                             return Distance(slot->obj->Position(), marker->Child(0)->Position());
                         }))->abilityData);

    game->WaitFor("ui_select_card", 5);
    EXPECT_TRUE(battle->IsPause());
    game->Tap("code_btn_get");
    // The lists are compared in order, so the cards must also be given in the order in which they
    // were marked.
    EXPECT_EQ(battle->addedAbilityDataList, marked);
    EXPECT_FALSE(battle->IsPause());
}

TEST_F(CardsTest, TwoRoulettesAtOnceBothPayAndTheBattleGoesOn) {
    for (int chest = 0; chest < 2; ++chest)
        BattleScreens::StartRoulette(*battle, Request("ability_unit", 1, true));
    // Time enough for both roulettes to run out, one after the other or together. Each then needs
    // its own tap, and a pause left over from either would hold the battle.
    game->Wait(15);
    for (int chest = 0; chest < 2; ++chest)
        game->Tap("code_btn_get");
    EXPECT_EQ(battle->GetAbilityCount(""), 2);
    EXPECT_FALSE(battle->IsPause());
}

TEST(RouletteWheelTest, FillsEverySlotEvenWhenDrawnAbilitiesCollide) {
    const std::array<AbilityData, 20> rows;
    AbilityList candidates;
    for (const AbilityData& row : rows) {
        // The list grows from one candidate to twenty, and a wheel is built at each length, with
        // the same list as pool and as drawn abilities.
        candidates.push_back(&row);
        const RouletteWheel wheel(candidates, candidates);
        EXPECT_THAT(wheel.roulette, Not(Contains(nullptr)));
        EXPECT_EQ(wheel.selectedIndexes.size(), candidates.size());
    }
}

} // namespace
} // namespace velmora
