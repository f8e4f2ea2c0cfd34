/*
 * Lets the player take hero, ability or gold cards while the battle is paused, one request after
 * another. AddBattlePickUpData queues a request; ShowNext takes the front one, SetCard draws its
 * cards, and BeginLayout, AddCard and FinishLayout put them on screen. Picking a card, or the get
 * button when everything is given, applies the choice and calls ShowNext again, which closes the
 * window once the queue is empty. The title, the buttons and AffectedAllies read the current
 * request from selectCardInfo. SetBattle must come before the first request.
 */
#include "game/screens/battle/ui_select_card.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/Battle.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/screens/battle/UISelectCardTemplate.h"
#include "game/screens/battle/VLUtility_Cards.h"
#include "game/services/ResourceManager.h"
#include "game/utility/Actions.h"
#include "game/utility/SceneUtility.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {
namespace {

constexpr float kCardScrollTime = 0.1f;
/// Three cards fill the width. More are drawn smaller, so that the one beyond the edge shows a part of itself.
constexpr size_t kCardsAcross = 3;
// Four cards at this scale take 4 x 0.86 = 3.44 card widths where three fit, so about half of the
// fourth shows, spacing aside.
constexpr float kCrowdedCardScale = 0.86f;

// A request without pick-up data counts as none, for which DrawAbilityCards draws nothing and
// FinishLayout then offers gold.
BattlePickUpType TypeOf(const SelectCardInfo& request) {
    return request.battlePickUpData ? request.battlePickUpData->battlePickUpType : BattlePickUpType::none;
}

bool OffersHeroes(const SelectCardInfo& request) {
    return TypeOf(request) == BattlePickUpType::unit_my || TypeOf(request) == BattlePickUpType::unit_other;
}

AbilityList DrawAbilityCards(const Battle& battle, const SelectCardInfo& request) {
    switch (TypeOf(request)) {
    case BattlePickUpType::ability_unit:
        return VLUtility::SelectCard_UnitAbility(VLUtility::GetAvailableUnitAbilityList(request.unitList), request);
    case BattlePickUpType::ability_common:
        return VLUtility::SelectCard_CommonAbility(VLUtility::GetCommonAbilityList(battle), request);
    // The table is asked by stage and level, and shuffling changes only the order: at level 5
    // these are the cards listed for level 4.
    case BattlePickUpType::tutorial_ability: {
        // The battle has gone up a level since it earned these.
        AbilityList cards =
            DM::Instance->tutorialAbilityData.GetAbilityDataList(battle.Stage().strId, battle.level - 1);
        VLUtility::Shuffle(cards);
        return cards;
    }
    default: return {};
    }
}

/// So that the player sees at once what the card has done to it.
void RestartUltimate(Unit& hero) {
    const int index = hero.GetUltimateSkillIndex();
    if (index < 0)
        return;
    BattleSkill& ultimate = *hero.battleSkill.at(index);
    // A cast of the ultimate in progress is told to end; otherwise the old one would still be
    // running when its cooldown is cleared.
    if (hero.usingSkill && hero.usingSkill->skillData == ultimate.skillData)
        hero.ReserveToEndSkill(true, true);
    ultimate.cooldown->leftCooldownTime = 0;
}

} // namespace

ENGINE_COMPONENT(ui_select_card);

void ui_select_card::Init(const UIWindowInfo&) {
    code_obj_skill_card_template->SetActive(false);
    code_btn_reroll_admin->Owner().SetActive(false);
}

void ui_select_card::OnEnable() {
    // A window that hid this one has cut its reveal short.
    for (const auto& card : selectCardTemplateList_)
        card->code_obj_card->SetActive(true);
}

void ui_select_card::OnClosed() {
    ui_base::OnClosed();
    if (battle)
        ResumeUnlessHeld(*battle, this);
}

void ui_select_card::SetBattle(Battle& served) {
    battle = served.shared_from_this();
    battle->PauseBattle(true);
}

void ui_select_card::AddBattlePickUpData(SelectCardInfo request) {
    battlePickUpDataQueue_.push_back(std::move(request));
    // selectCardInfo is set from the first layout on. While cards are up a new request just waits,
    // and ShowNext reaches it after the current pick.
    if (!selectCardInfo)
        ShowNext();
}

