#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

namespace engine {
namespace {

bool IsPlain(const DrawState& state) {
    return !state.DrawnTexture();
}

/// Whether one batch can draw both: the same but for a texture that only one of them has.
bool CanShare(const DrawState& a, const DrawState& b) {
    DrawState withTexture = a;
    withTexture.texture = b.texture;
    return withTexture == b && IsPlain(a) != IsPlain(b);
}

void MarkPlain(std::span<DrawVertex> vertices) {
    for (DrawVertex& vertex : vertices)
        vertex.edge = DrawVertex::kPlain;
}

} // namespace

const Texture* DrawState::DrawnTexture() const {
    return texture ? texture : material ? material->texture.get() : nullptr;
}

void DrawList::AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners) {
    AddQuads(state, corners);
}

void DrawList::AddQuads(const DrawState& state, std::span<const DrawVertex> corners) {
    const size_t quads = corners.size() / 4;
    if (quads == 0)
        return;
    const size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), corners.begin(), corners.begin() + quads * 4);
    Batch* last = batches_.empty() || batches_.back().renderer ? nullptr : &batches_.back();
    if (last && CanShare(last->state, state)) {
        // The plain side is marked, and the batch draws with the other's texture.
        if (IsPlain(state)) {
            MarkPlain(std::span(vertices_).subspan(first));
        } else {
            MarkPlain(std::span(vertices_).subspan(last->firstQuad * size_t{4}, last->quadCount * size_t{4}));
            last->state.texture = state.texture;
        }
    } else if (!last || last->state != state) {
        batches_.push_back({.state = state, .firstQuad = static_cast<int>(first / 4)});
    }
    batches_.back().quadCount += static_cast<int>(quads);
}

void DrawList::AddRenderer(const Renderer& renderer, std::optional<ScreenRect> clip, float alpha) {
    batches_.push_back({.state = {.clip = clip}, .renderer = &renderer, .alpha = alpha});
}

void DrawList::Clear() {
    batches_.clear();
    vertices_.clear();
}

} // namespace engine
