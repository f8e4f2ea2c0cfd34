/*
 * Records one battle in binary form and turns the log into a compressed file and back.
 * OnBattleStart clears the old log and binds the battle; the later events each build a BLData for
 * Append, which stamps the time and encodes it at once. OnBattleEnd completes the header, so it
 * must come before Serialize, which writes the header, the record count and the records in that
 * order. Deserialize reads them back through the same two Transfer functions, so a change to
 * either alters the format for both directions.
 */
#include "game/battle/log/BL.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/platform/System.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/utility/VLUtility_Bytes.h"
#include "game/utility/VLUtility_Math.h"

#include <cstring>

namespace velmora {
namespace {

constexpr uint8_t kRecordEndMark = 15;
/// A long battle's records go into pieces of about this many bytes, so that the log never copies itself whole
/// as it grows. Hardly any record is longer than the slack.
constexpr size_t kPieceBytes = 64 * 1024;
constexpr size_t kPieceSlack = 256;

/// LogWriter and LogReader offer the same operations, so that each layout below is stated once.
class LogWriter {
public:
    explicit LogWriter(std::string& bytes) : bytes_(bytes) {}

    // The value is first narrowed to `Stored`, and what does not fit that width is lost without an
    // error. The bytes keep the machine's own order.
    template <class Stored, class T> void As(const T& value) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(Stored)>>(static_cast<Stored>(value));
        bytes_.append(bytes.data(), bytes.size());
    }
    void Half(float value) { As<uint16_t>(VLUtility::FloatToHalf(value)); }
    // The count has 16 bits, so a list must not exceed 65535 entries.
    template <class T> void Count(const std::vector<T>& list) { As<uint16_t>(list.size()); }

    void Text(std::string_view text) {
        std::string ascii;
        // UTF-8 continuation bytes are dropped and each lead byte becomes one question mark, so
        // "é1" is stored as "?1".
        for (const char c : text)
            if ((c & 0xc0) != 0x80)
                ascii += c & 0x80 ? '?' : c;
        As<int32_t>(ascii.size());
        bytes_ += ascii;
    }
    template <class T> void AsJson(const T& value) { Text(ToJson(value, EnumStyle::Name)); }

private:
    std::string& bytes_;
};

// Holds a view only, so the bytes must outlive the reader.
class LogReader {
public:
    explicit LogReader(std::string_view bytes) : bytes_(bytes) {}

