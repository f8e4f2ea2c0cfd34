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
    /// which it joined, and the list is closed up when it is next asked for rather than at each leaving. It is also
    /// closed up once it holds more empty places than members, so that a list nobody asks for stays bounded.
    static void Leave(T* member) {
        const auto found = std::ranges::lower_bound(orders_, Order(*member));
        const auto place = static_cast<size_t>(found - orders_.begin());
        if (found != orders_.end() && *found == Order(*member) && members_[place] == member) {
            members_[place] = nullptr;
            ++emptyPlaces_;
            if (emptyPlaces_ > members_.size() - emptyPlaces_)
                CloseUp();
        }
    }
    static const std::vector<T*>& Members() {
        if (emptyPlaces_ > 0)
            CloseUp();
        return members_;
    }
    /// The places that the list holds, members and empty ones alike: never more than twice the members.
    static size_t Places() { return members_.size(); }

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
        emptyPlaces_ = 0;
    }

    /// Null where one has left since the list was last closed up.
    static inline std::vector<T*> members_;
    /// Of each member, rising.
    static inline std::vector<uint64_t> orders_;
    static inline size_t emptyPlaces_ = 0;
    static inline uint64_t lastOrder_ = 0;
};

} // namespace engine
