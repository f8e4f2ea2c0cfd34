#include "game/network/BytesQueue.h"

#include "game/utility/Prelude.h"

#include <utility>

namespace velmora {

int BytesQueue::Length() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(size_);
}

void BytesQueue::Enqueue(std::span<const uint8_t> bytes) {
    const std::lock_guard lock(mutex_);
    if (const size_t needed = size_ + bytes.size(); needed > storage_.size()) {
        std::ranges::rotate(storage_, storage_.begin() + std::exchange(head_, 0));
        storage_.resize((needed + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
    }
    for (const uint8_t byte : bytes)
        storage_[(head_ + size_++) % storage_.size()] = byte;
}

void BytesQueue::EnqueueBytes(std::span<const uint8_t> bytes) {
    std::array<uint8_t, kPrefixSize> prefix;
    for (size_t i = 0; i < kPrefixSize; ++i)
        prefix[i] = static_cast<uint8_t>(bytes.size() >> 8 * i);
    const std::lock_guard lock(mutex_);
    Enqueue(prefix);
    Enqueue(bytes);
}

int BytesQueue::GetReadSizeIfExistEnoughDataToRead() const {
    const std::lock_guard lock(mutex_);
    if (size_ < kPrefixSize)
        return -1;
    size_t frameSize = kPrefixSize;
    for (size_t i = 0; i < kPrefixSize; ++i)
        frameSize += size_t{PeekOne(i)} << 8 * i;
    return frameSize <= size_ ? static_cast<int>(frameSize) : -1;
}

int BytesQueue::Dequeue(std::span<uint8_t> buffer) {
    const std::lock_guard lock(mutex_);
    const size_t count = std::min(buffer.size(), size_);
    for (size_t i = 0; i < count; ++i)
        buffer[i] = PeekOne(i);
    Clear(count);
    return static_cast<int>(count);
}

void BytesQueue::Clear(size_t count) {
    const std::lock_guard lock(mutex_);
    count = std::min(count, size_);
    size_ -= count;
    head_ = size_ == 0 ? 0 : (head_ + count) % storage_.size();
}

uint8_t BytesQueue::PeekOne(size_t index) const {
    const std::lock_guard lock(mutex_);
    if (index >= size_)
        Fail("There is no byte {} in a queue of {}", index, size_);
    return storage_[(head_ + index) % storage_.size()];
}

} // namespace velmora
