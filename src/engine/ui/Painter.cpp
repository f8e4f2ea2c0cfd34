/*
 * Turns one entry of the draw order into quads or renderer records in a draw list. Paint drops
 * invisible entries, then builds a Painter with the object's world axes and inherited fade and
 * clip, and lets the graphic call back into it. What Use and Cut set holds for the later shapes of
 * that graphic. An entry without a graphic adds its running renderers instead.
 */
#include "engine/ui/Painter.h"

#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Painter::Paint(DrawList& list, const DrawOrder::Entry& entry) {
    if (entry.inherited.alpha <= 0 || entry.inherited.clip.IsEmpty())
        return;
    Painter painter(list, entry);
    if (entry.graphic) {
        if (entry.graphic->color.a > 0)
            entry.graphic->Paint(painter, entry.area);
        return;
    }
    for (const auto& component : entry.object->Components())
        if (const auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->IsRunning())
            list.AddRenderer(*renderer, painter.state_.clip, painter.alpha_);
}

Painter::Painter(DrawList& list, const DrawOrder::Entry& entry) : list_(list), alpha_(entry.inherited.alpha) {
    const DrawOrder::Inherited& inherited = entry.inherited;
    const Mat4& world = entry.object->WorldMatrix();
    // A world point p is drawn at p * zoom + shift, so the origin takes both and the axes take the
    // zoom alone. With zoom 2 and shift -10, an origin at 10 stays at 10 and a point 3 further
    // lands at 16.
    origin_ = Vec3(world[3]) * inherited.zoom + inherited.shift;
    right_ = Vec3(world[0]) * inherited.zoom;
    up_ = Vec3(world[1]) * inherited.zoom;
    // A clip equal to the whole screen leaves the state's default clip in place.
    if (inherited.clip != Area{{0, 0}, Screen::size})
        state_.clip = {inherited.clip.min, inherited.clip.max};
}

void Painter::Use(const Texture* texture, const Material* material) {
    state_.texture = texture;
    state_.material = material;
}

void Painter::Box(const Area& area, const Area& uv, Color color, float edge) {
    if (area.IsEmpty())
        return;
    const Color32 ink = color.WithAlpha(color.a * alpha_);
    list_.AddQuad(state_, {{{ToWorld(area.min), uv.min, ink, edge},
                            {ToWorld({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, ink, edge},
                            {ToWorld(area.max), uv.max, ink, edge},
                            {ToWorld({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, ink, edge}}});
}

void Painter::Wedge(const Area& area, const Area& uv, Color color, Vec2 from, Vec2 to) {
    const auto vertex = [&](Vec2 fraction) {
        return DrawVertex{ToWorld(area.At(fraction)), uv.At(fraction), color.WithAlpha(color.a * alpha_)};
    };
    // AddQuad takes four corners; repeating the last one turns the quad into a triangle.
    list_.AddQuad(state_, {vertex(Vec2(0.5f)), vertex(from), vertex(to), vertex(to)});
}

} // namespace engine
