#pragma once

#include "game/record/GeneratedReward.h"
#include "game/ui/ControlSet.h"

#include <span>

namespace velmora {

struct UpgradeRequirement {
    GeneratedReward cost;
    bool show = true;
    bool held = false;
};

/// The amounts on one face of an upgrade button. Its object holds an entry for each kind of resource.
class UpgradeButtonResourceGroup {
public:
    /// Hides every entry. Throws when a part of one is missing.
    explicit UpgradeButtonResourceGroup(ObjectHandle grid);

    void Refresh(std::span<const UpgradeRequirement> requirements, bool showOwnedRequired) const;

    ObjectHandle obj;

private:
    struct Entry {
        ObjectHandle object;
        Handle<Text> enough;
        Handle<Text> notEnough;
    };

    std::vector<Entry> entries_;
    Handle<Image> otherPicture_;
};

} // namespace velmora
