#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <typeinfo>

namespace engine {

class Handled;

namespace detail {

struct HandleSlot {
    Handled* target = nullptr;
    uint32_t generation = 0;
};

/// Slot 0 stays empty for ever: it is what an unset handle names.
extern HandleSlot* handleSlots;

[[noreturn]] void ThrowStaleHandle(const std::type_info& handleType, bool wasSet);
[[noreturn]] void ThrowMissing(const std::source_location& where);

} // namespace detail

/// The base of everything that a Handle can name. Made and destroyed on the main thread only.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

protected:
    /// Makes every handle test false now, while the memory stays good for callers still on the stack.
    void RetireHandles();

private:
    template <class T> friend class Handle;

    uint32_t slot_;
    uint32_t generation_;
};

/// A checked reference that does not own: it tests false once its target is gone, and throws when
/// it is used then. It keeps its identity after that, so it can still be found in a list or a map.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (const Handled* handled = target) {
            slot_ = handled->slot_;
            generation_ = handled->generation_;
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : slot_(other.slot_), generation_(other.generation_) {}

    explicit operator bool() const { return Target() != nullptr; }
    /// True when the handle was given a target, even one that has gone since.
    bool WasSet() const { return slot_ != 0; }

    /// Asks for the memory that Get() reads first, for a walk that comes to it soon.
    void PrefetchSlot() const { __builtin_prefetch(&detail::handleSlots[slot_]); }

    /// The target or null. Never keep the pointer across a frame.
    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) [[likely]]
            return target;
        detail::ThrowStaleHandle(typeid(Handle), WasSet());
    }

    /// The same target as a derived type; unset when it is not one.
    template <class U> Handle<U> As() const { return dynamic_cast<U*>(Get()); }

    uint64_t Id() const { return uint64_t{generation_} << 32 | slot_; }
    template <class U> bool operator==(const Handle<U>& other) const { return Id() == other.Id(); }
    bool operator==(const T* target) const { return Get() == target; }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator<(const Handle& other) const { return Id() < other.Id(); }

private:
    template <class U> friend class Handle;

    Handled* Target() const {
        const detail::HandleSlot& slot = detail::handleSlots[slot_];
        return slot.generation == generation_ ? slot.target : nullptr;
    }

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// Dereferences a pointer or an optional that must be there; throws, naming the caller, when it is not.
template <class Pointer>
auto& Require(Pointer&& pointer, const std::source_location& where = std::source_location::current()) {
    if (!pointer) [[unlikely]]
        detail::ThrowMissing(where);
    return *pointer;
}

/// The name of a type as it is written in code, without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace engine

template <class T> struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& handle) const noexcept { return handle.Id(); }
};
