/*
 * Holds the ENGINE_COMPONENT entry of PostProcess, whose fields the header declares.
 */
#include "engine/render/PostProcess.h"

#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(PostProcess);

} // namespace engine
