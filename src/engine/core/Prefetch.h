#pragma once

#include <cstddef>
#include <span>

namespace engine {

constexpr size_t kCacheLine = 64;

/// Asks for the memory of an object before it is read. For walks over many objects that lie apart in memory,
/// each of which would otherwise wait for its own.
template <class T> void Prefetch(const T* object) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; object && offset < sizeof(T); offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
}

/// The same for objects side by side, whose first and last lines may be shared with their neighbours.
template <class T> void Prefetch(std::span<T> objects) {
    const auto* bytes = reinterpret_cast<const char*>(objects.data());
    for (size_t offset = 0; offset < objects.size_bytes(); offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
    if (!objects.empty())
        __builtin_prefetch(bytes + objects.size_bytes() - 1);
}

/// Asks for the cache line of each field, when a walk reads only a few of an object's lines.
void AskFor(const auto&... fields) {
    (__builtin_prefetch(&fields), ...);
}

} // namespace engine
