/*
 * Checks the tables that give the player something: reward bundles, coupons, stage milestones,
 * random boxes, resource types, items and equipment. Each check takes the same ContentCheck, goes
 * through a table row by row or asks for ids that are spelled out in code, and reports on a
 * Subject that stands for the row or the table. Reward rows and random box prizes both consist of
 * a resource type, an id and a count, so both pass through CheckGain. CheckFirstLevelUp differs
 * from the rest: it plays the start of the game on a user record and compares the balance with a
 * cost.
 */
#include "check/ContentCheck.h"

#include "game/record/GameConfigOfflineUserData.h"

namespace velmora {

namespace {

// The type decides where the id is looked up. Soul stones share the item table with inventory
// items, and a random box id names a group of rows, not one row. Types without a case, such as
// gold, must leave the id empty: gold with "" passes, gold with "x" is reported.
void CheckGain(ResourceType type, const std::string& id, double count, const Subject& row) {
    const DM& tables = *DM::Instance;
    row.ExpectRow(tables.resourceTypeData, EnumName(type));
    row.Expect(count > 0, "its count must be above 0");
    switch (type) {
    case ResourceType::soulStone:
    case ResourceType::invenItem: row.ExpectRow(tables.itemData, id); break;
    case ResourceType::equipment: row.ExpectRow(tables.equipmentData, id); break;
    case ResourceType::unit: row.ExpectRow(tables.unitData, id); break;
    case ResourceType::randomBox: row.ExpectGroup(tables.randomBoxItemData.randomBoxItem, id); break;
    default: row.Expect(id.empty(), "with the itemId \"{}\" it would not merge with other {}", id, EnumName(type));
    }
}

void CheckRewards(ContentCheck& check) {
    const DM& tables = check.tables;
    // Maps a reward id to all the rows that share it. Coupons, milestones and stages name such a
    // group, hence ExpectGroup and not ExpectRow.
    const auto& bundles = tables.rewardData.rewardDict;
    check.ForEachRow(tables.rewardData, [](const RewardData& reward, const Subject& row) {
        CheckGain(reward.resourceType, reward.itemId, reward.count, row);
    });
    check.ForEachRow(tables.couponData,
                     [&](const CouponData& coupon, const Subject& row) { row.ExpectGroup(bundles, coupon.rewardId); });
    check.ForEachRow(tables.clearRewardConditionData,
                     [&](const ClearRewardConditionData& milestone, const Subject& row) {
                         row.ExpectGroup(bundles, milestone.rewardId);
                         row.ExpectRow(tables.stageData, milestone.stageStrId);
                     });

    const Subject table = check.About(tables.rewardData);
    // The upper bound is included, because progress 0 needs its bundles as well. Three tower
    // stages ask for stage_0000 to stage_0003, each with and without "_idle", which makes eight
    // groups.
    for (size_t progress = 0; progress <= tables.stageData.GetStages(StageType::tower).size(); ++progress)
        for (const char* suffix : {"", "_idle"})
            table.ExpectGroup(bundles, fmt::format("stage_{:04}{}", progress, suffix));
    for (const StageData* dungeon : tables.stageData.GetStages(StageType::outField))
        table.ExpectGroup(bundles, dungeon->strId);
    // One equipment row in the bundle is enough; its other rows may give anything.
    table.Expect(std::ranges::count(table.ExpectGroup(bundles, "outField_0001"), ResourceType::equipment,
                                    &RewardData::resourceType) > 0,
                 "\"outField_0001\" must give the first equipment");
}

/// The tutorials claim three milestones after floor 3 and then wait for a level-up.
void CheckFirstLevelUp(ContentCheck& check) {
    const DM& tables = check.tables;
    Packet_User user = GameConfigOfflineUserData::Load().userData;
    // Must be set before the loop, since IsCanGetClearReward judges each milestone by this
    // progress.
    user.gameProgress.towerProgress = 3;
    for (int i = 0; i < 3; ++i) {
        // Takes the first three rows in table order, so sorting the table differently changes
        // which milestones are counted here.
        const ClearRewardConditionData& milestone = tables.clearRewardConditionData.dataList.at(i);
        check.About(tables.clearRewardConditionData, milestone)
            .Expect(milestone.IsCanGetClearReward(user.gameProgress), "it must be claimable after floor 3");
        // Floors count from 1 and i from 0: the first pass collects "stage_0001" and the first
        // milestone's bundle. Idle bundles are not collected, so level 2 must be affordable
        // without them.
        for (const std::string& id : {fmt::format("stage_{:04}", i + 1), milestone.rewardId})
            for (const GeneratedReward& gain : tables.rewardData.GetRewardList(id))
                user.Receive(gain);
    }
    const Subject table = check.About(tables.rewardData);
    // The balance includes what the offline user starts with, and gold and heroExp must each
    // suffice.
    table.Expect(user.gold >= tables.unitLvUpData.GetRequiredGold(2) &&
                     user.heroExp >= tables.unitLvUpData.GetRequiredExp(2),
                 "the first three floors must pay for level 2");
}

void CheckRandomBoxes(ContentCheck& check) {
    const DM& tables = check.tables;
    for (const char* box : {"unitRandomBox", "tutorialRandomBox"})
        check.About(tables.randomBoxItemData).ExpectGroup(tables.randomBoxItemData.randomBoxItem, box);
    // A box is resolved in two steps: its item rows carry a percent and a groupId, and the groupId
    // leads to the prize rows that are checked below.
    check.ForEachRow(tables.randomBoxItemData, [&](const RandomBoxItemData& item, const Subject& row) {
        row.ExpectGroup(tables.randomBoxGroupData.randomBoxGroup, item.groupId);
        row.Expect(item.percent > 0, "it is never drawn");
    });
    check.ForEachRow(tables.randomBoxGroupData, [](const RandomBoxGroupData& prize, const Subject& row) {
        CheckGain(prize.resourceType, prize.itemId, prize.count, row);
        // Narrower than CheckGain: an equipment prize with a valid id passes there and is still
        // reported here.
        row.Expect(prize.resourceType == ResourceType::unit || prize.resourceType == ResourceType::soulStone,
                   "the reveal shows only heroes and soul stones");
    });
}

void CheckItems(ContentCheck& check) {
    const DM& tables = check.tables;
    check.ForEachRow(tables.resourceTypeData, [](const ResourceTypeData& kind, const Subject& row) {
        // Compares enum values, so it depends on the order in which ResourceType is declared.
        // Moving an entry across battleCoin changes which rows may have a userAssetType.
        row.Expect(kind.userAssetType == UserAssetType::none || kind.resourceType >= ResourceType::battleCoin,
                   "its userAssetType must be none");
        row.Expect(kind.resourceType != ResourceType::gold || kind.countShowType == CountShowType::numberFormat,
                   "it must be shown as numberFormat");
        // The icon and texts below are only required of rows that take their icon from the
        // resource set.
        if (kind.iconPathType != IconPathType::resource)
            return;
        row.ExpectIcon("Resource." + kind.strId);
        row.ExpectText("ui.resourceName." + kind.strId);
        row.ExpectText("resource." + kind.strId + ".desc");
    });
    check.About(tables.itemData).ExpectRow(tables.itemData, "ticket_sweep_field");
    check.ForEachRow(tables.itemData, [](const InvenItemData& item, const Subject& row) {
        const bool isSoulStone = item.strId.starts_with(SoulStoneId(""));
        row.ExpectIcon(item.iconName);
        // Only the description key of a soul stone has the "ui." prefix: soul stone X needs
        // "soulStone.X" and "ui.soulStone.X.desc", any other item X needs "invenItem.X" and
        // "invenItem.X.desc".
        row.ExpectText((isSoulStone ? "soulStone." : "invenItem.") + item.strId);
        row.ExpectText((isSoulStone ? "ui.soulStone." : "invenItem.") + item.strId + ".desc");
    });
}

void CheckEquipment(ContentCheck& check) {
    const EquipmentDataContainer& table = check.tables.equipmentData;
    check.ForEachRow(table, [](const EquipmentData& piece, const Subject& row) {
        row.Expect(piece.tier >= 1 && piece.tier <= DM::MaxTier, "its tier must be 1 to {}", DM::MaxTier);
        row.ExpectIcon(piece.iconName);
        for (const std::string& key : {piece.strId, "equipment." + piece.strId, "ui." + piece.strId + ".desc"})
            row.ExpectText(key);
    });

    // Saves hold row numbers, so the rows that have been released must keep theirs.
    int rowNumber = 0;
    // The nesting fixes the numbering, with the slot changing fastest: row 1 is t1_weapon_tanker,
    // row 5 t1_weapon_meleeAttacker, row 21 t2_weapon_tanker and row 200 t10_shoes_healer.
    // Reordering a list or a loop would demand other rows; new pieces can follow after row 200.
    for (int tier = 1; tier <= 10; ++tier)
        for (const char* wearer : {"tanker", "meleeAttacker", "rangedAttacker", "supporter", "healer"})
            for (const char* slot : {"weapon", "armor", "helmet", "shoes"}) {
                const std::string id = fmt::format("t{}_{}_{}", tier, slot, wearer);
                // Counts up before the lookup, so numbering starts at 1. The result may be null,
                // which is tested before strId is read.
                const EquipmentData* piece = table[++rowNumber];
                check.About(table).Expect(piece && piece->strId == id, "\"{}\" must stay row {}", id, rowNumber);
            }
}

const ContentTopic kRewardTopic("rewards",
                                {CheckRewards, CheckFirstLevelUp, CheckRandomBoxes, CheckItems, CheckEquipment});

} // namespace

} // namespace velmora
