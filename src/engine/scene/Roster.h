#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <utility>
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
    /// which it joined, and the list is closed up once, when it is next asked for, rather than at each leaving.
    static void Leave(T* member) {
        const auto found = std::ranges::lower_bound(orders_, Order(*member));
        const auto place = static_cast<size_t>(found - orders_.begin());
        if (found != orders_.end() && *found == Order(*member) && members_[place] == member) {
            members_[place] = nullptr;
            anyGone_ = true;
        }
    }
    static const std::vector<T*>& Members() {
        if (std::exchange(anyGone_, false))
            CloseUp();
        return members_;
    }

private:
    static uint64_t& Order(T& member) { return static_cast<Component&>(member).rosterOrder_; }

    /// Drops the places of those that left, which hold none.
    static void CloseUp() {
        size_t kept = 0;
        for (size_t i = 0; i < members_.size(); ++i)
            if (members_[i]) {
                members_[kept] = members_[i];
                orders_[kept++] = orders_[i];
            }
        members_.resize(kept);
        orders_.resize(kept);
    }

    /// Null where one has left since the list was last closed up.
    static inline std::vector<T*> members_;
    /// Of each member, rising.
    static inline std::vector<uint64_t> orders_;
    static inline bool anyGone_ = false;
    static inline uint64_t lastOrder_ = 0;
};

} // namespace engine
