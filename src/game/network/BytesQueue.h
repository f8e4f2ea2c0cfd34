#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace velmora {

/// A growing ring buffer that gathers a stream's bytes until a whole length-prefixed frame is there. Any thread may
/// use it.
class BytesQueue {
public:
    int Length() const;
    void Enqueue(std::span<const uint8_t> bytes);
    /// Adds one frame: a 4-byte little-endian length, then the bytes.
    void EnqueueBytes(std::span<const uint8_t> bytes);
    /// The size of the first frame with its prefix; -1 while part of it is missing.
    int GetReadSizeIfExistEnoughDataToRead() const;
    /// Returns how many bytes it moved into the buffer.
    int Dequeue(std::span<uint8_t> buffer);
    /// Drops that many bytes from the front; all of them by default.
    void Clear(size_t count = SIZE_MAX);
    uint8_t PeekOne(size_t index) const;

private:
    static constexpr size_t kPrefixSize = 4;
    static constexpr size_t kGrowthStep = 2048;

    mutable std::recursive_mutex mutex_;
    std::vector<uint8_t> storage_;
    size_t head_ = 0;
    size_t size_ = 0;
};

} // namespace velmora
