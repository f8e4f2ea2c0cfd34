#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "game/services/CameraFraming.h"
#include "game/services/CameraManager.h"
#include "game/services/DrawnBox.h"

namespace velmora {
namespace {

/// How far the view may draw back to frame a boss and the heroes, as a share of its distance, and in what steps: the
/// squad must not shrink out of sight.
constexpr float kMostDrawBack = 1.6f;
constexpr float kDrawBackStep = 0.05f;
/// What a framed body keeps clear of the screen's sides, as a share of its width, and of the panels above and below,
/// as a share of its height: room for the camera to catch up as a body rears, leaps or walks.
constexpr float kSideRoom = 0.06f;
constexpr float kRowRoom = 0.05f;
/// How many frames ahead a framed body's motion is followed.
constexpr float kFramesAhead = 4;
/// How soon, in seconds, the view catches up while a framed body is partly hidden, as by a leap or a swing.
constexpr float kCatchUpDamping = 0.1f;
/// The shape of screen that the fields are made for. A taller one shows more of the field above and below, and as
/// much at the sides, since the squad spreads across the field as far as along it.
constexpr float kLayoutAspect = 9.f / 16;
/// How tall a body expected at a spot stands, in its reach: a boss with its sign over its head.
constexpr float kExpectedHeight = 2.4f;
/// A hero's box, its health bar included.
constexpr float kHeroHeight = 3;
constexpr float kHeroHalfWidth = 0.8f;

/// Where the camera may stand along one axis.
struct Range {
    float low = -INFINITY;
    float high = INFINITY;

    void AtLeast(float value) { low = std::max(low, value); }
    void AtMost(float value) { high = std::min(high, value); }
    bool Empty() const { return low > high; }
    /// The place within it nearest to `value`, or its middle when it is empty.
    float Nearest(float value) const { return Empty() ? (low + high) / 2 : Clamp(value, low, high); }
};

/// A camera that looks down the field with no yaw, so that it sees a point's row by its height and depth alone.
struct View {
    Vec3 forward, up;
    float tanHalf, aspect;

    /// Where along z a camera at `height` stands when `point` shows at `row` (-1 at the bottom, 1 at the top). The
    /// further forward the camera, the lower the point shows.
    float ZFor(Vec3 point, float height, float row) const {
        const Vec3 toRow = up - row * tanHalf * forward;
        return point.z + toRow.y * (point.y - height) / toRow.z;
    }
    /// Half the width of the picture at the depth of `point`, from a camera at `eye`.
    float HalfWidthAt(Vec3 point, Vec3 eye) const { return glm::dot(forward, point - eye) * tanHalf * aspect; }
};

/// What the camera must hold, and how strictly.
struct Demands {
    const std::vector<Vec3>& body;
    const std::vector<Vec3>& heroes;
    /// The rows of the screen, -1 to 1, that the body keeps within, and the lowest row of the heroes' feet.
    float bodyBottom, bodyTop, heroBottom;
    bool holdHeroes;
};

struct Shot {
    Vec3 lean;
    float drawBack = 1;
    bool holds = false;
};

/// The least draw-back, and then the least lean, that holds everything demanded, for a camera that stands `distance`
/// back along the view from the squad's `centre` before it draws back or leans.
Shot Fit(const View& view, const Demands& demands, Vec3 centre, float distance) {
    Shot best;
    for (float drawBack = 1; drawBack <= kMostDrawBack + kDrawBackStep / 2; drawBack += kDrawBackStep) {
        const Vec3 eye = centre - view.forward * distance * drawBack;
        Range z;
        for (const Vec3& point : demands.body) {
            z.AtLeast(view.ZFor(point, eye.y, demands.bodyTop));
            z.AtMost(view.ZFor(point, eye.y, demands.bodyBottom));
        }
        for (size_t i = 0; demands.holdHeroes && i < demands.heroes.size(); ++i)
            i % 2 ? z.AtLeast(view.ZFor(demands.heroes[i], eye.y, 1))
                  : z.AtMost(view.ZFor(demands.heroes[i], eye.y, demands.heroBottom));
        const Vec3 seen(eye.x, eye.y, z.Nearest(eye.z));
        Range x;
        for (const Vec3& point : demands.body) {
            const float reach = view.HalfWidthAt(point, seen) * (1 - 2 * kSideRoom);
            x.AtLeast(point.x - reach);
            x.AtMost(point.x + reach);
        }
        for (size_t i = 0; demands.holdHeroes && i < demands.heroes.size(); ++i) {
            const float reach = view.HalfWidthAt(demands.heroes[i], seen) - kHeroHalfWidth;
            x.AtLeast(demands.heroes[i].x - reach);
            x.AtMost(demands.heroes[i].x + reach);
        }
        best = {Vec3(x.Nearest(eye.x), eye.y, seen.z) - eye, drawBack, !z.Empty() && !x.Empty()};
        if (best.holds)
            return best;
    }
    return best;
}

/// The box of a body of that reach at a spot, standing upright.
std::vector<Vec3> ExpectedBox(const CameraFraming::Spot& spot) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(spot.at + Vec3(i & 1 ? spot.radius : -spot.radius, i & 2 ? spot.radius * kExpectedHeight : 0,
                                         i & 4 ? spot.radius : -spot.radius));
    return corners;
}

/// Each hero's feet and the top of its health bar, in turn.
std::vector<Vec3> HeroPoints(const CameraFraming& framing) {
    std::vector<Vec3> points;
    for (const ObjectHandle& hero : framing.squad)
        if (hero && hero->IsActiveInHierarchy())
            points.insert(points.end(), {hero->Position(), hero->Position() + Vec3(0, kHeroHeight, 0)});
    return points;
}

/// The framed body's corners, and where they will be a moment ahead if they go on moving as since the last frame: a
/// swing or a leap is framed before it is hidden.
std::vector<Vec3> AheadOfMotion(CameraFraming& framing) {
    std::vector<uint64_t> parts;
    std::vector<Vec3> body = framing.framed     ? DrawnCorners(*framing.framed, &parts)
                             : framing.expected ? ExpectedBox(*framing.expected)
                                                : std::vector<Vec3>{};
    const size_t now = body.size();
    // A part that shows or hides is no motion: the corners that follow it match none of the frame before.
    if (framing.lastCorners.size() == now && framing.lastParts == parts)
        for (size_t i = 0; i < now; ++i)
            body.push_back(body[i] + (body[i] - framing.lastCorners[i]) * kFramesAhead);
    framing.lastParts = std::move(parts);
    framing.lastCorners.assign(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(now));
    body.insert(body.end(), framing.marks.begin(), framing.marks.end());
    return body;
}

} // namespace

