#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Names one listener of one Event; the default value names none.
enum class ListenerId : uint64_t {};

using Action = std::function<void()>;

/// Listeners called in the order they were added. A dispatch walks a snapshot, so a listener may add
/// or remove listeners, or destroy the event's owner.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        entries_.push_back({ListenerId{++lastId_}, std::move(listener)});
        return entries_.back().id;
    }
    void Remove(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        for (const Entry& entry : std::vector(entries_))
            entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
};

} // namespace engine