    template <class Stored> Stored Take() {
        Stored value;
        // Copied rather than cast, because a value may start at any byte.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }
    template <class Stored, class T> void As(T& value) { value = static_cast<T>(Take<Stored>()); }
    void Half(float& value) { value = VLUtility::HalfToFloat(Take<uint16_t>()); }
    template <class T> void Count(std::vector<T>& list) { list.resize(Take<uint16_t>()); }

    void Text(std::string& text) {
        const auto length = Take<int32_t>();
        // As a size_t, a negative length would become a huge count, so it is turned away here with
        // its own message.
        if (length < 0)
            Fail("Too long string length : {}", length);
        text = TakeBytes(length);
    }
    template <class T> void AsJson(T& value) {
        std::string text;
        Text(text);
        value = FromJson<T>(text);
    }

    size_t Position() const { return position_; }

private:
    std::string_view TakeBytes(size_t count) {
        // Subtracting keeps a huge count from overflowing the sum; `position_` never passes the
        // end.
        if (count > bytes_.size() - position_)
            Fail("the battle log ends early, at byte {}", bytes_.size());
        return bytes_.substr(std::exchange(position_, position_ + count), count);
    }

    std::string_view bytes_;
    size_t position_ = 0;
};

// `header` is deduced, so that Serialize can pass a const one and Deserialize one to be filled.
template <class Stream> void TransferHeader(Stream& stream, auto& header) {
    stream.Text(header.ver);
    stream.AsJson(header.units);
    stream.Text(header.checkSum);
    stream.template As<uint8_t>(header.result);
    stream.template As<float>(header.unscaledPlayTime);
    stream.template As<float>(header.playTime);
    stream.template As<int32_t>(header.frameCount);
    stream.template As<uint8_t>(header.fps);
}

template <class Stream> void TransferRecord(Stream& stream, BL::BLData& record) {
    const auto bytes = [&](auto&... fields) { (stream.template As<uint8_t>(fields), ...); };
    const auto shorts = [&](auto&... fields) { (stream.template As<int16_t>(fields), ...); };
    const auto halves = [&](auto&... fields) { (stream.Half(fields), ...); };

    using enum BL::BLType;
    bytes(record.type);
    // An unknown kind, as a damaged file may hold, has no layout. Nothing more is read for it, and
    // Deserialize looks for the end mark right after the type byte.
    if (record.type > positionChange)
        return;
    stream.template As<float>(record.time);
    switch (record.type) {
    // This is a useSkill record with the action type in front: useSkill takes 1 + 4 + 2 + 2 + 1 =
    // 10 bytes, this one 12, both without the end mark.
    case battleActionExecute: shorts(record.battleActionType); [[fallthrough]];
    case useSkill:
        shorts(record.unitIndex, record.targetUnit);
        bytes(record.skillIndex);
        break;
    case statusChanged:
        bytes(record.skillIndex);
        shorts(record.unitIndex, record.targetUnit);
        bytes(record.statusType);
        // Half floats hold whole numbers exactly only up to 2048; 12345 comes back as 12344.
        halves(record.changedValue, record.value);
        break;
    case dying:
    case dead:
    case summon: shorts(record.unitIndex); break;
    case battleEnd: break;
    case pathChange:
        shorts(record.unitIndex, record.targetUnit);
        // When reading, this sizes the path, so that the loop has points to fill. Heights are not
        // stored.
        stream.Count(record.path);
        for (Vec3& point : record.path)
            halves(point.x, point.z);
        halves(record.posX, record.posZ);
        break;
    case positionChange:
        shorts(record.unitIndex);
        halves(record.posX, record.posZ);
        break;
    }
}

int16_t LoggedId(const Unit* unit) {
    return static_cast<int16_t>(unit ? unit->instanceId : Unit::kNoInstanceId);
}

BL::BLData RecordOf(BL::BLType type, const Unit& unit, const Unit* target = nullptr, int skillIndex = 0) {
    return {.type = type,
            .unitIndex = LoggedId(&unit),
            .targetUnit = LoggedId(target),
            .skillIndex = static_cast<uint8_t>(skillIndex)};
}

/// Only the kinds that say where a unit stands or goes store a place, and only they spend a look-up on it.
BL::BLData PlacedRecordOf(BL::BLType type, const Unit& unit, Vec3 position, const Unit* target = nullptr) {
    BL::BLData record = RecordOf(type, unit, target);
    record.posX = position.x;
    record.posZ = position.z;
    return record;
}

} // namespace

std::filesystem::path BL::filePath() {
    return System::dataFolder / "battleLog.dat";
}

// The battle is kept by pointer and must live as long as events are logged. The starting units
// must already be in `allUnitList`, for the header takes them from there.
void BL::OnBattleStart(Battle& battle) {
    battle_ = &battle;
    header = {};
    records_.clear();
    recordCount_ = 0;
    for (const UnitPtr& unit : battle.unitManager->allUnitList)
        header.units.push_back({unit->teamType, unit->packetData});
}

void BL::Append(BLData record) {
    if (!battle_ || battle_->Type() == BattleType::lobby)
        return;
    // Overwrites any time that the caller has set.
    record.time = battle_->battleStateManager->playTime;
    // With a capacity of 65536, a piece holding 65300 bytes has less than the slack left, so the
    // next record opens a new piece. A record is never split; a longer one makes its string grow.
    if (records_.empty() || records_.back().size() + kPieceSlack > records_.back().capacity())
        records_.emplace_back().reserve(kPieceBytes);
    LogWriter writer(records_.back());
    TransferRecord(writer, record);
    writer.As<uint8_t>(kRecordEndMark);
    ++recordCount_;
}

void BL::OnUseSkill(const Unit& unit, int skillIndex, const Unit* targetUnit) {
    Append(RecordOf(BLType::useSkill, unit, targetUnit, skillIndex));
}

void BL::OnBattleAction(const Unit& unit, int skillIndex, BattleActionType battleActionType, const Unit& targetUnit) {
    BLData record = RecordOf(BLType::battleActionExecute, unit, &targetUnit, skillIndex);
    record.battleActionType = battleActionType;
    Append(std::move(record));
}

void BL::OnStatusChanged(const Unit& unit, int skillIndex, const Unit* attacker, StatusType statusType,
                         float changedValue, float value) {
    // The attacker goes into `targetUnit`, and `unitIndex` is the one whose status changed.
    // Without an attacker, kNoInstanceId is stored.
    BLData record = RecordOf(BLType::statusChanged, unit, attacker, skillIndex);
    record.statusType = statusType;
    record.changedValue = changedValue;
    record.value = value;
    Append(std::move(record));
}

void BL::OnDying(const Unit& unit) {
    Append(RecordOf(BLType::dying, unit));
}

void BL::OnDead(const Unit& unit) {
    Append(RecordOf(BLType::dead, unit));
}

void BL::OnPositionChange(const Unit& unit, Vec3 position) {
    Append(PlacedRecordOf(BLType::positionChange, unit, position));
}

void BL::OnPathChange(const Unit& unit, std::vector<Vec3> path, const Unit* targetUnit) {
    BLData record = PlacedRecordOf(BLType::pathChange, unit, unit.Postion(), targetUnit);
    record.path = std::move(path);
    Append(std::move(record));
}

// Needs OnBattleStart to have come first. The header is filled in the lobby too, though Append
// drops the closing record there.
void BL::OnBattleEnd() {
    const Battle& battle = Require(battle_);
    header.result = battle.battleStateManager->battleEndState;
    header.playTime = battle.battleStateManager->playTime;
    header.unscaledPlayTime = battle.unscaledPlayTime;
    header.frameCount = battle.frameCount;
    Append({.type = BLType::battleEnd});
}

std::optional<Bytes> BL::Serialize() const {
    try {
        std::string bytes;
        LogWriter writer(bytes);
        TransferHeader(writer, header);
        writer.As<int32_t>(recordCount_);
        // The pieces are already encoded, so joining them in order gives the record section.
        for (const std::string& piece : records_)
            bytes += piece;
        return VLUtility::Compress(AsBytes(bytes));
    } catch (const std::exception&) {
        Log::Error("failed to enc BL.");
        return std::nullopt;
    }
}

void BL::SerializeBL() const {
    // Nothing is written when Serialize failed or no data folder is set.
    if (const std::optional<Bytes> bytes = Serialize(); bytes && !System::dataFolder.empty())
        WriteFile(filePath(), AsText(*bytes));
}

BL::BLFile BL::Deserialize(ByteView buff) {
    const Bytes bytes = VLUtility::DeCompress(buff);
    LogReader reader(AsText(bytes));
    BLFile file;
    TransferHeader(reader, file.header);
    const size_t headerByte = reader.Position();

    std::map<BLType, size_t> bytesByKind;
    for (int32_t left = reader.Take<int32_t>(); left > 0; --left) {
        const size_t start = reader.Position();
        BLData& record = file.dataList.emplace_back();
        TransferRecord(reader, record);
        // A wrong mark is logged, not thrown: the record stays in the list and reading goes on at
        // the next byte.
        if (reader.Take<uint8_t>() != kRecordEndMark) {
            Log::Error("wrong Data : {}", EnumName(record.type));
            Log::Error("wrong Data : {}", reader.Position());
        }
        bytesByKind[record.type] += reader.Position() - start;
    }
    Log::Info("headerByte {}", headerByte);
    for (const auto& [kind, count] : bytesByKind)
        Log::Info("{} {}", EnumName(kind), count);
    return file;
}

std::string BL::GetTimeSpanString(double sec) {
    // 3723.004 seconds become 3723004 ms, shown as 1 hour, 2 minutes and 03.004 seconds. The int
    // holds about 596 hours.
    const int ms = RoundToInt(sec * 1000);
    return fmt::format("{:02}시간 {:02}분 {:02}.{:03}초", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
}

} // namespace velmora
