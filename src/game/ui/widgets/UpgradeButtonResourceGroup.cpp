/*
 * Fills one row of costs on an upgrade button. The constructor looks up the controls for each name
 * in a fixed list. Refresh then turns each requirement to be shown into an entry, a required text
 * and an owned amount, and writes them into that entry's controls. The enumerator's number is the
 * index of the entry, which ties the two steps together. The row is scaled to its width at the
 * end.
 */
#include "game/ui/widgets/UpgradeButtonResourceGroup.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Rectangle.h"
#include "game/data/ColorData.h"
#include "game/record/UserData.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/ui/ui_base.h"

namespace velmora {
namespace {

/// Soul stones are listed like any other item, so their own entry stays hidden.
enum class CostEntry { Gold, Gem, HeroExp, EquipExp, SoulStone, Other, Energy };
// The order must match CostEntry, whose number Refresh uses as the index: Gem is 1, so "gem" must
// stay second.
constexpr std::array kCostEntryNames = {"gold", "gem", "hero_exp", "equip_exp", "soulstone", "inven_item", "energy"};

struct CostLine {
    CostEntry entry;
    std::string required;
    double owned;
};

CostLine DescribeCost(const GeneratedReward& cost) {
    const Packet_User& user = UserData::MyUserData->user;
    switch (cost.resourceType) {
    case ResourceType::gold: return {CostEntry::Gold, Numbers::Format(cost.d), user.gold};
    case ResourceType::gem: return {CostEntry::Gem, Numbers::FormatOnlyComma(cost.i), double(user.gem)};
    case ResourceType::energy: return {CostEntry::Energy, Numbers::FormatOnlyComma(cost.i), double(user.energy)};
    case ResourceType::heroExp: return {CostEntry::HeroExp, Numbers::FormatOnlyComma(cost.d), user.heroExp};
    case ResourceType::equipExp: return {CostEntry::EquipExp, Numbers::FormatOnlyComma(cost.d), user.equipExp};
    default:
        // Kinds without a case of their own find their counter by enumerator name: the same name
        // in UserAssetType gives the index into the assets. An unknown name becomes none, and a
        // negative index counts as nothing owned instead of reaching at().
        const int counter = ToInt(ParseEnum<UserAssetType>(EnumName(cost.resourceType)).value_or(UserAssetType::none));
        return {CostEntry::Other, Numbers::Format(cost.i), counter < 0 ? 0.0 : user.asset.assets.at(counter)};
    }
}

// The caller decides `held`; the amounts are not compared here. Only a cost that is not held gets
// colour tags.
std::string OwnedOverRequired(const CostLine& line, bool held) {
    const std::string owned = Numbers::Format(line.owned);
    if (held)
        return owned + "/" + line.required;
    const auto& hex = ColorData::Instance().customColorHexDic;
    return fmt::format("<color=#{}>{}</color><color=#{}>/{}</color>", hex.at("not_enough_item"), owned,
                       hex.at("not_enough_btn_text"), line.required);
}

/// Amounts are written in full, so a row of them that is wider than its face is scaled down to fit it.
void FitToWidth(SceneObject& row) {
    Rectangle& rectangle = Require(Rectangle::On(row));
    const float wanted = Require(rectangle.EnabledLayout()).PreferredLength(kHorizontal, rectangle.LocalArea());
    const float room = rectangle.Size().x;
    // A row that wants 400 in a room of 300 gets 0.75. One that fits gets 1, which also undoes an
    // earlier shrink, and a width of zero leaves the scale at 1 instead of making the row vanish.
    const float scale = wanted > room && room > 0 ? room / wanted : 1;
    row.SetLocalScale({scale, scale, 1});
}

} // namespace

UpgradeButtonResourceGroup::UpgradeButtonResourceGroup(ObjectHandle grid) : obj(grid) {
    const auto find = [&](const std::string& name) {
        const ObjectHandle part = ui_base::FindTransByName(grid, name);
        if (!part)
            Fail("\"{}\" lacks the control \"{}\"", grid->Path(), name);
        return part;
    };
    for (const std::string kind : kCostEntryNames) {
        entries_.push_back({find("code_obj_" + kind), find("code_text_" + kind)->GetComponent<Text>(),
                            find("code_text_" + kind + "_not_enough")->GetComponent<Text>()});
        entries_.back().object->SetActive(false);
    }
    otherPicture_ = find("code_img_inven_item")->GetComponent<Image>();
}

void UpgradeButtonResourceGroup::Refresh(std::span<const UpgradeRequirement> requirements,
                                         bool showOwnedRequired) const {
    // Without this, entries from an earlier call would stay visible for resources that are no
    // longer asked for.
    for (const Entry& entry : entries_)
        entry.object->SetActive(false);
    for (const auto& [cost, show, held] : requirements) {
        if (!show)
            continue;
        const CostLine line = DescribeCost(cost);
        const Entry& entry = entries_[ToInt(line.entry)];
        entry.object->SetActive(true);
        entry.enough->Owner().SetActive(held);
        entry.notEnough->Owner().SetActive(!held);
        (held ? entry.enough : entry.notEnough)->text =
            showOwnedRequired ? OwnedOverRequired(line, held) : line.required;
        if (line.entry == CostEntry::Other)
            otherPicture_->sprite = ResourceManager::GetSpriteFromIconFolder("Resource." + EnumName(cost.resourceType));
    }
    // Measured last, when the texts and the set of visible entries are final.
    FitToWidth(*obj);
}

} // namespace velmora
