#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners) {
    AddQuads(state, corners);
}

void DrawList::AddQuads(const DrawState& state, std::span<const DrawVertex> corners) {
    const size_t quads = corners.size() / 4;
    if (quads == 0)
        return;
    if (batches_.empty() || batches_.back().renderer || batches_.back().state != state)
        batches_.push_back({.state = state, .firstQuad = static_cast<int>(vertices_.size() / 4)});
    batches_.back().quadCount += static_cast<int>(quads);
    vertices_.insert(vertices_.end(), corners.begin(), corners.begin() + quads * 4);
}

void DrawList::AddRenderer(const Renderer& renderer, std::optional<ScreenRect> clip, float alpha) {
    batches_.push_back({.state = {.clip = clip}, .renderer = &renderer, .alpha = alpha});
}

void DrawList::Clear() {
    batches_.clear();
    vertices_.clear();
}

} // namespace engine
