#pragma once

#include <cstddef>
#include <memory>

namespace velmora {

void* MapShared(size_t bytes);
void UnmapShared(void* memory, size_t bytes);

/// A value that a game's process and the one that started it both see, even after a kill.
template <class T> class Shared {
public:
    Shared() : value_(static_cast<T*>(MapShared(sizeof(T)))) { std::construct_at(value_); }
    ~Shared() { UnmapShared(value_, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T* operator->() const { return value_; }
    T& operator*() const { return *value_; }

private:
    T* value_;
};

} // namespace velmora
