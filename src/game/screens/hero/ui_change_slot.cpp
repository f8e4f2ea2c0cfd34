/*
 * Edits the team by taps: the first selects an icon, the second trades the two heroes or, on the
 * same icon, cancels. A trade changes the user's team slots and unit records in memory and then
 * rebuilds the icons. Slots are found by an icon's position in slotUnitIconList, so that list has
 * to match the order of the team.
 */
#include "game/screens/hero/ui_change_slot.h"

#include "engine/scene/Templates.h"
#include "game/record/UserData.h"
#include "game/services/effects/TweenRotation.h"

namespace velmora {
namespace {

void SetWobbling(const HeroRoster::IconList& icons, bool on) {
    for (const auto& info : icons) {
        const Handle<TweenRotation> wobble = info->icon->Owner().GetComponent<TweenRotation>();
        on ? wobble->Play() : wobble->Stop();
    }
}

// Returns null for a slot outside the team, including the -1 that SlotOf gives.
Packet_TeamSlot* FindTeamSlot(int slot) {
    std::vector<Packet_TeamSlot>& team = UserData::MyUserData->user.userTeam;
    return slot >= 0 && slot < std::ssize(team) ? &team[slot] : nullptr;
}

} // namespace

ENGINE_COMPONENT(ui_change_slot);

void ui_change_slot::Init(const UIWindowInfo&) {
    SetData();
    RefreshList();
}

void ui_change_slot::RefreshList() {
    RebuildIcons(code_icon_unit_selected, code_obj_hero_pos, code_icon_unit,
                 [this](Handle<icon_base> icon) { OnClickUnit(icon); });
    // Heroes not owned stay visible but cannot be tapped, and leaving the unslotted list keeps
    // them from wobbling as partners.
    for (const auto& info : notOwnedUnitIconList) {
        info->icon->SetButtonInteractable(false);
        std::erase(unslotUnitIconList, info);
    }
}

void ui_change_slot::OnClickUnit(Handle<icon_base> icon) {
    const std::shared_ptr<IconShowInfo> first = selectedUnitIcon, second = icon->info;
    if (!first) {
        SelectIcon(second);
        return;
    }
    // The selection is cleared while its icon still exists, since a trade below rebuilds the
    // icons. Both infos were copied above for this reason.
    ClearSelection();
    if (first == second)
        return;

    // Two heroes outside the team match no branch, so that pair of taps just ends the selection.
    const int firstSlot = SlotOf(first), secondSlot = SlotOf(second);
    if (firstSlot >= 0 && secondSlot >= 0)
        SwapSlot(firstSlot, secondSlot);
    else if (firstSlot >= 0)
        ChangeSlot(firstSlot, second->packetUnit->strId);
    else if (secondSlot >= 0)
        ChangeSlot(secondSlot, first->packetUnit->strId);
}

void ui_change_slot::SelectIcon(const std::shared_ptr<IconShowInfo>& info) {
    selectedUnitIcon = info;
    info->icon->Select(true);
    // What wobbles is what it can trade places with.
    SetWobbling(slotUnitIconList, true);
    // A hero in the team can trade with anyone owned; one outside it can trade with team members
    // alone.
    if (SlotOf(info) >= 0) {
        SetWobbling(unslotUnitIconList, true);
        SetWobbling({info}, false);
    }
}

void ui_change_slot::ClearSelection() {
    std::exchange(selectedUnitIcon, nullptr)->icon->Select(false);
    SetWobbling(ownedUnitIconList, false);
}

int ui_change_slot::SlotOf(const std::shared_ptr<IconShowInfo>& info) const {
    const auto found = std::ranges::find(slotUnitIconList, info);
    return found != slotUnitIconList.end() ? static_cast<int>(found - slotUnitIconList.begin()) : -1;
}

void ui_change_slot::SwapSlot(int slotA, int slotB) {
    Packet_TeamSlot *a = FindTeamSlot(slotA), *b = FindTeamSlot(slotB);
    if (!a || !b)
        return;
    // With A at level 30 in slot 0 and B at level 12 in slot 1, B ends in slot 0 at 30 and A in
    // slot 1 at 12.
    std::swap(unitPacketDict.at(a->unitStrId)->level, unitPacketDict.at(b->unitStrId)->level);
    std::swap(a->unitStrId, b->unitStrId);
    RefreshList();
}

void ui_change_slot::ChangeSlot(int slot, const std::string& newHeroId) {
    Packet_TeamSlot* seat = FindTeamSlot(slot);
    if (!seat)
        return;
    // The levels must be swapped before the seat is rewritten, because the seat's id is what still
    // names the outgoing hero.
    std::swap(unitPacketDict.at(seat->unitStrId)->level, unitPacketDict.at(newHeroId)->level);
    seat->unitStrId = newHeroId;
    RefreshList();
}

void ui_change_slot::OnClick_code_btn_save() {
    UserData::MyUserData->SaveUserData();
    Close();
}

} // namespace velmora
