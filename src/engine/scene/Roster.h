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
        // With nobody looking, as in a battle stepped without drawing, the gaps are closed here.
        if (gaps_ * 2 > members_.size())
            CloseGaps();
        Slot(*member) = members_.size();
        members_.push_back(member);
    }
    /// A crowd's sparks leave by the hundred in a step, so one that leaves leaves a gap, which the next look
    /// at the members closes.
    static void Leave(T* member) {
        const size_t slot = Slot(*member);
        if (slot < members_.size() && members_[slot] == member) {
            members_[slot] = nullptr;
            firstGap_ = std::min(firstGap_, slot);
            ++gaps_;
        }
    }
    static const std::vector<T*>& Members() {
        if (gaps_ > 0)
            CloseGaps();
        return members_;
    }

private:
    static size_t& Slot(T& member) { return static_cast<Component&>(member).rosterSlot_; }

    /// Those before the first gap keep their places, and are not touched.
    static void CloseGaps() {
        members_.erase(std::remove(members_.begin() + static_cast<std::ptrdiff_t>(firstGap_), members_.end(), nullptr),
                       members_.end());
        for (size_t slot = firstGap_; slot < members_.size(); ++slot)
            Slot(*members_[slot]) = slot;
        gaps_ = 0;
        firstGap_ = SIZE_MAX;
    }

    static inline std::vector<T*> members_;
    static inline size_t gaps_ = 0;
    static inline size_t firstGap_ = SIZE_MAX;
};

} // namespace engine
