/*
 * Lists the pieces that fit the mode, lets the player select a number from each stack, and adds up
 * the experience they would return. Refresh rebuilds the icons and ends in ApplyTierFilter, which
 * hides tiers, drops their selection and calls RefreshOutcome. Select is the one place that
 * changes a count: it keeps the display record and selectedItems in step, but leaves the total
 * alone, so its callers run RefreshOutcome once they are done. In reset mode that also rebuilds
 * the preview of the returned pieces.
 */
#include "game/screens/equipment/ui_equip_disassemble.h"

#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/PieceIcon.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtility.h"
#include "game/ui/ui_sub_top.h"

namespace velmora {

ENGINE_COMPONENT(ui_equip_disassemble);

void ui_equip_disassemble::OpenIn(Mode mode) {
    const Handle<ui_equip_disassemble> screen = UIManager::Open<ui_equip_disassemble>();
    // The mode has to be set before Refresh, since it decides which pieces are listed.
    screen->SetMode(mode);
    screen->Refresh();
}

void ui_equip_disassemble::Init(const UIWindowInfo&) {
    // The mask starts at 0, so one toggle for each tier switches them all on; with three tiers it
    // ends as 2 + 4 + 8 = 14. Binding comes first because ToggleTier needs the check image that it
    // adds.
    for (int tier = 1; tier <= DM::MaxTier; ++tier) {
        BindTierButton(tier);
        ToggleTier(tier);
    }
    ShowFilterPanel(false);

    resetEquipExpInfo = std::make_shared<IconShowInfo>();
    resetEquipExpInfo->iconSprite = ResourceManager::GetSpriteFromIconFolder("Resource/equipExp");
    // The record is kept in a field, so that RefreshResetResults can change its text and just
    // redraw the icon.
    code_icon_equip_exp->SetIconShowInfo(resetEquipExpInfo);
    // These two are templates: they stay hidden, and only their clones are shown.
    code_icon_disassemble->Owner().SetActive(false);
    code_icon_back_item_template->Owner().SetActive(false);
    RefreshOutcome();
}

void ui_equip_disassemble::BindTierButton(int tier) {
    tierCheckImgs.push_back(FindTransByName(Format("code_img_filter_t{0}_check_on", tier)));
    const ObjectHandle button = FindTransByName(Format("code_btn_filter_t{0}", tier));
    VLUtility::AddListenerWithSound(button->GetComponent<Button>()->onClick, this, button, [this, tier] {
        ToggleTier(tier);
        ApplyTierFilter();
    });
}

void ui_equip_disassemble::ToggleTier(int tier) {
    // Flips one bit: with mask 14, tier 3 flips 8 and leaves 6, so tiers 1 and 2 remain shown.
    tierFilterMask ^= 1 << tier;
    tierCheckImgs.at(tier - 1)->SetActive(IsTierShown(tier));
}

void ui_equip_disassemble::ShowFilterPanel(bool open) const {
    code_obj_filter_category->SetActive(open);
    code_img_arrow_close->Owner().SetActive(open);
    code_img_arrow_open->Owner().SetActive(!open);
}

void ui_equip_disassemble::SetMode(Mode newMode) {
    mode = newMode;
    const bool reset = mode == Mode::Reset;
    code_text_button->text = code_text_button_not_enough->text =
        Locale::Get(reset ? "ui.deco.item.manage.reset" : "ui.equipDisassemble.execute");
    if (const Handle<ui_sub_top> bar = UIManager::Instance->GetTopUI(this)) {
        bar->Owner().SetActive(true);
        bar->SetUIResourceInfoByUIName(uiWindowInfo.uiName, reset ? "reset" : "disassemble");
    }
}

void ui_equip_disassemble::Refresh() {
    code_obj_disassemble->SetActive(mode == Mode::Disassemble);
    code_obj_reset->SetActive(mode == Mode::Reset);
    selectedItems.clear();
    // The map is emptied before the loop, so it holds no records of icons that are on their way
    // out.
    for (const auto& [sid, info] : std::exchange(sidIconDic, {}))
        Destroy(info->icon->Object());
    for (const PacketEquipPtr& piece : ListedPieces())
        AddIcon(piece);
    ApplyTierFilter();
}

EquipList ui_equip_disassemble::ListedPieces() const {
    EquipList pieces = UserData::MyUserData->user.equipmentManager.GetAllEquipments();
    std::erase_if(pieces, [this](const PacketEquipPtr& piece) {
        // The last test names the mode that a piece does not belong to: one with experience is
        // dropped when disassembling, one without when resetting.
        return piece->IsWorn() || piece->count <= 0 || mode == (piece->exp > 0 ? Mode::Disassemble : Mode::Reset);
    });
    // Sorting upwards and then reversing puts the highest tier first, and also turns round the
    // order within a tier: a1, b2, c1 becomes a1, c1, b2 and then b2, c1, a1.
    std::ranges::stable_sort(pieces, {}, [](const PacketEquipPtr& piece) { return Require(piece->Data()).tier; });
    std::ranges::reverse(pieces);
    return pieces;
}

void ui_equip_disassemble::AddIcon(const PacketEquipPtr& piece) {
    // Makes the handlers for both plus and minus. They read the count from the clicked icon's
    // record at the time of the click, so repeated clicks add up.
    const auto selectMore = [this](int more) {
        return [this, more](Handle<icon_base> icon) {
            Select(*icon->info, icon->info->selectedCount + more);
            RefreshOutcome();
        };
    };
    const auto info = DescribePiece(piece);
    info->count = piece->count;
    info->onClickAction = selectMore(1);
    info->onClickSelectMinus = selectMore(-1);
    code_icon_disassemble->Clone(info);
    sidIconDic[piece->sid] = info;
    // Has to follow Clone, because Select redraws through the record's icon. A count of 0 writes
    // the plain stack size and hides the minus button.
    Select(*info, 0);
}

void ui_equip_disassemble::Select(IconShowInfo& info, int count) {
    // In a stack of 5, a click at 5 stays at 5 and a minus at 0 stays at 0. Two selected read
    // "2/5", none reads "5".
    info.selectedCount = std::clamp(count, 0, info.count);
    info.isSelected = info.selectedCount > 0;
    info.countStr = info.isSelected ? Format("{0}/{1}", info.selectedCount, info.count) : ToText(info.count);
    info.icon->Refresh();
    info.icon->ShowPart(IconComponentType::selectMinus, info.isSelected);
    // Only counts above 0 are stored, so an empty map means that nothing is selected;
    // RefreshOutcome picks its button by that.
    if (info.isSelected)
        selectedItems[info.packetEquip->sid] = info.selectedCount;
    else
        selectedItems.erase(info.packetEquip->sid);
}

void ui_equip_disassemble::ApplyTierFilter() {
    bool anyShown = false;
    for (const auto& [sid, info] : sidIconDic) {
        const bool shown = IsTierShown(info->equipTier);
        info->icon->Owner().SetActive(shown);
        if (!shown)
            Select(*info, 0);
        anyShown |= shown;
    }
    // An empty list shows the notice too, as does a filter that hides every piece.
    code_obj_empty->SetActive(!anyShown);
    RefreshOutcome();
}

void ui_equip_disassemble::RefreshOutcome() {
    expectedEquipExp = 0;
    for (const auto& [sid, count] : selectedItems) {
        // Pieces are looked up by sid each time; one that is gone is logged and adds nothing.
        // Three selected pieces worth 150 each add 450.
        if (const PacketEquipPtr piece = UserData::MyUserData->user.equipmentManager.GetEquipmentByItemSid(sid))
            expectedEquipExp += piece->GetTotalExp(mode == Mode::Disassemble) * count;
        else
            Log::Error("item not found: {}", sid);
    }
    code_text_gain_equip_exp->text = Numbers::FormatOnlyComma(expectedEquipExp);
    code_btn_disassemble->Owner().SetActive(!selectedItems.empty());
    code_btn_not_enough->Owner().SetActive(selectedItems.empty());
    if (mode == Mode::Reset)
        RefreshResetResults();
}

void ui_equip_disassemble::RefreshResetResults() {
    // The preview is thrown away and built anew at each change of the selection.
    for (const auto& [sid, result] : std::exchange(resetItemInfoDic, {}))
        Destroy(result->icon->Object());
    for (const auto& [sid, count] : selectedItems) {
        // A record of its own, since setting the level to 1 on the listed one would alter the icon
        // in the list. The lookup relies on selectedItems holding only listed sids.
        const auto result = DescribePiece(sidIconDic.at(sid)->packetEquip);
        result->level = 1;
        result->count = count;
        code_icon_back_item_template->Clone(result);
        resetItemInfoDic[sid] = result;
    }
    code_text_not_select->Owner().SetActive(resetItemInfoDic.empty());

    resetEquipExpInfo->countStr = Numbers::Format(expectedEquipExp);
    code_icon_equip_exp->Refresh();
    // New clones have just been added, so the experience icon is moved to the end again.
    code_icon_equip_exp->Owner().SetAsLastSibling();
    code_icon_equip_exp->Owner().SetActive(expectedEquipExp > 0);
}

void ui_equip_disassemble::OnClick_code_btn_filter_category() {
    ShowFilterPanel(!code_obj_filter_category->IsActive());
}

void ui_equip_disassemble::OnClick_code_btn_close_filter() {
    ShowFilterPanel(false);
}

void ui_equip_disassemble::OnClick_code_btn_select_all() {
    // Pieces of hidden tiers are set to 0, so that nothing out of sight gets selected.
    for (const auto& [sid, info] : sidIconDic)
        Select(*info, IsTierShown(info->equipTier) ? info->count : 0);
    RefreshOutcome();
}

void ui_equip_disassemble::OnClick_code_btn_deselect_all() {
    for (const auto& [sid, info] : sidIconDic)
        Select(*info, 0);
    RefreshOutcome();
}

void ui_equip_disassemble::OnClick_code_btn_disassemble() {
    UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.popup.error.required_connection"));
}

void ui_equip_disassemble::OnClick_code_btn_back() {
    Close();
}

} // namespace velmora
