#pragma once

#include "game/battle/BattleFwd.h"
#include "game/ui/ui_base.h"

namespace velmora {

struct RouletteWheel;
class UIRouletteBreak;

/// The bonus roulette: a show of chance for abilities that have been drawn already. Markers light up on them one by
/// one, in real time, and then the window closes itself.
class ui_bonus_skill : public ui_base {
public:
    UI_CONTROLS(code_obj_rocking_ani, code_obj_roulette_rotate_group, code_obj_basic_select_template,
                code_obj_lucky_select_template, code_obj_lucky_bg, code_obj_lucky_first, code_obj_lucky_1_fx,
                code_obj_lucky_2_fx);

    float startDelay = 1;
    /// The wait before each reveal; the last serves for all that follow.
    std::vector<float> intervals;
    float endDelay = 1;
    /// How many reveals are plain. Those after them are lucky.
    int luckyCount = 2;

    ENGINE_FIELDS(startDelay, intervals, endDelay, luckyCount);

    std::vector<std::shared_ptr<UIRouletteBreak>> rouletteBreakList;
    /// The markers, in the order of their reveal.
    std::vector<ObjectHandle> selectTemplateList;

    void Init(const UIWindowInfo& info) override;
    void OnEnable() override;

    /// With nothing to show it closes at once.
    void StartRoulette(const AbilityList& candi, const AbilityList& selected, Action onClose);

private:
    void SetAbility(const AbilityList& candi, const AbilityList& selected);
    void SetRoulette(const RouletteWheel& wheel);
    Routine RevealMarkers();
    void Reveal(int index) const;
    void Finish();

    Action onClose_;
};

} // namespace velmora
