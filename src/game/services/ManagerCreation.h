#pragma once

#include "engine/scene/Templates.h"
#include "game/utility/Prelude.h"

#include <future>

// The ways in which a manager comes to be. Each makes itself the only one of its kind as it does.
namespace velmora {

template <class Manager> std::unique_ptr<Manager> CreateManager() {
    return std::make_unique<Manager>();
}

/// On an object of its own, which is named after the type.
template <std::derived_from<Component> Manager> Handle<Manager> CreateManager(ObjectHandle parent) {
    return SceneObject::Create(TypeName(typeid(Manager)), parent)->AddComponent<Manager>();
}

/// From a template that carries the manager.
inline ObjectHandle CreateManager(ObjectHandle original, ObjectHandle parent) {
    const ObjectHandle manager = Instantiate(original, parent);
    manager->SetActive(true);
    return manager;
}

/// Holds a routine up until work in the background is done, without holding up the frame.
inline Wait WaitForTask(std::shared_future<void> task) {
    return Until([task] { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

} // namespace velmora
