/*
 * Reads, mends, prints and searches the player's record. Parse turns JSON text into a record, and
 * AfterRead turns down a hero list with null entries, which the other methods would dereference.
 * Unpack then restores the equipment, fills up the assets and repairs the team;
 * Packet_UserFullData calls it for the user it carries. The lookups search the lists from the
 * front and return the first match.
 */
#include "game/record/Packet_User.h"

#include "engine/core/Log.h"
#include "game/data/DM.h"
#include "game/data/RewardTables.h"
#include "game/data/TutorialTables.h"
#include "game/data/UnitTables.h"
#include "game/utility/Format.h"

#include <ranges>

namespace velmora {

namespace {

// The describe argument may be a lambda or a pointer to a member, since the transform view invokes
// either.
std::string ListLine(std::string_view name, const auto& items, const auto& describe) {
    return Format("{0}: [{1}]\n", name, Join(", ", items | std::views::transform(describe)));
}

} // namespace

const InvenItemData* Packet_Item::Data() const {
    return DM::Instance->itemData[strId];
}

std::string Packet_Item::ToString() const {
    return Format("({0}) {1}: {2}", sid, strId, count);
}

void Packet_Asset::Migrate() {
    // Grows the list to one entry for each asset type, so a record saved with fewer types can be
    // indexed by all of them. A longer list is never cut.
    assets.resize(std::max<size_t>(assets.size(), ToInt(UserAssetType::count)));
}

Packet_User Packet_User::Parse(std::string_view json) {
    const JsonDocument document(json);
    const ReadOptions options;
    const JsonReader in(document.Root(), options);
    // A null would read as an empty record, which the next save would make permanent.
    if (!in.IsObject())
        in.Reject("expected a player record");
    return in.As<Packet_User>();
}

std::string Packet_User::ToJsonText() const {
    return ToJson(*this);
}

void Packet_User::AfterRead() const {
    if (std::ranges::count(userUnitData, nullptr) > 0)
        Fail("userUnitData holds an entry that is no hero");
}

void Packet_User::Unpack() {
    equipmentManager.Deserialize();
    asset.Migrate();
    // The repair needs the unit tables, so a record unpacked before they exist keeps its team as
    // it was read.
    if (DM::Instance)
        RepairTeam();
}

void Packet_User::RepairTeam() {
    // Every screen that shows the team looks its heroes up in the tables and sorts each hero into one seat. A seat
    // that names no open hero (an empty one, or a hero that a newer table closed) or a hero already seated must not
    // cost the player the whole record, so only the seat is mended.
    const auto seatable = [](std::string_view id) {
        const UnitData* row = DM::Instance->unitData.Find(id);
        return row && row->unitType == UnitType::hero && row->isOpen;
    };
    for (auto seat = userTeam.begin(); seat != userTeam.end();) {
        const bool seated =
            std::ranges::count(userTeam.begin(), seat, seat->unitStrId, &Packet_TeamSlot::unitStrId) > 0;
        if (!seated && seatable(seat->unitStrId)) {
            ++seat;
            continue;
        }
        // Takes the first owned, open hero outside the team. With seats A, A, B and heroes A, B,
        // C, the second seat becomes C; without C it is dropped, leaving A, B.
        const auto spare = std::ranges::find_if(userUnitData, [&](const PacketUnitPtr& hero) {
            return hero->IsOwned() && seatable(hero->strId) && !IsInTeam(hero->strId);
        });
        // The old id is kept for the log, since the seat is overwritten here. An empty new id
        // marks the seat for removal.
        const std::string was = std::exchange(seat->unitStrId, spare == userUnitData.end() ? "" : (*spare)->strId);
        Log::Warning("The team's seat for \"{}\" held {}; {}", was,
                     seated ? "a hero who has an earlier seat" : "no hero that a player can have",
                     seat->unitStrId.empty() ? "the seat was dropped"
                                             : Format("it now holds \"{0}\"", seat->unitStrId));
        // Erasing yields the seat that follows, so the loop moves on by one either way. A refilled
        // seat needs no second check, as the spare already passed the same tests.
        seat = seat->unitStrId.empty() ? userTeam.erase(seat) : seat + 1;
    }
}

void Packet_UserFullData::AfterRead() {
    if (user)
        user->Unpack();
}

std::string Packet_User::ToString() const {
    constexpr int64_t kEnergyPeriod = 20 * kTicksPerMinute;
    // Counts down to the next full period since the last energy: 50 minutes after it, 50 % 20
    // leaves 10, so 10 minutes remain. On an exact multiple a whole period is shown.
    const TimeSpan toNextEnergy{kEnergyPeriod -
                                (DateTime::UtcNow() - DateTime(lastGetEnergyTick)).ticks % kEnergyPeriod};
    const TutorialData* tutorial = gameProgress.GetNextTutorial(TutorialCategory::main);

    std::string text = Format("userSid: {0}\nstate: {1}\nnickname: {2}\n\n", userSid, state, nickname.value_or(""));
    text += Format("userLevel: {0}\nuserExp: {1}\ngold: {2}\n", userLevel, userExp, gold);
    text +=
        Format("heroExp: {0}\nequipExp: {1}\ngem: {2}\nenergy: {3}/{4}\n", heroExp, equipExp, gem, energy, maxEnergy);
    text += Format("lastGetEnergyTick: {0} (남은시간: {1:D2}:{2:D2})\n\n", lastGetEnergyTick, toNextEnergy.Minutes(),
                   toNextEnergy.Seconds());
    text += Format("asset: {0}\n타워 진행도: {1}\n", TypeName(typeid(asset)), gameProgress.towerProgress);
    text += Format("튜토 진행도: {0}\n\n", tutorial ? tutorial->nextId : "ALL CLEAR");
    text += ListLine("itemList", itemList,
                     [](const Packet_Item& item) { return Format("{0}:{1}", item.strId, item.count); });
    text += ListLine("userTeam", userTeam, &Packet_TeamSlot::unitStrId);
    text += ListLine("userUnitData", userUnitData,
                     [](const PacketUnitPtr& hero) { return Format("{0}:{1}", hero->strId, hero->level); });
    return text + "\n" + ListLine("usedCoupon", usedCoupon, std::identity()) + "\n";
}

int Packet_User::GetUserLevel() const {
    // Each level takes 100 experience, and fractions are cut off: 99 gives 0 and 250 gives 2.
    return TruncateToInt(userExp / 100);
}

int Packet_User::GetInvenItemCount(std::string_view name) const {
    // Only the first stack with this id is counted; further ones are not summed.
    const auto stack = std::ranges::find(itemList, name, &Packet_Item::strId);
    return stack == itemList.end() ? 0 : stack->count;
}

PacketUnitPtr Packet_User::FindUnit(std::string_view unitStrId) const {
    const auto hero = std::ranges::find(userUnitData, unitStrId, &Packet_Unit::strId);
    return hero == userUnitData.end() ? nullptr : *hero;
}

std::vector<PacketUnitPtr> Packet_User::GetTeamUnits() const {
    std::vector<PacketUnitPtr> team;
    // Keeps the order of the seats but skips those whose hero is not in the list, so positions
    // here need not match those in userTeam.
    for (const Packet_TeamSlot& seat : userTeam)
        if (PacketUnitPtr hero = FindUnit(seat.unitStrId))
            team.push_back(std::move(hero));
    return team;
}

void Packet_User::MakeArrangeDataList(bool isAll) {
    if (!isAll)
        return;
    // Appends every listed unit at level 1 without checking for ones already there. FindUnit would
    // go on returning the earlier entry.
    for (const std::string& id : DM::Instance->unitData.unitStrIds)
        userUnitData.push_back(std::make_shared<Packet_Unit>(id, 1, StarType::s0));
}

} // namespace velmora
