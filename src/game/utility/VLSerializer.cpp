/*
 * Moves bytes between the buffer and a single position that both writes and reads advance; lengths
 * are checked before memory is set aside for them.
 */
#include "game/utility/VLSerializer.h"

#include "game/utility/StringExtensions.h"

#include <algorithm>

namespace velmora {

void VLSerializer::WriteSVector3(sVector3 value) {
    for (const float component : {value.x, value.y, value.z})
        WriteFloat(component);
}

void VLSerializer::WriteBytes(ByteView bytes) {
    WriteInt32(static_cast<int32_t>(bytes.size()));
    WriteBytesWithoutSize(bytes);
}

void VLSerializer::WriteBytesWithoutSize(ByteView bytes) {
    // Only a write past the end grows the buffer: 4 bytes at position 2 of 10 overwrite in place
    // and leave the size at 10.
    buffer_.resize(std::max(buffer_.size(), position_ + bytes.size()));
    std::ranges::copy(bytes, buffer_.begin() + position_);
    position_ += bytes.size();
}

std::string VLSerializer::ReadString() {
    return StringExtensions::ToValidUtf8(AsText(ReadBytes()));
}

Bytes VLSerializer::ReadBytes() {
    Bytes bytes(ReadLength());
    ReadAvailable(bytes);
    return bytes;
}

void VLSerializer::ReadAvailable(std::span<uint8_t> into) {
    // The position never passes the size, so this cannot wrap. Bytes beyond the count keep the
    // caller's zeros.
    const size_t count = std::min(into.size(), buffer_.size() - position_);
    std::copy_n(buffer_.begin() + position_, count, into.begin());
    position_ += count;
}

size_t VLSerializer::ReadLength() {
    const int32_t length = ReadInt32();
    if (length < 0 || length > allowMaxReadByteLength)
        Fail("Too long string length : {} / {}", length, allowMaxReadByteLength);
    return length;
}

} // namespace velmora