void CameraManager::Frame(const Battle* battle, std::shared_ptr<CameraFraming> framing) {
    if (battle == selectedBattle_)
        framing_ = framing;
}

// A boss is framed beside the squad: the view leans toward it and draws back as far as it must, where the battle
// camera of the rules only follows the squad's leader. On a screen taller than the fields are made for, the view
// widens to show as much of the field at the sides.
void CameraManager::LeanTowardFramed() {
    FramingTransposer* transposer = selectedVcObj_->framingTransposer.Get();
    const TargetGroup* group = selectedVcObj_->targetGroup.Get();
    const std::shared_ptr<CameraFraming> framing = framing_.lock();
    if (!transposer || !group || !framing)
        return;
    VirtualCamera& camera = *selectedVcObj_->vcam;
    if (framing->ownDistance == 0) {
        framing->ownDistance = transposer->cameraDistance;
        framing->ownFieldOfView = camera.fieldOfView;
        framing->ownDamping = transposer->damping;
    }
    const float aspect = gameCamera->Aspect();
    const float tanHalf =
        std::tan(framing->ownFieldOfView * kDegToRad / 2) * std::max(1.f, kLayoutAspect / std::max(aspect, 0.01f));
    camera.fieldOfView = 2 * std::atan(tanHalf) * kRadToDeg;

    const std::vector<Vec3> body = AheadOfMotion(*framing);
    const std::vector<Vec3> heroes = HeroPoints(*framing);
    const View view{Pose().Forward(), Pose().Up(), tanHalf, aspect};
    const float bottom = 2 * framing->clearBottom - 1, top = 2 * framing->clearTop - 1;
    const float room = 2 * kRowRoom;
    // Best with the heroes' feet above their icons, else anywhere on the screen; when both cannot be held, the body
    // while it acts, else the heroes.
    const std::vector<Vec3> none;
    const Demands last = framing->bodyFirst ? Demands{body, heroes, bottom + room, top - room, -1, false}
                                            : Demands{none, heroes, bottom, top, -1, true};
    Shot shot;
    for (const Demands& demands : {Demands{body, heroes, bottom + room, top - room, bottom, true},
                                   Demands{body, heroes, bottom + room, top - room, -1, true}, last})
        if ((shot = Fit(view, demands, group->Owner().Position(), framing->ownDistance)).holds)
            break;
    transposer->trackedObjectOffset = shot.lean;
    transposer->cameraDistance = framing->ownDistance * shot.drawBack;
    // Quick, once the body has used up half its room.
    transposer->damping =
        IsHidden(body, kSideRoom / 2, bottom + room / 2, top - room / 2) ? kCatchUpDamping : framing->ownDamping;
}

bool CameraManager::IsHidden(const std::vector<Vec3>& body, float side, float bottom, float top) const {
    return std::ranges::any_of(body, [&](Vec3 corner) {
        const Vec3 seen = gameCamera->WorldToViewportPoint(corner);
        return seen.z <= 0 || seen.x < side || seen.x > 1 - side || 2 * seen.y - 1 < bottom || 2 * seen.y - 1 > top;
    });
}

} // namespace velmora
