#pragma once

#include <cstddef>

namespace engine {

/// Asks for the memory of an object before it is read. For walks over many objects that lie apart in memory,
/// each of which would otherwise wait for its own.
template <class T> void Prefetch(const T* object) {
    constexpr size_t kCacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; object && offset < sizeof(T); offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
}

/// Asks for the cache line of each field, when a walk reads only a few of an object's lines.
void AskFor(const auto&... fields) {
    (__builtin_prefetch(&fields), ...);
}

} // namespace engine
