/*
 * Works out what a piece of equipment is worth: its level, its two stats spread over five totals,
 * and the battle power it would add to a hero. A piece stores only its id and experience for this,
 * and the rest is looked up in the tables behind DM::Instance, which must be loaded first. The
 * battle power methods and the hint score all get their totals from Flatten, and PowerGain then
 * measures a hero with and without them.
 */
#include "game/record/Packet_Equip.h"

#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/data/UnitTables.h"
#include "game/record/Packet_Unit.h"
#include "game/record/RecordLinks.h"

namespace velmora {

namespace {

/// Experience that differs by less counts as the same when stacks merge.
constexpr double kMergeTolerance = 0.0001;
/// What a point of each stat is worth to the better-equipment hint.
constexpr FlattenedStats kHintWeights{.hp = 0.2f, .atk = 3.7f, .arm = 4.6f};

int TierOf(const Packet_Equip& piece) {
    return Require(piece.Data()).tier;
}

bool CheckHasSlot(const Packet_Equip& piece) {
    const bool hasSlot = Require(piece.Data()).equipmentType != EquipType::none;
    if (!hasSlot)
        Log::Error("equipType not set!!!");
    return hasSlot;
}

/// Sums the two stats by category. `onStray` hears of each stat that belongs to none.
FlattenedStats Flatten(const Packet_Equip& piece, int level, const auto& onStray) {
    // A piece without a slot gives ones, not zeros. Only direct callers of GetStatFlatten see
    // them, because the scoring methods check the slot first and return.
    if (!CheckHasSlot(piece))
        return {1, 1, 1, 1, 1};
    using enum EquipmentStatCategory;
    // Indexed by the category's number, so two stats of one category add up: ATK 10 and ATK 5 give
    // 15. The range check below keeps every index inside the array.
    std::array<double, ToInt(Critical) + 1> sums{};
    for (const int index : {0, 1}) {
        const EquipmentStat stat = piece.GetStat(level, index);
        if (stat.category >= MR && stat.category <= Critical)
            sums[ToInt(stat.category)] += stat.value;
        else
            onStray(index, stat);
    }
    const auto sumOf = [&](EquipmentStatCategory category) { return static_cast<float>(sums[ToInt(category)]); };
    // The braces bind by position, so this must follow the field order of FlattenedStats.
    return {sumOf(HP), sumOf(ATK), sumOf(ARM), sumOf(MR), sumOf(Critical)};
}

/// The gain to report, after logging why, when there is no battle power to work out.
std::optional<float> UnmeasurableGain(const Packet_Equip& piece, const Packet_Unit* hero) {
    // The hero is checked first, so a missing one gives 0 even for a piece without a slot, which
    // otherwise gives -1. An empty result tells the caller to go on and measure.
    if (!hero) {
        Log::Error("packetUnit == null");
        return 0.f;
    }
    return CheckHasSlot(piece) ? std::nullopt : std::optional(-1.f);
}

// The factor scales the stats before the power is worked out, not the resulting gain.
float PowerGain(const Packet_Unit& hero, const FlattenedStats& stats, float factor = 1) {
    const FlattenedStats extra{stats.hp * factor, stats.atk * factor, stats.arm * factor, stats.mr * factor};
    return RecordLinks::GetBattlePower(hero, extra) - RecordLinks::GetBattlePower(hero, {});
}

} // namespace

const EquipmentData* Packet_Equip::Data() const {
    // The row is kept after the first hit, and copies of the piece take it along, so strId must
    // not change once it has been looked up. An empty id or a failed lookup is not kept and is
    // tried again on the next call.
    if (!data_ && !strId.empty())
        data_ = DM::Instance->equipmentData[strId];
    return data_;
}

// The level is not stored but derived from exp on each call, along the curve of the piece's tier.
int Packet_Equip::level() const {
    return DM::Instance->equipmentLevelUpExpData.GetLevelFromExp(TierOf(*this), exp);
}

int Packet_Equip::MaxLevel() const {
    return DM::Instance->equipmentLevelUpExpData.GetMaxLevel(TierOf(*this));
}

CampType Packet_Equip::campType() const {
    const EquipmentData* row = Data();
    return row && row->tier >= kCampTier ? row->campType : CampType::none;
}

bool Packet_Equip::AbleToMerge(const Packet_Equip& equip) const {
    // The sid test stops a stack from absorbing itself. Experience of 5 and 5.00005 merges, while
    // 5 and 5.001 does not.
    return equip.sid != sid && !IsWorn() && equip.strId == strId && std::abs(equip.exp - exp) < kMergeTolerance;
}

FlattenedStats Packet_Equip::GetStatFlatten() const {
    // A stat without a category is normal here and stays silent.
    return Flatten(*this, level(), [](int, const EquipmentStat& stat) {
        if (stat.category != EquipmentStatCategory::none)
            Log::Error("no stat named {}", EnumName(stat.category));
    });
}

FlattenedStats Packet_Equip::GetStatFlatten(int atLevel) const {
    // Here a stray stat is reported only when it carries a value, so an unused second stat logs
    // nothing.
    return Flatten(*this, atLevel, [this](int index, const EquipmentStat& stat) {
        if (stat.value > 0)
            Log::Error("stat s{} value exists but stat category is none at {}", index, strId);
    });
}

EquipmentStat Packet_Equip::GetStat(int index) const {
    return GetStat(level(), index);
}

EquipmentStat Packet_Equip::GetStat(int atLevel, int index) const {
    return DM::Instance->equipmentData.GetStat(strId, atLevel, index);
}

EquipBattlePower Packet_Equip::GetBattlePower(const Packet_Unit* packetUnit) const {
    if (const std::optional<float> gain = UnmeasurableGain(*this, packetUnit))
        return {*gain};
    const FlattenedStats stats = GetStatFlatten();
    const float gain = PowerGain(*packetUnit, stats);
    // The tier is tested first because campType() gives none below kCampTier, which would
    // otherwise match a hero whose camp is none.
    if (TierOf(*this) < kCampTier || Require(packetUnit->Data()).campType != campType())
        return {gain};
    const float gainInCamp = PowerGain(*packetUnit, stats, kCampBonus);
    // The gain already includes the bonus: 100 without the camp and 103 with it give {103, 3}.
    return {gainInCamp, gainInCamp - gain};
}

float Packet_Equip::GetBattlePower(const Packet_Unit* packetUnit, int atLevel) const {
    const std::optional<float> gain = UnmeasurableGain(*this, packetUnit);
    return gain ? *gain : PowerGain(*packetUnit, GetStatFlatten(atLevel));
}

float Packet_Equip::GetBattlePowerForRedDot(int atLevel) const {
    if (!CheckHasSlot(*this))
        return -1;
    const FlattenedStats stats = atLevel <= 0 ? GetStatFlatten() : GetStatFlatten(atLevel);
    // With hp 100, atk 10 and arm 5 the score is 20 + 37 + 23 = 80. No hero is involved, so pieces
    // can be ranked on their own.
    return stats.hp * kHintWeights.hp + stats.atk * kHintWeights.atk + stats.arm * kHintWeights.arm;
}

double Packet_Equip::GetTotalExp(bool isDisassemble) const {
    // Negative experience counts as zero when disassembling, but is returned unchanged otherwise.
    return isDisassemble ? DM::Instance->equipmentLevelUpExpData.GetDisassembleExp(TierOf(*this)) + std::max(exp, 0.0)
                         : exp;
}

// Entry i sets bit i, so {true, false, true} gives 5. From entry 32 on, the bits wrap round and
// are combined with the earlier ones.
int Packet_Equip::GetLockBitMask(const std::vector<bool>& lockArray) {
    unsigned mask = 0;
    for (size_t i = 0; i < lockArray.size(); ++i)
        mask |= unsigned{lockArray[i]} << (i % 32);
    return static_cast<int>(mask);
}

std::array<bool, 4> Packet_Equip::GetLockArray(int lockBitMask) {
    // Only the lowest four bits are read: 5 gives {true, false, true, false}.
    std::array<bool, 4> locks{};
    for (size_t i = 0; i < locks.size(); ++i)
        locks[i] = lockBitMask >> i & 1;
    return locks;
}

} // namespace velmora
