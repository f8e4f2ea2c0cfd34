/*
 * Turns a tree of parts into triangles, once for each level of detail asked for, and keeps the
 * results. ReadJson fills the tree and lists its bones; GeometryFor and Extents then run a
 * GeometryBuilder over it on first use. The builder hands poses, colours and flags down from group
 * to part, while each shape is cut, moved, perhaps bent round an ellipsoid, and appended. ReadJson
 * does not clear what is kept, so reading has to come first.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Surface.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace engine {
namespace {

/// The level of detail at which one unit covers one pixel. Each level doubles that.
constexpr int kPixelLevel = 8;
/// Shapes that would be smaller than this many pixels are left out.
constexpr float kSmallestShape = 1.2f;

void CollectBones(const MeshPart& part, std::vector<std::string>& names) {
    // Each name is taken once, at its first mention, parents before children. That order is the
    // bone numbering which AddCopies and Extents use.
    if (!part.bone.empty() && std::ranges::count(names, part.bone) == 0)
        names.push_back(part.bone);
    for (const MeshPart& child : part.parts)
        CollectBones(child, names);
}

/// Walks a tree of parts and gathers their triangles.
class GeometryBuilder {
public:
    /// Without a scale, every shape is kept and is cut at one modest size.
    GeometryBuilder(const std::vector<std::string>& bones, std::optional<float> pixelsPerUnit)
        : bones_(bones), pixelsPerUnit_(pixelsPerUnit) {}

    Geometry Build(const MeshPart& root) && {
        AddCopies(root, {});
        geometry_.outlinedIndices = static_cast<int>(geometry_.indices.size());
        geometry_.indices.insert(geometry_.indices.end(), plainIndices_.begin(), plainIndices_.end());
        return std::move(geometry_);
    }

private:
    /// What a part takes over from the groups around it.
    struct Context {
        /// To the space of the bone, or below a `wrap` to that group's.
        Mat4 pose{1};
        /// From the wrapping group to the bone.
        Mat4 wrapPose{1};
        std::optional<Vec3> wrap;
        Color color;
        int bone = 0;
        bool glow = false;
        bool outline = true;
    };

    void AddCopies(const MeshPart& part, Context context) {
        if (!part.bone.empty()) {
            // Number 0 means no bone, so the first name gets 1. The pose starts afresh because a
            // bone's parts lie in that bone's own space.
            context.bone = static_cast<int>(std::ranges::find(bones_, part.bone) - bones_.begin()) + 1;
            context.pose = Mat4(1);
        }
        context.color = part.color.value_or(context.color);
        context.glow |= part.glow;
        context.outline &= part.outline;
        const Mat4 outer = context.pose;
        for (int turn = 0; turn < part.around; ++turn)
            for (int side = 0; side <= part.mirror; ++side) {
                // Read from the right: the part's own pose, then the mirroring, then the turn.
                // With `around` 4 and `mirror` set this makes eight copies, two each at 0, 90, 180
                // and 270 degrees.
                context.pose = outer *
                               PoseMatrix(kZero, Euler(0, 360.f * turn / part.around, 0), {1 - 2 * side, 1, 1}) *
                               PoseMatrix(part.at, part.rot, part.size);
                AddPart(part, context);
            }
    }

    void AddPart(const MeshPart& part, Context context) {
        AddShape(part, context);
        if (part.wrap) {
            context.wrap = part.wrap;
            // From here children are placed in the wrap's flat space, and the pose so far waits in
            // wrapPose until they are bent. The group's own shape was added before, so this wrap
            // does not bend it.
            context.wrapPose = std::exchange(context.pose, Mat4(1));
        }
        for (const MeshPart& child : part.parts)
            AddCopies(child, context);
    }

    void AddShape(const MeshPart& part, const Context& context) {
        const glm::mat3 axes(context.wrapPose * context.pose);
        const Vec3 scale(Length(axes[0]), Length(axes[1]), Length(axes[2]));
        const Vec3 pixels = pixelsPerUnit_ ? scale * *pixelsPerUnit_ : Vec3(32);
        const float determinant = glm::determinant(axes);
        // A shape squashed flat has no inverse, which Move needs for its normals.
        if (determinant == 0)
            return;
        Surface surface = Surface::Cut(part, pixels, context.wrap.has_value());
        const bool isFlat = part.shape == Shape::Disc || part.shape == Shape::Quad;
        Move(surface, context.pose);
        if (context.wrap) {
            Bend(surface, *context.wrap / 2.f, isFlat || part.shape == Shape::Prism);
            Move(surface, context.wrapPose);
        }
        if (IsTooSmall(surface))
            return;

        const bool outlined = context.outline && !isFlat && !context.wrap;
        std::vector<uint32_t>& indices = outlined ? geometry_.indices : plainIndices_;
        // Mirroring turns triangles inside out. Reversing the whole list turns each one back, as
        // it also reverses the three corners within each.
        if (determinant < 0)
            std::ranges::reverse(surface.indices);
        // This has to come before AddVertices: the number of vertices so far is the offset of this
        // surface's first point.
        for (const int index : surface.indices)
            indices.push_back(static_cast<uint32_t>(geometry_.vertices.size() + index));
        AddVertices(surface, part, context);
    }

    void AddVertices(const Surface& surface, const MeshPart& part, const Context& context) {
        // Points in one place swell the same way, or the outline would tear at hard edges.
        const auto placeOf = [](Vec3 p) {
            // Rounding to 1/4000 of a unit lets points match despite small float errors: 0.5 and
            // 0.50005 both become 2000.
            return std::array{RoundToInt(p.x * 4e3), RoundToInt(p.y * 4e3), RoundToInt(p.z * 4e3)};
        };
        std::map<std::array<int, 3>, Vec3> swells;
        for (const Surface::Point& point : surface.points)
            swells[placeOf(point.position)] += point.normal;
        for (const Surface::Point& point : surface.points)
            geometry_.vertices.push_back({point.position, context.glow ? kZero : point.normal,
                                          Normalized(swells[placeOf(point.position)]), point.uv,
                                          Lerp(context.color, part.fade.value_or(context.color), point.fade),
                                          static_cast<float>(context.bone)});
    }

    bool IsTooSmall(const Surface& surface) const {
        Extent extent;
        for (const Surface::Point& point : surface.points)
            extent.Add(point.position);
        return extent.Empty() ||
               (pixelsPerUnit_ && Distance(extent.min, extent.max) * *pixelsPerUnit_ < kSmallestShape);
    }

    static void Move(Surface& surface, const Mat4& pose) {
        // The inverse transpose keeps normals perpendicular to unevenly scaled surfaces: doubling
        // x turns the direction (1, 1, 0) into (0.5, 1, 0) before normalizing.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(pose)));
        for (Surface::Point& point : surface.points) {
            point.position = pose * Vec4(point.position, 1);
            point.normal = Normalized(forNormals * point.normal);
        }
    }

    /// Paint takes the shading of what it lies on.
    static void Bend(Surface& surface, Vec3 radii, bool isPaint) {
        for (Surface::Point& point : surface.points) {
            const Vec2 wanted = Vec2(point.position) / Vec2(radii);
            // Points beyond the ellipsoid's edge are pulled to its rim. With radii of 1, the point
            // (0.6, 0, 0.1) gets the base (0.6, 0, 0.8) and, as the normal is the same there, ends
            // at (0.66, 0, 0.88).
            const Vec2 flat = ClampLength(wanted, 1.f);
            const Vec3 base = Vec3(flat, std::sqrt(std::max(1 - SqrLength(flat), 0.f))) * radii;
            const Vec3 normal = Normalized(base / (radii * radii));
            point.position = base + normal * point.position.z;
            if (isPaint)
                point.normal = normal;
        }
    }

    const std::vector<std::string>& bones_;
    std::optional<float> pixelsPerUnit_;
    Geometry geometry_;
    std::vector<uint32_t> plainIndices_;
};

} // namespace

uint64_t Mesh::NextSerial() {
    static std::atomic<uint64_t> made = 0;
    return ++made;
}

const Geometry& Mesh::GeometryFor(float pixelsPerUnit) const {
    // Rounds to the nearest power of two: 100 pixels a unit has a log2 of about 6.6, so it takes
    // level 15, cut for 128. The floor of 1e-6 keeps zero out of the logarithm.
    const int level = Clamp(RoundToInt(std::log2(std::max(pixelsPerUnit, 1e-6f))) + kPixelLevel, 0, kDetailLevels - 1);
    if (!levels_[level])
        levels_[level] =
            std::make_unique<Geometry>(GeometryBuilder(boneNames_, std::ldexp(1.f, level - kPixelLevel)).Build(root_));
    return *levels_[level];
}

const std::vector<Extent>& Mesh::Extents() const {
    if (extents_.empty()) {
        // Never empty once filled, since slot 0 exists even without bones; that is how the test
        // above knows the work is done.
        extents_.resize(boneNames_.size() + 1);
        for (const MeshVertex& vertex : GeometryBuilder(boneNames_, {}).Build(root_).vertices)
            extents_[static_cast<size_t>(vertex.bone)].Add(vertex.position);
    }
    return extents_;
}

void Mesh::ReadJson(const JsonReader& in) {
    root_.ReadJson(in);
    CollectBones(root_, boneNames_);
    if (boneNames_.size() > kMaxBones)
        in.Reject("a mesh can have " + std::to_string(kMaxBones) + " bones at most");
}

} // namespace engine
