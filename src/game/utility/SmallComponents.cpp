#include "game/utility/SmallComponents.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(DestroyOnPlay);
ENGINE_COMPONENT(HideOnBuild);
ENGINE_COMPONENT(HideMeshOnGame);
ENGINE_COMPONENT(LogOnDestroy);
ENGINE_COMPONENT(EnvLightInfo);

void HideMeshOnGame::OnFirstFrame() {
    Object()->GetComponent<MeshRenderer>()->SetEnabled(false);
}

} // namespace velmora
