#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Makes a manager the only one of its kind. A second one throws, and removes itself if it is a component.
template <class Manager> void ClaimInstance(Manager& manager) {
    if (Manager::Instance) {
        if constexpr (std::derived_from<Manager, Component>) {
            manager.SetEnabled(false);
            Destroy(Handle<Component>(&manager));
        }
        Fail("Manager is duplicated!");
    }
    Manager::Instance = &manager;
}

} // namespace velmora
