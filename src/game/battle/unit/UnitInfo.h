#pragma once

#include "engine/render/Material.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// Lets a model's template list materials that belong with it.
class UnitInfo : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    ENGINE_FIELDS(materials);
};

} // namespace velmora
