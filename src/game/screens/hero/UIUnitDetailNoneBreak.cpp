/*
 * Shows the story of a hero who is not owned and recruits that hero for soul stones, then switches
 * the window to the new record.
 */
#include "game/screens/hero/UIUnitDetailNoneBreak.h"

#include "game/data/Locale.h"
#include "game/record/UserData.h"

namespace velmora {

void UIUnitDetailNoneBreak::Refresh() const {
    code_text_class->text = Locale::Get("unit.desc.short." + ShownHero().strId);
    code_text_hero_explain->text = Locale::Get("unit.desc.long." + ShownHero().strId);
    ShowClassAndAttack(*code_img_unit_class_none, *code_img_magic_none);
    OfferNextStar(*code_upbtn_get, "ui.unitDetail.none.get");
}

void UIUnitDetailNoneBreak::OnClick_code_upbtn_get() {
    constexpr int kRecruitCost = 20;
    const std::string heroId = ShownHero().strId;
    const RewardList recruit{{.resourceType = ResourceType::unit, .s = heroId, .i = 1}};
    // The callback holds its own copies of the window handle and the id, and checks the handle and
    // the found record before it uses them.
    UserData::MyUserData->GiveRewardWithUI(recruit, {SoulStones(kRecruitCost)}, [detail = parent, heroId] {
        if (const PacketUnitPtr owned = UserData::MyUserData->user.FindUnit(heroId); owned && detail)
            detail->ChangeUnitData(owned);
    });
}

} // namespace velmora
