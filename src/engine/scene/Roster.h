#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

namespace engine {

/// The running components of one kind, in the order they were enabled, for the system that serves them.
/// A component joins in OnEnable and leaves in OnDisable. Copy the list before calling out to game code.
template <class T> class Roster {
public:
    static void Join(T* member) {
        Order(*member) = ++lastOrder_;
        members_.push_back(member);
        orders_.push_back(lastOrder_);
    }
    /// A crowd's sparks leave by the hundred in a step, from among thousands, so a member is found by the order in
    /// which it joined.
    static void Leave(T* member) {
        const auto found = std::ranges::lower_bound(orders_, Order(*member));
        const auto place = found - orders_.begin();
        if (found != orders_.end() && *found == Order(*member) && members_[place] == member) {
            orders_.erase(found);
            members_.erase(members_.begin() + place);
        }
    }
    static const std::vector<T*>& Members() { return members_; }

private:
    static uint64_t& Order(T& member) { return static_cast<Component&>(member).rosterOrder_; }

    static inline std::vector<T*> members_;
    /// Of each member, rising.
    static inline std::vector<uint64_t> orders_;
    static inline uint64_t lastOrder_ = 0;
};

} // namespace engine
