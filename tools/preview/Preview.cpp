/*
 * Draws templates one at a time in a small studio scene and tiles the pictures into one sheet.
 * DrawSheet() expands the items into shots and lays out the grid; Draw() places a subject, plays
 * its state, runs the engine to the wanted time and takes a screenshot. Camera, ground and canvas
 * are shared by all shots, so a subject has to be gone before the next one comes, and Aim() sets
 * the camera anew for each.
 */
#include "preview/Preview.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Extent.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

namespace velmora {

using namespace engine;

namespace {

constexpr std::string_view kStudio = R"({"children": [
    {"name": "camera", "tag": "MainCamera",
     "components": {"Camera": {"fieldOfView": 25, "backgroundColor": "#a8d8f0", "depth": -100}}},
    {"name": "ground", "components": {"MeshRenderer": {"mesh": {"shape": "Disc", "size": 400, "facets": 8}}}},
    {"name": "canvas", "components": {"Canvas": {}, "CanvasScaler": {}}}]})";

Extent ExtentOf(const SceneObject& subject) {
    Extent extent;
    for (const Handle<Renderer>& renderer : subject.GetComponentsInChildren<Renderer>()) {
        if (const Handle<MeshRenderer> model = renderer.As<MeshRenderer>(); model && model->mesh) {
            extent.Add(model->mesh->Extents()[0], model->Owner().WorldMatrix());
            // The mesh's first extent belongs to the object itself, and extent i + 1 to bone i.
            for (size_t i = 0; i < model->Bones().size(); ++i)
                extent.Add(model->mesh->Extents()[i + 1], model->Bones()[i]->WorldMatrix());
        } else if (const BoundingSphere bounds = renderer->Bounds(); bounds.radius > 0) {
            // The box reaches half the radius to each side: a sphere of radius 2 counts as 2 units
            // wide, not 4.
            extent.Add({bounds.centre - bounds.radius / 2, bounds.centre + bounds.radius / 2}, Mat4(1));
        }
    }
    // A subject without bounds counts as a cube 2 units wide, so that Aim() has a size to work
    // with.
    return extent.Empty() ? Extent{-kOne, kOne} : extent;
}

} // namespace

Preview::Preview(Engine& engine, PreviewOptions options)
    : engine_(engine), options_(std::move(options)), studio_(Instantiate(Templates::Parse(kStudio, "studio"))) {
    const std::optional<Color> ground = Color::Parse(options_.ground);
    studio_->Find("ground")->SetActive(ground.has_value());
    studio_->Find("ground")->GetComponent<Renderer>()->tint = ground.value_or(kWhite);
}

std::shared_ptr<Texture> Preview::DrawSheet(const std::vector<std::string>& items) {
    std::vector<Shot> shots;
    for (const std::string& item : items)
        std::ranges::copy(ShotsOf(item), std::back_inserter(shots));
    if (shots.empty())
        Fail("There is nothing to draw");

    const int count = static_cast<int>(shots.size());
    // Several times get a column each. Otherwise the sheet is nearly square: 7 shots make 3
    // columns, as the root is 2.65, and (7 + 3 - 1) / 3 = 3 rows.
    const int columns = options_.columns > 0        ? options_.columns
                        : options_.times.size() > 1 ? static_cast<int>(options_.times.size())
                                                    : CeilToInt(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    const auto sheet = std::make_shared<Texture>(columns * options_.cell.x, rows * options_.cell.y);
    // Shot 0 goes to the row with the highest y. With 3 columns and 3 rows, shot 7 lands in column
    // 1 and row 2 - 2 = 0.
    for (int i = 0; i < count; ++i)
        sheet->SetRegion(Vec2i(i % columns, rows - 1 - i / columns) * options_.cell, options_.cell,
                         Draw(shots[i])->Bytes());
    return sheet;
}

std::vector<Preview::Shot> Preview::ShotsOf(const std::string& item) const {
    const size_t at = item.find('@');
    // An item reads "path:state@time", where state and time may be left out. A missing mark is
    // npos, which compares as the largest position and lets substr run to the end; a colon behind
    // the "@" starts no state.
    const size_t colon = item.find(':');
    const std::string path = item.substr(0, std::min(at, colon));
    const std::string state = colon < at ? item.substr(colon + 1, at - colon - 1) : options_.state;
    std::vector<Shot> shots;
    for (const std::string& each : path.ends_with('/') ? Resources::List(path, ".json") : std::vector{path})
        for (const float time : at != item.npos ? std::vector{std::stof(item.substr(at + 1))} : options_.times)
            shots.push_back({each, state, time});
    return shots;
}

std::shared_ptr<Texture> Preview::Draw(const Shot& shot) {
    const ObjectHandle original = Templates::Load(shot.path);
    if (!original)
        Fail("There is no template \"{}\"", shot.path);
    const ObjectHandle subject =
        Instantiate(original, original->GetComponent<Rectangle>() ? studio_->Find("canvas") : nullptr);
    subject->SetActive(true);
    // The yaw turns the subject about the world's up axis, on top of its own rotation. Canvas
    // parts and scenes keep theirs.
    if (!subject->Parent() && !shot.path.starts_with("Scenes/"))
        subject->SetRotation(Euler(0, options_.yaw, 0) * subject->Rotation());
    for (const Handle<Animator>& animator : subject->GetComponentsInChildren<Animator>())
        animator->Play(shot.state);
    // Framed as it stands at rest, unless it is an effect, which has no size until it plays.
    const bool isModel = bool(subject->GetComponentInChildren<MeshRenderer>());
    Aim(subject);
    engine_.Frame(0);
    engine_.RunFor(shot.time);
    if (!isModel)
        Aim(subject);
    const std::shared_ptr<Texture> picture = Graphics::Screenshot();
    // Removed at once, or it would still stand in the next shot.
    DestroyNow(subject);
    return picture;
}

void Preview::Aim(ObjectHandle subject) {
    const Extent extent = ExtentOf(*subject);
    const Vec3 size = extent.max - extent.min;
    const Handle<Camera> camera = studio_->GetComponentInChildren<Camera>();
    // A size of 1 x 2 x 1 at aspect 1 gives 1.25 * 2 = 2.5. The wider of x and z is divided by the
    // aspect, so that a broad subject fits as well.
    const float height =
        options_.height.value_or(1.25f * std::max(size.y, std::max(size.x, size.z) / camera->Aspect()));
    const float middle =
        options_.height ? height / 3 * std::cos(options_.pitch * kDegToRad) : (extent.min.y + extent.max.y) / 2;
    const Quat rotation = Euler(options_.pitch, 0, 0);
    // The visible height grows in proportion to the distance, so this is where `height` fills the
    // frame.
    const float distance = height / camera->ViewHeight(1);
    camera->nearClip = distance / 20;
    // Steps back from a point on the world's up axis, so a subject is centred sideways only if it
    // stands around the origin.
    camera->Owner().SetLocalPose(kUp * options_.aim.value_or(middle) - rotation * kForward * distance, rotation, kOne);
}

} // namespace velmora
