/*
 * Rebuilds the battle power summaries, one for each owned hero and one for the unworn pieces. Each
 * is emptied, then given its real pieces, then filled up with empty slots. That order matters,
 * because the first entry under a key stays.
 */
#include "game/record/EquipBattlePowerSummary.h"

#include "game/data/EquipmentTables.h"
#include "game/data/GameConfigData.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"

namespace velmora {
namespace {

constexpr int kHighestSummarisedTier = 10;

// The keys rest on the spelling of the enumerators: their first letters have to match
// `classTypeHeader` and `equipmentTypeHeader`, or a piece and its empty slot end up under
// different keys.
char InitialOf(auto enumerator) {
    return EnumName(enumerator).front();
}

/// Its red dots stay.
EquipBattlePowerSummary& EmptiedSummary(const std::string& unitStrId) {
    // `operator[]` creates the summary on first use. The members are reset one by one, since
    // assigning a new summary would also wipe `redDotSlots`.
    EquipBattlePowerSummary& summary = EquipmentManager::equipBattlePowerSummary[unitStrId];
    summary.unitStrId = unitStrId;
    summary.equipBattlePowerDic.clear();
    summary.packetEquipDic.clear();
    return summary;
}

/// The first entry under a key is the one that counts.
void EnterInSummary(EquipBattlePowerSummary& summary, char classLetter, char slotLetter, const PacketEquipPtr& piece) {
    const std::string key{classLetter, slotLetter};
    // The score is written only when the piece was inserted, so both maps keep the same keys and
    // describe the same piece.
    if (summary.packetEquipDic.emplace(key, piece).second)
        summary.equipBattlePowerDic[key] = piece ? piece->GetBattlePowerForRedDot(piece->level()) : 0;
}

// Call this after the real pieces are entered. For a melee hero who wears only "mw", it adds "mh",
// "ma" and "ms" and leaves "mw" alone.
void EnterEmptySlots(EquipBattlePowerSummary& summary, char classLetter) {
    for (const char slotLetter : EquipmentManager::equipmentTypeHeader)
        EnterInSummary(summary, classLetter, slotLetter, nullptr);
}

void SummariseWorn(const EquipmentManager& store, const Packet_Unit& hero) {
    EquipBattlePowerSummary& summary = EmptiedSummary(hero.strId);
    const char classLetter = InitialOf(Require(hero.Data()).classType);
    for (const PacketEquipPtr& piece : store.GetEquipmentsByUnitSid(hero.strId))
        EnterInSummary(summary, classLetter, InitialOf(Require(piece->Data()).equipmentType), piece);
    EnterEmptySlots(summary, classLetter);
}

void SummariseUnworn(const EquipmentManager& store) {
    EquipList pieces = store.GetAllEquipments();
    // Each piece that survives this filter has passed `Require`, which is why the code below uses
    // `Data()` without a check.
    std::erase_if(pieces, [](const PacketEquipPtr& piece) {
        return piece->IsWorn() || Require(piece->Data()).tier > kHighestSummarisedTier;
    });
    // Tier counts before level, both descending: tier 3 at level 1 comes before tier 2 at level
    // 50. As the first entry wins, each key gets its best piece.
    std::ranges::stable_sort(pieces, std::greater{}, [](const PacketEquipPtr& piece) {
        return std::pair(piece->Data()->tier, piece->level());
    });

    EquipBattlePowerSummary& summary = EmptiedSummary(EquipBattlePowerSummary::kNotEquipped);
    for (const PacketEquipPtr& piece : pieces)
        EnterInSummary(summary, InitialOf(piece->Data()->classType), InitialOf(piece->Data()->equipmentType), piece);
    for (const char classLetter : EquipmentManager::classTypeHeader)
        EnterEmptySlots(summary, classLetter);
}

} // namespace

void EquipBattlePowerSummary::SetRedDot(const std::string& key) {
    constexpr std::string_view kSlotLettersByType = "wahs";
    // The letter's position is the index, so "mh" sets slot 2. A key shorter than two characters
    // makes `at` throw.
    const size_t slot = kSlotLettersByType.find(key.at(1));
    if (slot == kSlotLettersByType.npos)
        Log::Error("{} not set!", key);
    else
        redDotSlots[slot] = true;
}

void EquipmentManager::RefreshEquipmentBattlePower(const UserData& userData) {
    if (GameConfigData::Instance().debugRedDot_Unit)
        Log::Warning("RefreshEquipmentBattlePower");
    for (const PacketUnitPtr& hero : userData.user.userUnitData)
        SummariseWorn(userData.user.equipmentManager, *hero);
    SummariseUnworn(userData.user.equipmentManager);
}

} // namespace velmora
