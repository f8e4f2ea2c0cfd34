/*
 * Merges the hero table with the player's record and builds an icon for each hero. SetData must
 * run before RebuildIcons, which takes team heroes from unitPacketDict and the rest from unitList.
 * An icon's info is shared between strIdIconDic and the icon lists, so a change to it is seen
 * through all of them. The dictionary also serves SetIconEnabled, which greys an icon by hero id.
 */
#include "game/screens/hero/HeroRoster.h"

#include "engine/ui/Rectangle.h"
#include "game/data/DM.h"
#include "game/data/GrowthTables.h"
#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/services/ResourceManager.h"

namespace velmora {

void HeroRoster::SetData() {
    unitPacketDict.clear();
    for (const UnitData& row : DM::Instance->unitData.dataList)
        if (row.unitType == UnitType::hero && row.isOpen)
            unitPacketDict.Add(row.strId, std::make_shared<Packet_Unit>(row.strId, 1, StarType::none));
    // Owned heroes replace their placeholders. A hero whose table row is not open has no
    // placeholder and is left out, even if owned.
    for (const PacketUnitPtr& hero : UserData::MyUserData->user.userUnitData)
        if (unitPacketDict.contains(hero->strId))
            unitPacketDict[hero->strId] = hero;

    unitList.clear();
    for (const auto& [id, hero] : unitPacketDict)
        unitList.push_back(hero);
    // Within the owned and the unowned group, the order of the dictionary is kept.
    std::ranges::stable_partition(unitList, &Packet_Unit::IsOwned);
}

void HeroRoster::RebuildIcons(Handle<icon_base> slotTemplate, ObjectHandle seats, Handle<icon_base> rosterTemplate,
                              const IconShowInfo::ClickAction& onClick) {
    // The exchange leaves the dictionary empty before the new icons enter it. The icon objects are
    // destroyed explicitly, since clearing the lists would only release their infos.
    for (const auto& [id, info] : std::exchange(strIdIconDic, {}))
        Destroy(info->icon->Object());
    for (IconList* list : {&slotUnitIconList, &unslotUnitIconList, &ownedUnitIconList, &notOwnedUnitIconList})
        list->clear();

    const Packet_User& user = UserData::MyUserData->user;
    for (int seat = 0; const Packet_TeamSlot& slot : user.userTeam) {
        const PacketUnitPtr hero = unitPacketDict.at(slot.unitStrId);
        const auto info = AddIcon(hero, hero->level, *slotTemplate, onClick);
        info->icon->Owner().SetParent(seats->Child(seat++), false);
        // Resets the offset so that the icon sits at its seat's anchor and not at the place it had
        // in the template.
        info->icon->Owner().GetComponent<Rectangle>()->SetAnchoredPosition({});
        slotUnitIconList.push_back(info);
        ownedUnitIconList.push_back(info);
    }
    for (const PacketUnitPtr& hero : unitList) {
        if (user.IsInTeam(hero->strId))
            continue;
        const auto info = AddIcon(hero, 0, *rosterTemplate, onClick);
        unslotUnitIconList.push_back(info);
        (hero->IsOwned() ? ownedUnitIconList : notOwnedUnitIconList).push_back(info);
        // SetIconEnabled finds the icon by hero id, which works because AddIcon has just entered
        // it.
        if (!hero->IsOwned())
            SetIconEnabled(hero->strId, false);
    }
    slotTemplate->Owner().SetActive(false);
    rosterTemplate->Owner().SetActive(false);
}

std::shared_ptr<IconShowInfo> HeroRoster::AddIcon(const PacketUnitPtr& hero, int level, const icon_base& iconTemplate,
                                                  const IconShowInfo::ClickAction& onClick) {
    const auto info = CreateIconInfo(hero, hero->IsOwned());
    info->level = level;
    info->onClickAction = onClick;
    iconTemplate.Clone(info);
    strIdIconDic[hero->strId] = info;
    return info;
}

std::shared_ptr<IconShowInfo> HeroRoster::CreateIconInfo(const PacketUnitPtr& hero, bool owned) {
    const UnitData& row = Require(hero->Data());
    const auto info = std::make_shared<IconShowInfo>();
    info->name = Locale::Get("unit." + hero->strId);
    info->soulStoneCount = hero->GetSoulStoneCount(UserData::MyUserData->user);
    info->useAlterCampIcon = info->showSoulStoneIcon = true;
    info->backSprite = ResourceManager::GetSpriteFromIconFolder(Format("ui/hero_{0}", row.grade));
    info->frontSprite = ResourceManager::GetSpriteFromIconFolder(Format("ui/hero_{0}_top", row.grade));
    info->iconSprite = ResourceManager::GetSpriteFromIconFolder("Unit_long/" + row.strId);
    info->packetUnit = hero;
    info->grade = row.grade;
    // The stone goal is the one for the star after the hero's present one. An unowned hero gets
    // none of these three fields.
    if (owned) {
        info->maxStoneCount = DM::Instance->starBaseData.GetSoulStoneCount(hero->starType + 1);
        info->starCount = ToInt(hero->starType);
        info->privateEquipStarCount = hero->privateEquipStar;
    }
    return info;
}

void HeroRoster::SetIconEnabled(const std::string& heroId, bool enabled) const {
    constexpr std::array kAlwaysInColour = {"code_img_soul_stone", "code_obj_red_dot", "code_img_class",
                                            "code_img_attribute", "code_img_stone_count"};
    // The images that stay in colour are told apart by object name, so renaming one of them would
    // make it turn grey with the rest.
    for (const Handle<Image>& image : strIdIconDic.at(heroId)->icon->Owner().GetComponentsInChildren<Image>())
        if (std::ranges::count(kAlwaysInColour, image->Owner().name) == 0)
            image->material = enabled ? nullptr : ResourceManager::Instance->grayScaleMaterial;
}

} // namespace velmora
