#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A convex piece of ground, as [x, z] corners in the space of the NavMesh's object.
struct NavRegion {
    /// A name from the resource "NavAreas", or "blocked" to cut a hole.
    std::string area = "Walkable";
    std::vector<Vec2> outline;

    ENGINE_FIELDS(area, outline);
};

/// Flat walkable ground at its object's height, baked when it is created. Later regions lie over earlier ones.
class NavMesh : public Component {
public:
    std::vector<NavRegion> regions;
    /// Edges are exact to about this much.
    float cellSize = 0.5f;

    ENGINE_FIELDS(regions, cellSize);

    /// A point of the ground with the polygon it lies in.
    struct Spot {
        Vec3 position;
        unsigned polygon = 0;
    };

    std::optional<Spot> Nearest(Vec3 position, float maxDistance, AreaMask areas) const;
    bool FindPath(const Spot& start, Vec3 end, AreaMask areas, std::vector<Vec3>& corners) const;
    std::optional<Vec3> Raycast(const Spot& start, Vec3 end, AreaMask areas) const;

    dtNavMesh* Detour() const { return mesh_.get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A unit square of ground that lies wholly within one polygon; polygon 0 for any other.
    struct Square {
        unsigned polygon = 0;
        AreaMask area = 0;
    };

    void MapSquares();
    /// The polygon under a point, when its square tells; otherwise 0.
    unsigned PolygonOfSquare(Vec3 point, AreaMask areas) const;
    std::optional<Spot> NearestInBox(Vec3 position, float reach, AreaMask areas) const;

    std::shared_ptr<dtNavMesh> mesh_;
    std::shared_ptr<dtNavMeshQuery> query_;
    Vec3 min_;
    Vec3 max_;
    Vec2i squareCount_;
    std::vector<Square> squares_;
};

} // namespace engine
