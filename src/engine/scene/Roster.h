#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The running components of one kind, in the order they were enabled, for the system that serves them.
/// A component joins in OnEnable and leaves in OnDisable. Copy the list before calling out to game code.
template <class T> class Roster {
public:
    static void Join(T* member) { members_.push_back(member); }
    /// Short-lived members (a hit's sparks) leave soon after they join, so the search starts from the end.
    static void Leave(T* member) {
        if (const auto found = std::ranges::find(members_.rbegin(), members_.rend(), member); found != members_.rend())
            members_.erase(std::next(found).base());
    }
    static const std::vector<T*>& Members() { return members_; }

private:
    static inline std::vector<T*> members_;
};

} // namespace engine
