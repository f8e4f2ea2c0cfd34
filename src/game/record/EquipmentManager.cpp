/*
 * Keeps the player's equipment as counted records found by sid, and merges or splits them as
 * pieces come, go, are worn or gain experience. Adding a piece and taking one off end in a merge,
 * while equipping and upgrading first split one piece off its stack. A merge removes the record
 * that was merged in, so a sid or pointer held from before may no longer name a stored record.
 * `equipmentManagerData` is a separate copy that follows the collection only when `Serialize` is
 * called.
 */
#include "game/record/EquipmentManager.h"

#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/record/Amounts.h"
#include "game/record/Packet_User.h"
#include "game/utility/VLSerializer.h"
#include "game/utility/VLUtility_Bytes.h"

namespace velmora {

namespace {

constexpr int kMaxBlobTextLength = 10240;

// Filters its own copy of the list, so the store loses nothing. The pointers are shared, though,
// and a change made to a listed piece is a change to the stored one.
EquipList PiecesWhere(EquipList pieces, const auto& test) {
    std::erase_if(pieces, [&](const PacketEquipPtr& piece) { return !test(*piece); });
    return pieces;
}

EquipType SlotOf(const Packet_Equip& piece) {
    return Require(piece.Data()).equipmentType;
}

int CountPieces(const EquipList& records) {
    int total = 0;
    for (const PacketEquipPtr& record : records)
        AddClamped(total, record->count);
    return total;
}

// A level is set through experience: the table gives the total that the piece's tier needs for
// that level, and this replaces whatever the piece had.
void SetPieceLevel(Packet_Equip& piece, int level) {
    piece.exp = DM::Instance->equipmentLevelUpExpData.GetTotalExpFromLevel(Require(piece.Data()).tier, level);
}

} // namespace

void EquipmentManager::Serialize() {
    equipmentManagerData = VLUtility::ToBase64(GetBlob());
}

// Empty text leaves `equipments` as it is, whereas `SetBlob` with an empty blob clears the
// collection.
void EquipmentManager::Deserialize() {
    if (!equipmentManagerData.empty())
        SetBlob(VLUtility::FromBase64(equipmentManagerData));
}

std::vector<uint8_t> EquipmentManager::GetBlob() const {
    VLSerializer stream(kMaxBlobTextLength);
    equipments.Serialize(stream);
    return stream.ToArray();
}

void EquipmentManager::SetBlob(const std::vector<uint8_t>& blob) {
    // Clearing comes before the check for an empty blob, so that old records are gone in either
    // case.
    Clear();
    if (blob.empty())
        return;
    VLSerializer stream(blob, kMaxBlobTextLength);
    equipments.Deserialize(stream);
}

void EquipmentManager::Clear() {
    equipments.equipIdSeed = 0;
    equipments.equipmentDic.Clear();
}

// The seed is raised before it is returned, so the first sid after `Clear` is 1. Zero is never
// handed out, which fits the `sid > 0` test in `Remove`.
int EquipmentManager::NewSid() {
    AddClamped(equipments.equipIdSeed, 1);
    return equipments.equipIdSeed;
}

void EquipmentManager::Add(const GeneratedReward& reward) {
    // The whole amount goes into one new record under one sid, not into a record for each piece.
    if (reward.resourceType == ResourceType::equipment)
        Add(std::make_shared<Packet_Equip>(NewSid(), reward.s, reward.i));
}

PacketEquipPtr EquipmentManager::Add(std::string strId) {
    return Add(std::make_shared<Packet_Equip>(NewSid(), std::move(strId), 1));
}

PacketEquipPtr EquipmentManager::Add(PacketEquipPtr equip) {
    // A negative sid marks a record that has none yet. It needs one before it enters the
    // dictionary, where records are found and removed by sid.
    if (Require(equip).sid < 0)
        equip->sid = NewSid();
    equipments.equipmentDic.Add(equip);
    // The record is stored first and merged second, because a merge ends by removing the merged
    // record from the dictionary.
    return MergeItem(equip);
}

void EquipmentManager::Remove(int sid, int count) {
    if (const PacketEquipPtr item = sid > 0 ? GetEquipmentByItemSid(sid) : nullptr)
        Remove(*item, count);
}

void EquipmentManager::Remove(Packet_Equip& item, int count) {
    // The count is widened before it is negated, since negating the lowest `int` would overflow.
    // Removing 5 from a record of 3 leaves -2, which is logged, and the record is dropped like one
    // that reached 0.
    AddClamped(item.count, -int64_t{count});
    if (item.count < 0)
        Log::Error("item count is minus : {}", item.count);
    if (item.count <= 0)
        equipments.equipmentDic.Remove(item.sid);
}

// Merging a record of 2 into a matching stack of 4 leaves the stack with 6 and removes the other
// record at 0. The stored `mergeItem` is itself among the records walked here, so `AbleToMerge`
// has to refuse a record paired with itself; otherwise its count would be doubled and then removed
// altogether.
PacketEquipPtr EquipmentManager::MergeItem(PacketEquipPtr mergeItem) {
    for (const PacketEquipPtr& stack : GetAllEquipments()) {
        if (stack->AbleToMerge(Require(mergeItem))) {
            AddClamped(stack->count, mergeItem->count);
            Remove(*mergeItem, mergeItem->count);
            return stack;
        }
    }
    return mergeItem;
}

// A stack of 5 becomes 4, plus a new record of 1 with its own sid and the same experience. The two
// could still be merged at this point, so callers change the new record before anything merges it.
PacketEquipPtr EquipmentManager::SplitOneItem(PacketEquipPtr oldEquip) {
    if (Require(oldEquip).count <= 1)
        return oldEquip;
    const auto piece = std::make_shared<Packet_Equip>(NewSid(), oldEquip->strId, 1);
    piece->exp = oldEquip->exp;
    equipments.equipmentDic.Add(piece);
    --oldEquip->count;
    return piece;
}

PacketEquipPtr EquipmentManager::Equip(int sid, std::string unitStrId) {
    PacketEquipPtr record = GetEquipmentByItemSid(sid);
    if (!record)
        return nullptr;
    // The slot is emptied before the new piece is split off and marked, so the hero doesn't hold
    // two pieces of one type. An unknown sid has already returned by now, with nothing taken off.
    if (const PacketEquipPtr worn = GetEquipmentByUnitSid(unitStrId, SlotOf(*record))) {
        const PacketEquipPtr stack = TakeOff(worn->sid);
        // The very piece that is put on again may just have been merged away.
        if (worn == record)
            record = stack;
    }
    const PacketEquipPtr piece = SplitOneItem(record);
    // This overwrites any earlier wearer: a single piece worn by another hero moves straight over
    // to this one.
    piece->unitStrId = std::move(unitStrId);
    return piece;
}

PacketEquipPtr EquipmentManager::TakeOff(std::string_view unitStrId, EquipType equipType) {
    const PacketEquipPtr worn = GetEquipmentByUnitSid(unitStrId, equipType);
    if (worn)
        TakeOff(worn->sid);
    return worn;
}

PacketEquipPtr EquipmentManager::TakeOff(int sid) {
    const PacketEquipPtr piece = GetEquipmentByItemSid(sid);
    if (!piece)
        return nullptr;
    // The wearer has to be cleared before the merge, because only unworn records are stacked.
    piece->unitStrId.clear();
    return MergeItem(piece);
}

void EquipmentManager::UnequipAllUnit(std::string_view unitStrId) {
    // The loop runs over a list made beforehand, so records that vanish through merging don't
    // disturb it.
    for (const PacketEquipPtr& piece : GetEquipmentsByUnitSid(unitStrId))
        TakeOff(piece->sid);
}

PacketEquipPtr EquipmentManager::Upgrade(Packet_User& user, int sid, double equipExp) {
    const PacketEquipPtr record = GetEquipmentByItemSid(sid);
    // Both refusals come before the split, so a failed upgrade leaves the stack whole.
    if (!record || user.equipExp < equipExp)
        return nullptr;
    // Only one piece gains the experience. Spending 100 on a stack of 3 leaves 2 as they were and
    // raises a third, which then joins an equal stack if there is one.
    const PacketEquipPtr piece = SplitOneItem(record);
    user.equipExp -= equipExp;
    piece->exp += equipExp;
    MergeItem(piece);
    return piece;
}

// Whole stacks change at once and no merge follows, so records that become equal stay apart.
void EquipmentManager::AdminSetAllLevel(int level) {
    for (const PacketEquipPtr& piece : GetAllEquipments())
        SetPieceLevel(*piece, level);
}

bool EquipmentManager::AdminSetOne(std::string_view strId, int level) {
    const EquipList pieces = GetEquipments(strId);
    // On an empty list `max_element` returns the end, which must not be dereferenced. The chosen
    // record is not split, so a stack changes as a whole.
    if (!pieces.empty())
        SetPieceLevel(**std::ranges::max_element(pieces, {}, &Packet_Equip::level), level);
    return !pieces.empty();
}

EquipList EquipmentManager::GetEquipments(EquipType equipType) const {
    return PiecesWhere(GetAllEquipments(), [&](const Packet_Equip& piece) { return SlotOf(piece) == equipType; });
}

EquipList EquipmentManager::GetEquipments(std::string_view strId) const {
    return PiecesWhere(GetAllEquipments(), [&](const Packet_Equip& piece) { return piece.strId == strId; });
}

EquipList EquipmentManager::GetEquipables(ClassType classType, EquipType equipType) const {
    return PiecesWhere(GetEquipments(equipType), [&](const Packet_Equip& piece) {
        // `Data()` needs no check here, because `GetEquipments` has already passed each piece
        // through `Require` in `SlotOf`.
        return !piece.IsWorn() && piece.Data()->classType == classType;
    });
}

// The `IsWorn` test matters for an empty hero id, which would otherwise match the pieces whose
// wearer `TakeOff` has cleared.
EquipList EquipmentManager::GetEquipmentsByUnitSid(std::string_view unitStrId) const {
    return PiecesWhere(GetAllEquipments(),
                       [&](const Packet_Equip& piece) { return piece.IsWorn() && piece.unitStrId == unitStrId; });
}

PacketEquipPtr EquipmentManager::GetEquipmentByItemSid(int itemSid) const {
    return itemSid < 0 ? nullptr : equipments.equipmentDic.Find(itemSid);
}

PacketEquipPtr EquipmentManager::GetEquipmentByUnitSid(std::string_view unitStrId, EquipType type) const {
    for (const PacketEquipPtr& piece : GetEquipmentsByUnitSid(unitStrId))
        if (SlotOf(*piece) == type)
            return piece;
    return nullptr;
}

// Adds up the counts: records of 3 and 2 give 5, where the overload for an `EquipType` would give
// 2. The sum stops at the top of `int`.
int EquipmentManager::GetEquipItemCount() const {
    return CountPieces(GetAllEquipments());
}

int EquipmentManager::GetEquipItemCount(std::string_view strId) const {
    return CountPieces(GetEquipments(strId));
}

int EquipmentManager::GetEquipItemCount(EquipType equipType) const {
    return static_cast<int>(GetEquipments(equipType).size());
}

bool EquipmentManager::ExistEquippedItem() const {
    return std::ranges::any_of(GetAllEquipments(), &Packet_Equip::IsWorn);
}

} // namespace velmora
