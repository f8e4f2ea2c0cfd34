#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>
#include <ranges>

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

/// The box that a quad's pixels lie in, in clip space. Edges that touch count as overlapping.
struct Area {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    static Area Everywhere() {
        return {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
    }

    static Area Of(std::span<const DrawVertex> corners, const Mat4& toClip) {
        Area area;
        for (const DrawVertex& corner : corners) {
            const Vec4 clip = toClip * Vec4(corner.position, 1);
            const Vec2 point = Vec2(clip) / clip.w;
            // A corner at or behind the eye has no place on the screen.
            if (!(clip.w >= 1e-6f) || glm::any(glm::isnan(point)))
                return Everywhere();
            area.Add(point);
        }
        return area;
    }

    /// Of the box around a sphere.
    static Area Of(const BoundingSphere& sphere, const Mat4& toClip) {
        std::array<DrawVertex, 8> corners;
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i].position = sphere.centre + Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1) * sphere.radius;
        return Of(corners, toClip);
    }

    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Area& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const Area& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

/// A batch of the regrouped list as it is gathered: the runs of the first list's quads that it draws, in order.
struct Group {
    const DrawList::Batch* batch;
    std::vector<std::pair<int, int>> runs;
    Area bounds;

    /// Whether any of these quads, which lie within `within`, overlaps one of the group's.
    bool Overlaps(std::span<const Area> quads, const Area& within, std::span<const Area> areas) const {
        if (!bounds.Overlaps(within))
            return false;
        for (const auto& [first, count] : runs)
            for (const Area& mine : areas.subspan(first, count))
                if (mine.Overlaps(within) &&
                    std::ranges::any_of(quads, [&](const Area& quad) { return mine.Overlaps(quad); }))
                    return true;
        return false;
    }
};

/// The group that a batch of quads can join: the last of its state, unless an overlapping quad or renderer lies
/// between. A renderer that quads may not pass has bounds everywhere.
Group* JoinableGroup(std::vector<Group>& groups, const DrawList::Batch& batch, std::span<const Area> areas) {
    const std::span<const Area> quads = areas.subspan(batch.firstQuad, batch.quadCount);
    Area within;
    for (const Area& quad : quads)
        within.Add(quad);
    for (Group& group : groups | std::views::reverse) {
        if (group.batch->renderer) {
            if (group.bounds.Overlaps(within))
                return nullptr;
            continue;
        }
        if (group.batch->state == batch.state)
            return &group;
        if (group.Overlaps(quads, within, areas))
            return nullptr;
    }
    return nullptr;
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

void DrawList::RegroupInto(DrawList& regrouped, const Mat4& toClip, bool quadsPassRenderers) const {
    std::vector<Area> areas;
    areas.reserve(vertices_.size() / 4);
    for (size_t first = 0; first + 4 <= vertices_.size(); first += 4)
        areas.push_back(Area::Of(std::span(vertices_).subspan(first, 4), toClip));

    std::vector<Group> groups;
    for (const Batch& batch : batches_) {
        Group* group = batch.renderer ? nullptr : JoinableGroup(groups, batch, areas);
        if (!group)
            group = &groups.emplace_back(Group{.batch = &batch});
        if (batch.renderer) {
            group->bounds = quadsPassRenderers ? Area::Of(batch.renderer->Bounds(), toClip) : Area::Everywhere();
            continue;
        }
        group->runs.emplace_back(batch.firstQuad, batch.quadCount);
        for (const Area& quad : std::span(areas).subspan(batch.firstQuad, batch.quadCount))
            group->bounds.Add(quad);
    }

    regrouped.Clear();
    for (const Group& group : groups) {
        Batch& batch = regrouped.batches_.emplace_back(*group.batch);
        if (batch.renderer)
            continue;
        batch.firstQuad = static_cast<int>(regrouped.vertices_.size() / 4);
        batch.quadCount = 0;
        for (const auto& [first, count] : group.runs) {
            const auto from = vertices_.begin() + first * std::ptrdiff_t{4};
            regrouped.vertices_.insert(regrouped.vertices_.end(), from, from + count * std::ptrdiff_t{4});
            batch.quadCount += count;
        }
    }
}

} // namespace engine