void ui_select_card::ShowNext() {
    if (battlePickUpDataQueue_.empty()) {
        Close();
        return;
    }
    // Moved out before pop_front destroys the element.
    SelectCardInfo request = std::move(battlePickUpDataQueue_.front());
    battlePickUpDataQueue_.pop_front();
    SetCard(std::move(request));
}

void ui_select_card::SetCard(SelectCardInfo request) {
    if (OffersHeroes(request)) {
        const bool isMyUnit = TypeOf(request) == BattlePickUpType::unit_my;
        // The request is copied here, not moved: the draw in the same call reads it too, and C++
        // does not fix the order in which arguments are evaluated.
        SetUnitCard(VLUtility::SelectCard_Unit(VLUtility::GetAvailableUnitList(isMyUnit, *battle), request), request);
    } else {
        SetAbilityCard(DrawAbilityCards(*battle, request), request);
    }
}

void ui_select_card::SetUnitCard(const UnitRecords& heroes, SelectCardInfo request) {
    BeginLayout(std::move(request));
    // The callbacks outlive this call, so they capture the hero and the list by copy.
    for (const auto& hero : heroes)
        AddCard().SetUnitCard(hero, WhenPicked([this, hero] { TakeHeroes({hero}); }));
    FinishLayout([this, heroes] { TakeHeroes(heroes); });
}

void ui_select_card::SetAbilityCard(const AbilityList& abilities, SelectCardInfo request) {
    BeginLayout(std::move(request));
    for (const AbilityData* ability : abilities) {
        // If the hero is not among the allies when the card is clicked, the pick adds nothing and
        // just moves on.
        const Action take = WhenPicked([this, ability] {
            if (ability->abilityType == AbilityType::unit && !FindAlly(ability->targetValue))
                ShowNext();
            else
                TakeAbilities({ability});
        });
        if (ability->abilityType == AbilityType::unit)
            AddCard().SetUnitAbilityCard(*ability, take);
        else
            AddCard().SetCommonCard(*ability, AffectedAllies(*ability), take);
    }
    FinishLayout([this, abilities] { TakeAbilities(abilities); });
}

Unit* ui_select_card::FindAlly(std::string_view heroId) const {
    for (const UnitPtr& ally : battle->unitManager->allyUnitList)
        if (ally->unitData->strId == heroId)
            return ally.get();
    return nullptr;
}

void ui_select_card::BeginLayout(SelectCardInfo request) {
    selectCardInfo = std::move(request);
    SetTitle();
    // Stopped before the cards go: RevealCards counts them once and then indexes the list between
    // waits, so a shorter new list would send it past the end.
    StopRoutine(reveal_);
    for (const auto& card : selectCardTemplateList_)
        Destroy(card->obj);
    selectCardTemplateList_.clear();
}

void ui_select_card::SetTitle() const {
    const bool isGive = selectCardInfo->isGive;
    if (isGive)
        code_img_select_type->sprite = ResourceManager::GetSpriteFromIconFolder("Etc/icon_event_page");
    code_obj_bonus_result_bg->SetActive(isGive);
    code_obj_normal_bg->SetActive(!isGive);
    const std::string key = Format("ui.select_card.{0}_{1}", isGive ? "give" : "select",
                                   OffersHeroes(*selectCardInfo) ? "unit" : "ability");
    code_text_select_card->text = Locale::Get(key, selectCardInfo->pickCount);
}

UISelectCardTemplate& ui_select_card::AddCard() {
    return *selectCardTemplateList_.emplace_back(
        std::make_shared<UISelectCardTemplate>(VLUtility::CopyBeside(code_obj_skill_card_template), this));
}

// When everything is given, the cards get an empty action, and the get button takes them all at
// once.
Action ui_select_card::WhenPicked(Action take) const {
    return selectCardInfo->isGive ? Action() : take;
}

void ui_select_card::FinishLayout(Action takeAll) {
    if (selectCardTemplateList_.empty()) {
        SetGoldCard();
        return;
    }
    const float scale = selectCardTemplateList_.size() > kCardsAcross ? kCrowdedCardScale : 1;
    code_obj_skill_card_template->Parent()->SetLocalScale(Vec3(scale));
    // A hidden window starts no reveal; OnEnable shows all the cards when it comes back.
    if (Owner().IsActiveInHierarchy())
        reveal_ = StartRoutine(RevealCards());
    SetButtons(std::move(takeAll), battle->freeRerollCount > 0);
}

