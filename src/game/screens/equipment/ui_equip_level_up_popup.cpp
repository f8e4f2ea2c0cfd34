/*
 * Lets the player step a target level for one piece, previews gain and price, and carries out the
 * purchase. ChangeEquipPacket and the step buttons go through ChooseLevel, which limits the target
 * and calls Refresh. Refresh stores the price in requiredLevelUpExp, and the button's check and
 * LevelUp later read that stored number, so it has to be current whenever the target or the piece
 * changes. LevelUp ends by choosing the next level, which readies the window for another purchase.
 */
#include "game/screens/equipment/ui_equip_level_up_popup.h"

#include "engine/scene/Templates.h"
#include "game/data/ColorData.h"
#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/PieceIcon.h"
#include "game/screens/equipment/ui_equip_item_info.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/UpgradeButton3.h"

namespace velmora {
namespace {

// The raw numbers are compared, not their texts. With 50 owned and 80 required only the owned half
// is coloured; with 80 owned nothing is, as an exact match is enough.
std::string OwnedOverRequiredExp(double owned, double required) {
    std::string ownedText = Numbers::Format(owned);
    if (owned < required)
        ownedText =
            Format("<color=#{0}>{1}</color>", ColorData::Instance().customColorHexDic.at("not_enough_item"), ownedText);
    return ownedText + "/" + Numbers::Format(required);
}

} // namespace

ENGINE_COMPONENT(ui_equip_level_up_popup);

void ui_equip_level_up_popup::Init(const UIWindowInfo&) {
    code_obj_equipment_level_after_fx->SetActive(false);
    // It answers a tap with the reason when the player cannot pay.
    code_upbtn_level_up->isCanInteractAlways = true;
    // CalculateStats looks rows up with at(), which throws for a missing key, so these names must
    // match the ones it uses.
    for (const auto& [key, row] : {std::pair{"battlePower", code_obj_battle_power_break},
                                   {"atk", code_obj_atk_break},
                                   {"arm", code_obj_arm_break},
                                   {"mr", code_obj_mr_break},
                                   {"hp", code_obj_hp_break}})
        equipLevelUpStatInfoDic.try_emplace(key, row, this);
}

void ui_equip_level_up_popup::OnClosed() {
    RefreshInfoPopup();
    ui_base::OnClosed();
    if (refreshEquipBattlePowerOnClose)
        EquipmentManager::RefreshEquipmentBattlePower(*UserData::MyUserData);
}

void ui_equip_level_up_popup::ChangeEquipPacket(PacketEquipPtr equip) {
    equipPacket = std::move(equip);
    ChooseLevel(Require(equipPacket).level() + 1);
}

void ui_equip_level_up_popup::ChooseLevel(int level) {
    const Packet_Equip& piece = Require(equipPacket);
    // The upper limit is applied last so that it wins. For a piece at level 7 of 50, a request for
    // 2 gives 8 and one for 55 gives 50. At level 50 the lower bound is 51, yet the result stays
    // 50; std::clamp would be undefined with such bounds.
    expectedLevel = std::min(std::max(level, piece.level() + 1), piece.MaxLevel());
    Refresh();
}

void ui_equip_level_up_popup::Refresh() {
    if (!equipPacket) {
        Log::Warning("equipPacket is null!");
        return;
    }
    // Computed first, since RefreshCost and Cost() read it. If the totals for levels 7 and 9 are
    // 400 and 650, the price is 250. At the maximum both levels are equal and it is 0.
    requiredLevelUpExp = TotalExpAt(expectedLevel) - TotalExpAt(equipPacket->level());
    code_icon_equip_level_up->SetIconShowInfo(DescribePiece(equipPacket));
    code_text_equipment_level_up_name->text = Locale::Get(equipPacket->strId);

    const bool atMax = equipPacket->IsMaxLevel();
    RefreshLevels(atMax);
    RefreshCost(atMax);
    CalculateStats(atMax);
}

double ui_equip_level_up_popup::TotalExpAt(int level) const {
    return DM::Instance->equipmentLevelUpExpData.GetTotalExpFromLevel(Require(equipPacket->Data()).tier, level);
}

void ui_equip_level_up_popup::RefreshLevels(bool atMax) const {
    code_text_equipment_level_before->text = code_text_count_level_before->text = code_text_equipment_level_max->text =
        Format("LV.{0}", equipPacket->level());
    code_text_equipment_level_after->text = code_text_count_level_after->text = Format("LV.{0}", expectedLevel);
    for (const ObjectHandle part : {code_obj_level_up_group_max, code_obj_count_bg_max, code_text_max_level->Object()})
        part->SetActive(atMax);
    for (const ObjectHandle part : {code_obj_level_up_group, code_obj_count_bg})
        part->SetActive(!atMax);
}

void ui_equip_level_up_popup::RefreshCost(bool atMax) const {
    const auto price = std::make_shared<IconShowInfo>();
    price->iconSprite = ResourceManager::GetSpriteFromIconFolder("Resource/equipExp");
    price->backSprite = ResourceManager::GetSpriteFromIconFolder("ui/item_bg_common");
    price->countStr = OwnedOverRequiredExp(UserData::MyUserData->user.equipExp, requiredLevelUpExp);
    code_icon_need_resource_template->SetIconShowInfo(price);
    code_obj_need_item->SetActive(!atMax);

    code_upbtn_level_up->Owner().SetActive(!atMax);
    code_upbtn_level_up->SetText(Locale::Get(atMax ? "ui.equip.levelUp.maxLevel" : "ui.btn.levelup"));
    code_upbtn_level_up->ClearRequirements();
    code_upbtn_level_up->AddRequireResource(Cost(), false);
    code_upbtn_level_up->Refresh();
}

void ui_equip_level_up_popup::CalculateStats(bool atMax) const {
    const auto preview = [&](const std::string& key, bool shown, int now, int plus) {
        const EquipLevelUpStatInfo& row = equipLevelUpStatInfoDic.at(key);
        row.obj->SetActive(shown);
        row.SetPlusStat(now, plus);
        row.SetModeMax(atMax);
    };
    // Each level's power is rounded before the subtraction, so the shown value plus the shown gain
    // equals the rounded power at the target. Without showBattlePower the calculation is skipped
    // and the row hidden.
    const auto powerAt = [this](int level) {
        return showBattlePower ? RoundToInt(equipPacket->GetBattlePower(packetUnit.get(), level)) : 0;
    };
    const int power = powerAt(equipPacket->level());
    preview("battlePower", showBattlePower, power, powerAt(expectedLevel) - power);

    const FlattenedStats now = equipPacket->GetStatFlatten(), next = equipPacket->GetStatFlatten(expectedLevel);
    // Here the difference is rounded, not the two values: 10.4 rising to 11.6 shows 10 and a gain
    // of 1. The row is hidden when the present value rounds to 0, whatever the target level would
    // add.
    for (const auto& [key, stat] : {std::pair{"atk", &FlattenedStats::atk},
                                    {"mr", &FlattenedStats::mr},
                                    {"arm", &FlattenedStats::arm},
                                    {"hp", &FlattenedStats::hp}})
        preview(key, RoundToInt(now.*stat) > 0, RoundToInt(now.*stat), RoundToInt(next.*stat - now.*stat));
}

void ui_equip_level_up_popup::LevelUp() {
    UserData& userData = *UserData::MyUserData;
    // A result other than equipPacket means that a piece was taken off a stack. The exchange below
    // then hands the wearer's id to that piece and leaves the remainder unworn.
    const PacketEquipPtr piece = userData.user.equipmentManager.SplitOneItem(equipPacket);
    // A stack can be worn whole. The hero must get the piece that is paid for.
    if (piece != equipPacket)
        piece->unitStrId = std::exchange(equipPacket->unitStrId, "");
    piece->exp = TotalExpAt(expectedLevel);
    // Paid before ChangeEquipPacket, whose Refresh overwrites requiredLevelUpExp with the price of
    // the next level.
    userData.UseResource({Cost()});
    userData.SaveUserData();

    ChangeEquipPacket(piece);
    RefreshInfoPopup();
    // Switched off first because the effect may still be on from the last purchase, and switching
    // it on alone would then change nothing.
    code_obj_equipment_level_after_fx->SetActive(false);
    code_obj_equipment_level_after_fx->SetActive(true);
    SoundManager::Instance->PlaySound("equip_levelup");
    refreshEquipBattlePowerOnClose = true;
}

void ui_equip_level_up_popup::RefreshInfoPopup() const {
    const Handle<ui_equip_item_info> popup = UIManager::Latest<ui_equip_item_info>();
    if (!popup || !equipPacket)
        return;
    popup->RefreshEquip(equipPacket->sid);
    popup->Refresh();
}

// The maximum is tested first: the price is 0 there, so the experience test would pass and lead
// into LevelUp.
void ui_equip_level_up_popup::OnClick_code_upbtn_level_up() {
    if (Require(equipPacket).IsMaxLevel())
        UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.equip.levelUp.maxLevel"));
    else if (UserData::MyUserData->user.equipExp < requiredLevelUpExp)
        UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.equip.levelUp.noExp"));
    else
        LevelUp();
}

void ui_equip_level_up_popup::OnClick_code_btn_close() {
    Close();
}

void ui_equip_level_up_popup::OnClick_code_btn_minus() {
    ChooseLevel(expectedLevel - 1);
}

void ui_equip_level_up_popup::OnClick_code_btn_plus() {
    ChooseLevel(expectedLevel + 1);
}

void ui_equip_level_up_popup::OnClick_code_btn_minus_10() {
    ChooseLevel(expectedLevel - 10);
}

void ui_equip_level_up_popup::OnClick_code_btn_plus_10() {
    ChooseLevel(expectedLevel + 10);
}

} // namespace velmora
