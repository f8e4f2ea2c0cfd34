/*
 * Turns values into bytes and back, picking the routine for each static type at compile time;
 * lists and dictionaries send their elements through the same choice, and self-writing types are
 * handed the serializer. The stream carries no type marks, so reads must repeat the types and
 * order of the writes. One position serves both directions and no member moves it back: written
 * data is read by another serializer built from its bytes.
 */
#pragma once

#include "game/utility/Bytes.h"
#include "game/utility/OrderedMap.h"
#include "game/utility/SerializableValues.h"

#include <bit>
#include <ranges>

namespace velmora {

class VLSerializer;

/// A type that writes and reads itself.
class IVLSerializable {
public:
    virtual ~IVLSerializable() = default;

    // Must write the fields in the order in which Deserialize reads them.
    virtual void Serialize(VLSerializer& serializer) const = 0;
    virtual void Deserialize(VLSerializer& serializer) = 0;
};

/// A growable byte stream in one fixed format: little-endian scalars, and texts and byte arrays behind a 32-bit
/// length. Bytes that a read misses at the end of the data are zeros. A length or count that is negative or above
/// `allowMaxReadByteLength` throws, so damaged data cannot ask for unbounded memory.
class VLSerializer {
public:
    static constexpr int kDefaultMaxReadByteLength = 10 * 1024 * 1024;

    explicit VLSerializer(int maximum = kDefaultMaxReadByteLength) : allowMaxReadByteLength(maximum) {}
    // Copies the bytes and starts at position 0, ready to read.
    VLSerializer(ByteView bytes, int maximum) : allowMaxReadByteLength(maximum), buffer_(bytes.begin(), bytes.end()) {}

    const Bytes& ToArray() const { return buffer_; }
    size_t Position() const { return position_; }
    size_t Length() const { return buffer_.size(); }
    // As short reads give zeros, this is how a reader tells that no data is left.
    bool AtEnd() const { return position_ == buffer_.size(); }

    void WriteBool(bool value) { WriteScalar<uint8_t>(value); }
    void WriteInt16(int16_t value) { WriteScalar(value); }
    void WriteInt32(int32_t value) { WriteScalar(value); }
    void WriteInt64(int64_t value) { WriteScalar(value); }
    void WriteFloat(float value) { WriteScalar(value); }
    void WriteDouble(double value) { WriteScalar(value); }
    void WriteSVector3(sVector3 value);
    void WriteString(std::string_view text) { WriteBytes(AsBytes(text)); }
    void WriteBytes(ByteView bytes);
    // Leaves no length in the stream, so the reader must know the size by other means.
    void WriteBytesWithoutSize(ByteView bytes);

    // Only 1 is true; any other byte, or a missing one, reads as false.
    bool ReadBool() { return ReadScalar<uint8_t>() == 1; }
    int16_t ReadInt16() { return ReadScalar<int16_t>(); }
    int32_t ReadInt32() { return ReadScalar<int32_t>(); }
    int64_t ReadInt64() { return ReadScalar<int64_t>(); }
    float ReadFloat() { return ReadScalar<float>(); }
    double ReadDouble() { return ReadScalar<double>(); }
    // Braces guarantee that the three reads run left to right, matching the x, y, z order of the
    // write.
    sVector3 ReadSVector3() { return {ReadFloat(), ReadFloat(), ReadFloat()}; }
    std::string ReadString();
    Bytes ReadBytes();

    /// Any of the types above, an enumeration or an IVLSerializable. Bytes can be read this way but not written.
    template <class T> void Write(const T& value);
    template <class T> void Read(T& value);
    void WriteList(const std::ranges::sized_range auto& list);
    template <class T> void ReadList(std::vector<T>& list);
    /// All keys, then all values.
    template <class Key, class Value> void WriteDict(const OrderedMap<Key, Value>& dictionary);
    template <class Key, class Value> void ReadDict(OrderedMap<Key, Value>& dictionary);

    // Counts bytes for texts and byte arrays but elements for lists. It binds reads alone.
    int allowMaxReadByteLength;

private:
    static_assert(std::endian::native == std::endian::little, "Scalars are copied as they lie in memory.");

