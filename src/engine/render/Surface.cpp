/*
 * Cuts a shape into triangles, with as many sides and steps as its size on the screen calls for.
 * Cut picks a builder by shape: round shapes turn a profile about y, and the others lay out their
 * own grids. Each builder adds its points row by row with their normals set, and then JoinGrid
 * takes them from the end of the list. AddTriangle reads the normals to decide which way a
 * triangle faces. Facet comes last, because it breaks up the shared points that the grid relies
 * on.
 */
#include "engine/render/Surface.h"

#include <algorithm>

namespace engine {
namespace {

/// A profile that turns more sharply than the angle with this cosine gets a hard edge.
constexpr float kCreaseCosine = 0.6f;

/// A point of the line that is turned about y: x is the radius.
struct ProfilePoint {
    Vec2 position;
    // Two points in a row may share a position and differ in this, which makes a hard edge.
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

/// Even, so that shapes stay symmetric. The small shapes of a crowd may stray further from their circles.
int SidesFor(float radiusInPixels) {
    // A chord of an n-sided circle strays from it by about r * pi² / (2 * n²), which is solved
    // here for n. A radius of 60 pixels may stray 0.2, so sqrt(150) * pi / 2 rounds to 19 and
    // gives 38 sides; a radius of 15 may stray 0.6 and gets 12.
    const float allowedError = Lerp(0.6f, 0.2f, InverseLerp(15, 60, radiusInPixels));
    return 2 * Clamp(RoundToInt(kPi / 2 * std::sqrt(radiusInPixels / (2 * allowedError))), 2, 28);
}

Vec2 OnCircle(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// The right-hand side of the way from one point to the other. It is outward only for a profile
// that rises with its solid towards the axis, or an outline that runs anticlockwise.
Vec2 OutwardOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

/// The part's points, with more on a curve between them if it is smooth.
std::vector<Vec4> LineOf(const MeshPart& part, float pixels, bool closed) {
    if (!part.smooth)
        return part.points;
    const int count = static_cast<int>(part.points.size());
    // A closed line wraps around. An open one repeats its end points, so the curve leaves an end
    // with half the step to its neighbour.
    const auto at = [&](int i) { return part.points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Vec4> line;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec4 from = at(i), to = at(i + 1), leaving = (to - at(i - 1)) / 2.f, arriving = (at(i + 2) - from) / 2.f;
        // Points 32 pixels apart get sqrt(16) = 4 steps.
        const int steps = Clamp(RoundToInt(std::sqrt(Length(Vec3(to - from)) * pixels / 2)), 1, 8);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A cubic Hermite curve: it passes through both points, with half the way between each
            // point's neighbours as its direction there. All four components are blended, so a
            // tube's radius in w curves too and may dip below zero, which CutTube clamps.
            line.push_back(Lerp(from, to, SmoothStep(t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    // Each stretch leaves out its end, which the next one starts with; the last stretch of an open
    // line has no next.
    if (!closed)
        line.push_back(part.points.back());
    return line;
}

Profile ProfileThrough(const std::vector<Vec4>& line, bool smooth = false) {
    Profile profile;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 normal = OutwardOf(line[i], line[i + 1]);
        if (normal == Vec2())
            continue;
        // The last point still has the plain normal of the segment before. On a gentle turn it is
        // shared and its normal blended; on a sharp one the position is added again with the new
        // normal. The rows at such a crease coincide, and AddTriangle drops the triangles between
        // them. A cylinder's base and wall have normals with a dot product of 0, below 0.6, so
        // their edge is hard.
        if (!profile.empty() && (smooth || glm::dot(profile.back().normal, normal) > kCreaseCosine))
            profile.back().normal = Normalized(profile.back().normal + normal);
        else
            profile.push_back({line[i], normal});
        profile.push_back({line[i + 1], normal});
    }
    return profile;
}

void AddArc(Profile& profile, Vec2 centre, Vec2 radius, Vec2 degrees, int sides) {
    // The 0.01 keeps a rounding error from adding a step: 12 sides over 90 degrees give 2.99, so 3
    // steps.
    const int steps = std::max(CeilToInt(sides * (degrees.y - degrees.x) / 360 - 0.01), 1);
    for (int i = 0; i <= steps; ++i) {
        const Vec2 direction = OnCircle(Lerp(degrees.x, degrees.y, static_cast<float>(i) / steps));
        // On an ellipse the normal is not the direction from the centre, so the radii are swapped
        // to weigh it.
        profile.push_back({centre + direction * radius, Normalized(direction * Vec2(radius.y, radius.x))});
    }
}

Profile ProfileOf(const MeshPart& part, Vec3 pixels, bool willBend) {
    const auto sides = [&](float radius) { return part.facets > 0 ? part.facets : SidesFor(radius); };
    Profile profile;
    switch (part.shape) {
    case Shape::Sphere: AddArc(profile, {}, Vec2(0.5f), part.band, sides(Largest(pixels) / 2)); break;
    case Shape::Capsule: {
        // The cap's height as a share of the whole, so that it looks round at the final size: 40
        // by 100 pixels give 0.2. The limit of 0.5 stops the caps from overlapping. The wall
        // between them comes from joining the two arcs' rows.
        const float cap = std::min(0.5f, 0.5f * pixels.x / pixels.y);
        AddArc(profile, {0, cap - 0.5f}, {0.5f, cap}, {-90, 0}, sides(pixels.x / 2));
        AddArc(profile, {0, 0.5f - cap}, {0.5f, cap}, {0, 90}, sides(pixels.x / 2));
        break;
    }
    case Shape::Torus: {
        // The radius of the ring's tube. A hole of 0.5 gives 0.125, so the tube reaches from 0.25
        // to the rim at 0.5.
        const float thickness = (1 - part.hole) / 4;
        AddArc(profile, {0.5f - thickness, 0}, {thickness, 0.5f}, {-180, 180},
               sides(std::max(pixels.x * thickness, pixels.y / 2)));
        break;
    }
    case Shape::Disc:
        // The rows run from the rim inwards. A disc that stays flat needs just two; one that bends
        // needs points between them to bend at.
        for (int rings = willBend ? SidesFor(Largest(pixels) / 2) / 3 : 1, i = 0; i <= rings; ++i)
            profile.push_back({{Lerp(1.f, part.hole, static_cast<float>(i) / rings) / 2, 0}, {0, 1}});
        break;
    case Shape::Cylinder:
        // From the middle of the base, out, up the wall and back to the axis. When `top` is 0 the
        // last segment has no length and is skipped, which leaves a cone.
        return ProfileThrough({{0, -0.5f, 0, 0}, {0.5f, -0.5f, 0, 0}, {part.top / 2, 0.5f, 0, 0}, {0, 0.5f, 0, 0}});
    default: return ProfileThrough(LineOf(part, Largest(pixels), false), part.smooth);
    }
    return profile;
}

Surface Turn(const MeshPart& part, Vec3 pixels, bool willBend) {
    const Profile profile = ProfileOf(part, pixels, willBend);
    float widest = 0, bottom = 1e9f, top = -1e9f;
    for (const ProfilePoint& point : profile) {
        widest = std::max(widest, point.position.x);
        bottom = std::min(bottom, point.position.y);
        top = std::max(top, point.position.y);
    }
    const int whole = part.facets > 0 ? part.facets : SidesFor(widest * std::max(pixels.x, pixels.z));
    // A part of a turn gets its share of the sides: 12 for the whole make 3 over 90 degrees.
    const int sides = std::max(CeilToInt(whole * part.arc / 360.0), 1);

    Surface surface;
    for (const auto& [position, normal] : profile) {
        const float height = InverseLerp(bottom, top, position.y);
        // One column more than there are sides. In a full turn the last lies on the first, but its
        // uv ends at 1 where the first starts at 0.
        for (int i = 0; i <= sides; ++i) {
            const float along = static_cast<float>(i) / sides;
            // The arc is centred on +z, so a partial one opens evenly on both sides of -z.
            const Vec2 turn = OnCircle((along - 0.5f) * part.arc);
            Surface::Point point{{position.x * turn.y, position.y, position.x * turn.x},
                                 {normal.x * turn.y, normal.y, normal.x * turn.x},
                                 {along, height},
                                 height};
            // All points of a disc have one height, so its uv is laid on from above and its fade
            // runs from the hole to the rim.
            if (part.shape == Shape::Disc) {
                point.uv = Vec2(point.position.x, point.position.z) + 0.5f;
                point.fade = InverseLerp(part.hole, 1, position.x * 2);
            }
            surface.points.push_back(point);
        }
    }
    surface.JoinGrid(static_cast<int>(profile.size()), sides + 1);
    return surface;
}

Surface CutQuad() {
    Surface surface;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        surface.points.push_back({{uv.x - 0.5f, 0, uv.y - 0.5f}, kUp, uv, uv.y});
    surface.JoinGrid(2, 2);
    return surface;
}

/// Where the grid lines of a box's face lie along one axis: close together where the edges curve.
std::vector<float> BoxStops(float radius, int steps) {
    std::vector<float> stops;
    for (int i = 0; i <= steps; ++i)
        stops.push_back(-0.5f + (steps > 0 ? radius * i / steps : 0));
    // The mirrored half makes 2 * steps + 2 stops, the count that CutBox joins. A radius of 0.2 in
    // 2 steps gives -0.5, -0.4, -0.3, 0.3, 0.4 and 0.5.
    for (int i = steps; i >= 0; --i)
        stops.push_back(-stops[i]);
    return stops;
}

Surface CutBox(const MeshPart& part, Vec3 pixels) {
    // The rounding is in units of the final size, so it is divided by that size to come out equal
    // along each axis once the box is scaled. The floor avoids a division by zero for a flat box.
    const Vec3 radius = glm::min(part.round / glm::max(glm::abs(part.size), 1e-6f), 0.5f);
    // A face holds half of each rounded edge's quarter turn, so an eighth of a circle's sides.
    // Without rounding this is 4 / 8 + 0 = 0, a plain box.
    const int steps = SidesFor(Largest(radius * pixels)) / 8 + (Largest(radius * pixels) > 3);
    Surface surface;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2, across = axis == 0 ? 2 : 0, along = axis == 1 ? 2 : 1;
        Vec3 outward;
        outward[axis] = face % 2 ? 1 : -1;
        for (const float v : BoxStops(radius[along], steps))
            for (const float u : BoxStops(radius[across], steps)) {
                Vec3 position = outward / 2.f, normal = outward;
                position[across] = u;
                position[along] = v;
                if (steps > 0) {
                    // The nearest point of the inner box that the rounding leaves. The offset from
                    // it is scaled to a unit sphere, normalized and scaled back, so edges and
                    // corners lie on an ellipsoid while the middle of a face stays put. Skipping
                    // this at 0 steps also avoids dividing by a radius of 0.
                    const Vec3 core = glm::clamp(position, radius - 0.5f, 0.5f - radius);
                    const Vec3 direction = glm::normalize((position - core) / radius);
                    position = core + direction * radius;
                    normal = glm::normalize(direction / radius);
                }
                surface.points.push_back({position, normal, {u + 0.5f, v + 0.5f}, position.y + 0.5f});
            }
        // Joined face by face, since JoinGrid takes only the points added last.
        surface.JoinGrid(2 * steps + 2, 2 * steps + 2);
    }
    return surface;
}

Surface CutPrism(const MeshPart& part, Vec3 pixels, bool willBend) {
    std::vector<Vec4> line = LineOf(part, std::max(pixels.x, pixels.y), true);
    const int count = static_cast<int>(line.size());
    float area = 0;
    for (int i = 0; i < count; ++i)
        area += line[i].x * line[(i + 1) % count].y - line[i].y * line[(i + 1) % count].x;
    // The sum is twice the signed area, negative for a clockwise outline. OutwardOf needs it
    // anticlockwise.
    if (area < 0)
        std::ranges::reverse(line);
    const auto [bottom, top] = std::ranges::minmax(line, {}, [](Vec4 point) { return point.y; });

    // Rings from the middle of the front, over the rim, to the middle of the back.
    struct Ring {
        float reach, z, outward, forward;
    };
    const float rim = (1 - part.round) / 2;
    const float halfway = Lerp(rim, 0.5f, part.smooth ? 0.85f : 0.5f);
    // A ring is the outline scaled by `reach` towards the origin. The last two share the rim but
    // not the normal, which separates the face from the side wall.
    std::vector<Ring> rings{{0, 0.5f, 0, 1}, {1, rim, part.round, 1.01f - part.round}, {1, rim, 1, 0}};
    // A ring inside the face lets it bulge or bend, where otherwise it would run straight from the
    // middle to the rim.
    if (willBend || (part.smooth && part.round > 0))
        rings.insert(rings.begin() + 1, {0.55f, halfway, part.round / 2, 1});
    // Mirrors the front in reverse order, so the rings go on from the rim to the middle of the
    // back.
    for (size_t i = rings.size(); i-- > 0;)
        rings.push_back({rings[i].reach, -rings[i].z, rings[i].outward, -rings[i].forward});

    Surface surface;
    for (const Ring& ring : rings)
        for (int i = 0; i <= count; ++i) {
            const Vec2 position = Vec2(line[i % count]) * ring.reach;
            // Taken across both neighbours, so a corner's normal lies between those of its two
            // edges.
            const Vec2 outward = OutwardOf(line[(i + count - 1) % count], line[(i + 1) % count]);
            surface.points.push_back({{position, ring.z},
                                      Normalized(Vec3(outward * ring.outward, ring.forward)),
                                      position + 0.5f,
                                      InverseLerp(bottom.y, top.y, position.y)});
        }
    surface.JoinGrid(static_cast<int>(rings.size()), count + 1);
    // The blended normals have by now served to turn the triangles outwards, and flat ones replace
    // them.
    if (!part.smooth)
        surface.Facet();
    return surface;
}

Surface CutTube(const MeshPart& part, Vec3 pixels) {
    const std::vector<Vec4> line = LineOf(part, Largest(pixels), false);
    const float widest = std::ranges::max(line, {}, [](Vec4 point) { return point.w; }).w;
    const int sides = part.facets > 0 ? part.facets : SidesFor(widest * Largest(pixels));
    const int last = static_cast<int>(line.size()) - 1;

    Surface surface;
    Quat frame = kNoRotation;
    int rows = 0;
    for (int i = 0; i <= last; ++i) {
        const Vec3 heading = Normalized(Vec3(line[std::min(i + 1, last)] - line[std::max(i - 1, 0)]));
        // Each frame is the last one turned the shortest way to the new heading. Looking along
        // each heading afresh could twist the tube between two points.
        frame = i == 0 ? LookRotation(heading) : Quat(frame * kForward, heading) * frame;
        // Each end is closed by half a sphere.
        const int cap = sides / 4;
        // With 12 sides the first point gets rings tilted by -90, -60, -30 and 0 degrees, the
        // first of them shrunk to the pole.
        for (int ring = i == 0 ? -cap : 0; ring <= (i == last ? cap : 0); ++ring, ++rows) {
            // With fewer than 4 sides `cap` is 0, and the check avoids dividing by it.
            const Vec2 tilt = OnCircle(ring == 0 ? 0 : 90.f * ring / cap);
            const float along = static_cast<float>(i) / last;
            for (int side = 0; side <= sides; ++side) {
                const float across = static_cast<float>(side) / sides;
                const Vec3 normal = frame * Vec3(OnCircle(360 * across) * tilt.x, tilt.y);
                surface.points.push_back(
                    {Vec3(line[i]) + normal * std::max(line[i].w, 0.f), normal, {across, along}, along});
            }
        }
    }
    surface.JoinGrid(rows, sides + 1);
    return surface;
}

// Not normalized: its length is twice the triangle's area.
Vec3 FaceOf(const Surface& surface, int a, int b, int c) {
    const Vec3 corner = surface.points[a].position;
    return glm::cross(surface.points[b].position - corner, surface.points[c].position - corner);
}

} // namespace

Surface Surface::Cut(const MeshPart& part, Vec3 pixels, bool willBend) {
    Surface surface;
    switch (part.shape) {
    case Shape::Group: break;
    case Shape::Quad: surface = CutQuad(); break;
    case Shape::Box: surface = CutBox(part, pixels); break;
    case Shape::Prism: surface = CutPrism(part, pixels, willBend); break;
    case Shape::Tube: surface = CutTube(part, pixels); break;
    default: surface = Turn(part, pixels, willBend);
    }
    // A facet count above 0 also asks for flat shading, whichever builder ran.
    if (part.facets > 0)
        surface.Facet();
    return surface;
}

void Surface::AddTriangle(int a, int b, int c) {
    const auto touch = [&](int i, int j) { return SqrLength(points[i].position - points[j].position) < 1e-11f; };
    // Corners coincide at poles, at creases and where rounding leaves a face no middle.
    if (touch(a, b) || touch(b, c) || touch(c, a))
        return;
    // Builders may therefore lay out rows in either direction, as long as their normals point
    // outwards.
    if (glm::dot(FaceOf(*this, a, b, c), points[a].normal + points[b].normal + points[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Surface::JoinGrid(int rows, int columns) {
    const int first = static_cast<int>(points.size()) - rows * columns;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns);
            AddTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
}

void Surface::Facet() {
    std::vector<Point> own;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 face = FaceOf(*this, indices[i], indices[i + 1], indices[i + 2]);
        // The indices are rewritten in place to count up from 0, while uv and fade are carried
        // over.
        for (int& index : std::span(indices).subspan(i, 3)) {
            own.push_back(points[index]);
            own.back().normal = face / std::max(Length(face), 1e-20f);
            index = static_cast<int>(own.size()) - 1;
        }
    }
    points = std::move(own);
}

} // namespace engine
