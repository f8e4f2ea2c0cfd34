#pragma once

#include "game/battle/BattleScreens.h"
#include "game/ui/ui_base.h"

namespace velmora {

class UISelectCardTemplate;

/// The card pick-up, for which the battle stands still. It shows one request at a time as a row of cards, of which
/// the player takes one or is given all. A card may raise further requests; the window closes when none is left.
class ui_select_card : public ui_base {
public:
    using Cards = std::vector<std::shared_ptr<UISelectCardTemplate>>;

    UI_CONTROLS(code_obj_select_card, code_text_select_card, code_img_select_type, code_obj_normal_bg,
                code_obj_bonus_result_bg, code_obj_scroll, code_obj_skill_card_template, code_obj_particle);
    UI_BUTTONS(code_btn_reroll, code_btn_get, code_btn_hideui, code_btn_showui, code_btn_reroll_admin);

    /// Real seconds from one card's reveal to the next.
    float showInterval = 0.1f;

    ENGINE_FIELDS(showInterval);

    std::shared_ptr<Battle> battle;
    /// The request on screen.
    std::optional<SelectCardInfo> selectCardInfo;

    void Init(const UIWindowInfo& info) override;
    void OnEnable() override;
    void OnClosed() override;

    /// Pauses the battle. Comes before any request.
    void SetBattle(Battle& served);
    void AddBattlePickUpData(SelectCardInfo request);
    void ShowNext();
    /// Draws the cards of a request and lays them out; the gold card when there are none.
    void SetCard(SelectCardInfo request);
    void SetAbilityCard(const AbilityList& abilities, SelectCardInfo request);
    void SetUnitCard(const UnitRecords& heroes, SelectCardInfo request);
    void Reroll() { SetCard(selectCardInfo.value()); }

    const Cards& SelectCardTemplateList() const { return selectCardTemplateList_; }
    /// The first living hero of that id, or null.
    Unit* FindAlly(std::string_view heroId) const;

private:
    void BeginLayout(SelectCardInfo request);
    void SetTitle() const;
    UISelectCardTemplate& AddCard();
    /// A given card ignores touches.
    Action WhenPicked(Action take) const;
    void FinishLayout(Action takeAll);
    void SetGoldCard();
    void SetButtons(Action takeAll, bool mayReroll);

    void TakeHeroes(const UnitRecords& heroes);
    void TakeAbilities(const AbilityList& abilities);
    /// The heroes of the request that a shared card is for.
    std::vector<UnitPtr> AffectedAllies(const AbilityData& ability) const;

    Routine RevealCards();
    Routine ScrollTo(float position);

    Cards selectCardTemplateList_;
    std::deque<SelectCardInfo> battlePickUpDataQueue_;
    Action onGet_;
    RoutineHandle reveal_;
};

} // namespace velmora