    // Types left out here, such as unsigned integers, end in Fail unless a later branch of Write
    // or Read takes them.
    template <class T>
    static constexpr bool kIsScalar =
        std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
        std::is_same_v<T, float> || std::is_same_v<T, double>;

    template <class T> void WriteScalar(T value) {
        // The 32-bit value 258 goes out as the bytes 2, 1, 0, 0.
        WriteBytesWithoutSize(std::bit_cast<std::array<uint8_t, sizeof(T)>>(value));
    }

    template <class T> T ReadScalar() {
        // Zeroed first, so a value cut off by the end of the data lacks only its high bytes: 5, 1
        // alone read as a 32-bit 261.
        std::array<uint8_t, sizeof(T)> bytes{};
        ReadAvailable(bytes);
        return std::bit_cast<T>(bytes);
    }

    void ReadAvailable(std::span<uint8_t> into);
    size_t ReadLength();

    Bytes buffer_;
    size_t position_ = 0;
};

// An unsupported type still compiles and fails only when a value is written, so an empty list of
// it passes. Enumerations take four bytes whatever their underlying type.
template <class T> void VLSerializer::Write(const T& value) {
    if constexpr (kIsScalar<T>)
        WriteScalar(value);
    else if constexpr (std::is_same_v<T, bool>)
        WriteBool(value);
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        WriteString(value);
    else if constexpr (std::is_same_v<T, sVector3>)
        WriteSVector3(value);
    else if constexpr (std::is_base_of_v<IVLSerializable, T>)
        value.Serialize(*this);
    else if constexpr (std::is_enum_v<T>)
        WriteInt32(ToInt(value));
    else
        Fail("Write<{}> is not supported.", std::is_same_v<T, Bytes> ? "Byte[]" : TypeName(typeid(T)));
}

// A self-reading type is reset to a fresh T first, so fields that its Deserialize does not set
// hold their defaults and not old content.
template <class T> void VLSerializer::Read(T& value) {
    if constexpr (kIsScalar<T>)
        value = ReadScalar<T>();
    else if constexpr (std::is_same_v<T, bool>)
        value = ReadBool();
    else if constexpr (std::is_same_v<T, std::string>)
        value = ReadString();
    else if constexpr (std::is_same_v<T, Bytes>)
        value = ReadBytes();
    else if constexpr (std::is_same_v<T, sVector3>)
        value = ReadSVector3();
    else if constexpr (std::is_base_of_v<IVLSerializable, T>)
        (value = T()).Deserialize(*this);
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(ReadInt32());
    else
        Fail("Type {} is not supported in Read<T>", TypeName(typeid(T)));
}

void VLSerializer::WriteList(const std::ranges::sized_range auto& list) {
    // The count precedes the elements, hence the need for a sized range.
    WriteInt32(static_cast<int32_t>(std::ranges::size(list)));
    for (const auto& element : list)
        Write(element);
}

template <class T> void VLSerializer::ReadList(std::vector<T>& list) {
    list.clear();
    // The length is read once, before the first element. A count beyond the data still yields that
    // many elements, with numbers zero and texts empty.
    for (size_t left = ReadLength(); left > 0; --left) {
        T element{};
        Read(element);
        list.push_back(std::move(element));
    }
}

template <class Key, class Value> void VLSerializer::WriteDict(const OrderedMap<Key, Value>& dictionary) {
    // The count is written twice: {a: 1, b: 2} becomes 2, a, b, 2, 1, 2.
    WriteList(std::views::keys(dictionary));
    WriteList(std::views::values(dictionary));
}

template <class Key, class Value> void VLSerializer::ReadDict(OrderedMap<Key, Value>& dictionary) {
    std::vector<Key> keys;
    std::vector<Value> values;
    ReadList(keys);
    ReadList(values);
    // Cleared only after both lists are read, so a length that throws leaves the old entries in
    // place.
    dictionary.clear();
    // Pairs are matched by index. With fewer values than keys `at` throws; surplus values are
    // ignored.
    for (size_t i = 0; i < keys.size(); ++i)
        dictionary.Add(keys[i], std::move(values.at(i)));
}

} // namespace velmora
