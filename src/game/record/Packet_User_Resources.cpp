/*
 * Tests, spends and credits amounts in the player's record. Each call first resolves the kind of
 * resource in the same order: a whole counter, then a real amount, then a stack in `itemList`,
 * then the special cases such as equipment and heroes. Because testing and paying share these
 * lookups, both look at the same field. The list form of `UseResource` tests every entry before it
 * pays the first, while the single form relies on its caller having tested.
 */
#include "game/record/Packet_User.h"

#include "game/data/DM.h"
#include "game/data/RewardTables.h"
#include "game/record/Amounts.h"

namespace velmora {

namespace {

/// The field in which the record keeps a whole amount of that kind, if it has one.
auto WholeAmountOf(auto& user, ResourceType type) -> decltype(&user.gem) {
    // The counter named in the resource table wins over the switch below, so a kind that has one
    // is kept in `asset` and not in a field. `at` throws when the record has fewer counters than
    // the enum; `Migrate` adds the ones an older record lacks.
    const UserAssetType counter = DM::Instance->resourceTypeData[type]->userAssetType;
    if (counter != UserAssetType::none)
        return &user.asset.assets.at(ToInt(counter));
    switch (type) {
    case ResourceType::gem: return &user.gem;
    case ResourceType::energy: return &user.energy;
    default: return nullptr;
    }
}

/// The same for the real amounts that can be spent.
auto RealAmountOf(auto& user, ResourceType type) -> decltype(&user.gold) {
    switch (type) {
    case ResourceType::gold: return &user.gold;
    case ResourceType::heroExp: return &user.heroExp;
    case ResourceType::equipExp: return &user.equipExp;
    default: return nullptr;
    }
}

bool IsStacked(ResourceType type) {
    return type == ResourceType::soulStone || type == ResourceType::invenItem;
}

[[noreturn]] void ThrowNotAPrice(ResourceType type) {
    Fail("{} cannot be a price", EnumName(type));
}

} // namespace

bool Packet_User::IsHaveResource(ResourceType resourceType, int i, double d, std::string_view s) const {
    if (const int* held = WholeAmountOf(*this, resourceType))
        return *held >= i;
    if (const double* held = RealAmountOf(*this, resourceType))
        return *held >= d;
    if (IsStacked(resourceType))
        return GetInvenItemCount(s) >= i;
    if (resourceType != ResourceType::equipment)
        ThrowNotAPrice(resourceType);
    // Without a piece of that id the amount held is 0, so a demand for 0 passes and a demand for 1
    // fails.
    const EquipList pieces = equipmentManager.GetEquipments(s);
    return (pieces.empty() ? 0 : pieces.front()->count) >= i;
}

bool Packet_User::UseResource(const RewardList& costList) {
    if (!std::ranges::all_of(costList, [this](const GeneratedReward& cost) { return IsHaveResource(cost); }))
        return false;
    // Equipment can be asked for but not spent, which must come out before anything else has been paid.
    for (const GeneratedReward& cost : costList)
        if (cost.resourceType == ResourceType::equipment && !WholeAmountOf(*this, cost.resourceType))
            ThrowNotAPrice(cost.resourceType);
    // Every kind in the list has been accepted by now, so `ThrowNotAPrice` cannot interrupt the
    // payments halfway.
    for (const GeneratedReward& cost : costList)
        UseResource(cost.resourceType, cost.i, cost.d, cost.s);
    return true;
}

bool Packet_User::UseResource(ResourceType resourceType, int i, double d, std::string_view s) {
    if (int* whole = WholeAmountOf(*this, resourceType)) {
        // The amount is widened before it is negated, since the negative of the smallest `int`
        // does not fit an `int`.
        AddClamped(*whole, -int64_t{i});
    } else if (double* real = RealAmountOf(*this, resourceType)) {
        *real -= d;
    } else if (IsStacked(resourceType)) {
        // An id without a stack is left alone; spending does not create one.
        if (const auto stack = std::ranges::find(itemList, s, &Packet_Item::strId); stack != itemList.end())
            AddClamped(stack->count, -int64_t{i});
    } else {
        ThrowNotAPrice(resourceType);
    }
    return true;
}

// `userExp` has a branch of its own because it can be gained but is not among the amounts that can
// be spent.
void Packet_User::Receive(const GeneratedReward& reward) {
    const ResourceType type = reward.resourceType;
    if (int* whole = WholeAmountOf(*this, type))
        AddClamped(*whole, reward.i);
    else if (double* real = RealAmountOf(*this, type))
        *real += reward.d;
    else if (type == ResourceType::userExp)
        userExp += reward.d;
    else if (IsStacked(type))
        AddItem(reward);
    else if (type == ResourceType::equipment)
        equipmentManager.Add(reward);
    else if (type == ResourceType::unit)
        ReceiveHero(reward);
}

// Stacks are told apart by the string id alone. The `sid` is stored when the stack is made and not
// compared or changed later.
void Packet_User::AddItem(const GeneratedReward& item) {
    const auto stack = std::ranges::find(itemList, item.s, &Packet_Item::strId);
    if (stack == itemList.end())
        itemList.push_back({item.sid, item.s, item.i});
    else
        AddClamped(stack->count, item.i);
}

// One unit of the amount pays for the hero itself and the rest becomes soul stones: a new hero
// with an amount of 11 is listed at level 1 and brings 10 stones. A hero that is listed but not
// owned, with `StarType::none`, is raised by one star instead of being listed twice. For an owned
// hero the amount is disregarded and the fixed number for duplicates is given.
void Packet_User::ReceiveHero(const GeneratedReward& hero) {
    const PacketUnitPtr listed = FindUnit(hero.s);
    int soulStones = hero.i;
    AddClamped(soulStones, -1);
    if (!listed)
        userUnitData.push_back(std::make_shared<Packet_Unit>(hero.s, 1, StarType::s0));
    else if (listed->starType == StarType::none)
        listed->StarUp(1);
    else
        soulStones = kSoulStonesForDuplicateHero;
    AddItem({.resourceType = ResourceType::soulStone, .s = SoulStoneId(hero.s), .i = soulStones});
}

} // namespace velmora
