#pragma once

#include "game/ui/ui_base.h"
#include "game/ui/widgets/TabSelector.h"

namespace velmora {

class UIMainBattleBreak;
class UIMainHeroBreak;
class UIMainRandomBoxBreak;
class UIMainShopBreak;

/// The lobby: four panels behind a row of tabs. Each time it comes into view it refreshes the current panel, and gives
/// the lobby's tutorials, the review surveys and the day's notice their chance.
class ui_main : public ui_base {
public:
    UI_CONTROLS(code_obj_main, code_obj_shop_break, code_obj_hero_break, code_obj_battle_break,
                code_obj_randombox_break, code_obj_shop_on, code_obj_hero_on, code_obj_battle_on, code_obj_randombox_on,
                code_obj_bottom, code_btn_shop);
    UI_BUTTONS(code_btn_hero, code_btn_battle, code_btn_randombox);

    TabSelector tabs;
    std::shared_ptr<UIMainShopBreak> shop;
    std::shared_ptr<UIMainHeroBreak> hero;
    std::shared_ptr<UIMainBattleBreak> battle;
    std::shared_ptr<UIMainRandomBoxBreak> randomBox;

    void Init(const UIWindowInfo& info) override;
    void Show(bool on) override;

    /// The content and the top bar, which a draw's presentation takes off the screen.
    void ShowUI();
    void HideUI();

private:
    void InitTab();
    void PlayMusic() const;
    static void ShowNoticePopup();
    static void CheckSubTutorial();
};

} // namespace velmora