// Stands in when a draw yields no cards, so that the request can still be answered. There is no
// reveal and no reroll for it.
void ui_select_card::SetGoldCard() {
    const float amount = GameConfigData::Instance().skipGoldAmount;
    const Action take = [this, amount] {
        ShowNext();
        battle->AddGold(amount);
    };
    AddCard().SetGoldCard(take, amount);
    SetButtons(take, false);
}

void ui_select_card::SetButtons(Action takeAll, bool mayReroll) {
    const bool isGive = selectCardInfo->isGive;
    onGet_ = isGive ? std::move(takeAll) : Action();
    code_btn_get->Owner().SetActive(isGive);
    code_btn_reroll->Owner().SetActive(!isGive && mayReroll);
}

void ui_select_card::TakeHeroes(const UnitRecords& heroes) {
    for (const auto& hero : heroes)
        battle->AddAllyUnit(hero);
    // Last, because the list may belong to the callback that the next layout replaces.
    ShowNext();
}

void ui_select_card::TakeAbilities(const AbilityList& abilities) {
    // First, so that the requests which these raise are in the queue when ShowNext looks at it.
    battle->AddAbilityList(abilities);
    // The effects come before ShowNext, as AffectedAllies reads the request in selectCardInfo,
    // which the next layout replaces.
    for (const AbilityData* ability : abilities) {
        if (ability->abilityType == AbilityType::common) {
            for (const UnitPtr& ally : AffectedAllies(*ability))
                ally->ShowLevelUpEffect();
        } else if (Unit* hero = FindAlly(ability->targetValue)) {
            hero->ShowLevelUpEffect();
            RestartUltimate(*hero);
        }
    }
    ShowNext();
}

std::vector<UnitPtr> ui_select_card::AffectedAllies(const AbilityData& ability) const {
    // Filters a copy, so the request keeps its full unit list for the other cards.
    std::vector<UnitPtr> allies = selectCardInfo->unitList;
    std::erase_if(allies, [&](const UnitPtr& ally) { return !ally->IsAvailableAbilityTarget(ability); });
    return allies;
}

Routine ui_select_card::RevealCards() {
    const Handle<ParticleSystem> sparkles = code_obj_particle->GetComponent<ParticleSystem>();
    sparkles->Clear();
    sparkles->Play();
    for (const auto& card : selectCardTemplateList_)
        card->code_obj_card->SetActive(false);

    const int count = static_cast<int>(selectCardTemplateList_.size());
    for (int index = 0; index < count; ++index) {
        selectCardTemplateList_[index]->code_obj_card->SetActive(true);
        co_await RealSeconds(showInterval);
        // Four cards scroll to 0, 1/3, 2/3 and 1, so the list reaches its far end with the last
        // card.
        co_await ScrollTo(InverseLerp(0, count - 1, index));
    }
}

Routine ui_select_card::ScrollTo(float position) {
    const Handle<ScrollView> scroll = code_obj_scroll->GetComponent<ScrollView>();
    // Read once, so that each step blends from the same point; only the horizontal position
    // changes.
    const Vec2 start = scroll->NormalizedPosition();
    for (float progress = 0; progress < 1;) {
        // Unscaled time keeps the scroll moving whatever the game's time scale. Frames of 0.05
        // seconds make two steps of 0.5.
        progress += Time::UnscaledDelta() / kCardScrollTime;
        scroll->SetNormalizedPosition(Lerp(start, Vec2(position, start.y), progress));
        co_await NextFrame();
    }
}

void ui_select_card::OnClick_code_btn_reroll() {
    if (battle->freeRerollCount <= 0)
        return;
    // Spent first, so that a layout made after this shows or hides the button by the reduced
    // count.
    --battle->freeRerollCount;
    Reroll();
}

void ui_select_card::OnClick_code_btn_reroll_admin() {
    Reroll();
}

void ui_select_card::OnClick_code_btn_get() {
    RunIfSet(onGet_);
}

void ui_select_card::OnClick_code_btn_hideui() {
    // Only this panel goes out of view; the request stays open and the battle is not resumed.
    code_obj_select_card->SetActive(false);
}

void ui_select_card::OnClick_code_btn_showui() {
    code_obj_select_card->SetActive(true);
}

} // namespace velmora
