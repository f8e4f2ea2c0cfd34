/*
 * Turns JSON content into dormant object trees, and copies such trees or live ones. Load keeps one
 * tree per path and gets it through Build, Parse and the Reader; Copy duplicates a tree, and Place
 * links the copy into the active scene or under a parent and wakes it. Reading and copying both
 * take two passes, first the objects and components, then the fields, so that references can point
 * anywhere in the tree. Both look up component types in a registry that must be filled beforehand.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {
namespace {

struct ComponentTypes {
    std::map<std::string, Templates::ComponentType, std::less<>> byName;
    // Points into `byName`, which works because a std::map never moves its entries.
    std::unordered_map<std::type_index, const Templates::ComponentType*> byType;
};

// A local static, because ENGINE_COMPONENT registers types while globals are being initialised, in
// no fixed order between source files.
ComponentTypes& TheComponentTypes() {
    static ComponentTypes types;
    return types;
}

const Templates::ComponentType* FindComponentType(std::string_view name) {
    const auto found = TheComponentTypes().byName.find(name);
    return found != TheComponentTypes().byName.end() ? &found->second : nullptr;
}

const Templates::ComponentType& TypeOf(const Component& component) {
    const auto found = TheComponentTypes().byType.find(typeid(component));
    if (found == TheComponentTypes().byType.end())
        Fail("{} cannot be copied: it lacks ENGINE_COMPONENT", TypeName(typeid(component)));
    return *found->second;
}

std::map<std::string, ObjectHandle, std::less<>> loadedTemplates;
/// The templates being read, outermost first, to catch one that contains itself.
std::vector<std::string> templatesInProgress;

// Takes one leading ".." off per step: "../../a" goes up twice and then finds "a". The `min`
// covers a bare "..", which has only two characters to remove.
ObjectHandle FollowPath(ObjectHandle from, std::string_view path) {
    for (; from && (path == ".." || path.starts_with("../")); path.remove_prefix(std::min<size_t>(3, path.size())))
        from = from->Parent();
    return !from || path.empty() || path == "." ? from : from->Find(path);
}

} // namespace

/// Reads one template in two passes, so that a field can refer to any object or component of it.
class Templates::Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    ObjectHandle Read(const Json& json) {
        try {
            ReadObject(json, nullptr);
            for (const PendingFields& pending : pending_)
                ReadComponentFields(pending);
        } catch (...) {
            DestroyNow(root_);
            throw;
        }
        return root_;
    }

private:
    struct PendingFields {
        Component* component;
        std::string_view key;
        const Json* fields;
    };

    void ReadObject(const Json& json, SceneObject* parent) {
        ReadOptions options{.source = parent ? fmt::format("{}: a child of \"{}\"", source_, parent->Path()) : source_};
        const JsonReader in(json, options);
        if (!in.IsObject())
            in.Reject("expected an object");

        SceneObject& object = StartObject(in);
        object.Link(parent, nullptr);
        if (!parent)
            root_ = &object;
        in.ReadMember("name", object.name);
        options.source = fmt::format("{}: \"{}\"", source_, object.Path());
        in.ForEachMember([&](std::string_view key, const JsonReader& value) { ReadProperty(object, key, value); });
        // ReadProperty writes the pose straight into the fields, without the mark that
        // SetLocalPose would leave.
        object.MarkMoved();

        if (const auto children = in.Find("children"))
            for (size_t i = 0; i < children->Size(); ++i)
                ReadObject(children->At(i).Value(), &object);
    }

    SceneObject& StartObject(const JsonReader& in) {
        const auto path = in.Find("template");
        if (!path)
            return SceneObject::Make("");
        const ObjectHandle original = Load(path->AsString());
        if (!original)
            path->Reject(fmt::format("there is no template {}", path->Text()));
        return *Copy(*original);
    }

    // Sets fields directly and runs no hook, as the tree is still dormant. The names in the last
    // test are handled by ReadObject and StartObject; any other key is an error.
    void ReadProperty(SceneObject& object, std::string_view key, const JsonReader& value) {
        if (key == "active")
            object.active_ = value.AsBool();
        else if (key == "tag")
            object.tag = value.AsString();
        else if (key == "position")
            object.localPosition_ = value.As<Vec3>();
        else if (key == "rotation")
            object.localRotation_ = value.As<Quat>();
        else if (key == "scale")
            Codec<Vec3>::Read(value, object.localScale_);
        else if (key == "layer")
            ReadLayer(object, value);
        else if (key == "components")
            value.ForEachMember(
                [&](std::string_view type, const JsonReader& fields) { StartComponent(object, type, fields); });
        else if (key != "name" && key != "template" && key != "children")
            value.Reject("an object has no such property");
    }

    static void ReadLayer(SceneObject& object, const JsonReader& value) {
        object.layer = value.IsNumber() ? static_cast<int>(value.AsInteger(0, 31)) : Layers::Find(value.AsString());
        if (object.layer < 0)
            value.Reject(fmt::format("there is no layer {}", value.Text()));
    }

    // Picks the component now and leaves its fields for the second pass. On an object that already
    // has a Type, the key "Type" reads into that one, while "Type#2" attaches another. A null
    // value is passed over, so it neither adds a component nor removes an inherited one.
    void StartComponent(SceneObject& object, std::string_view key, const JsonReader& fields) {
        if (fields.IsNull())
            return;
        const ComponentType* type = FindComponentType(key.substr(0, key.find('#')));
        if (!type)
            fields.Reject("there is no such component");
        const auto inherited =
            std::ranges::find_if(object.components_, [&](const auto& c) { return type->type == typeid(*c); });
        const bool overrides = inherited != object.components_.end() && key.find('#') == key.npos;
        pending_.push_back(
            {overrides ? inherited->get() : &object.Attach(type->make(), type->hooks), key, &fields.Value()});
    }

    void ReadComponentFields(const PendingFields& pending) const {
        Component& component = *pending.component;
        const ReadOptions options{fmt::format("{}: \"{}\": {}", source_, component.object_->Path(), pending.key), true,
                                  component.object_};
        const JsonReader in(*pending.fields, options);
        if (!in.ReadMember("enabled", component.enabled_))
            return TypeOf(component).read(in, component);
        // `enabled` belongs to Component itself, so the type's own reader gets a copy of the JSON
        // without it. The copy is made only when the key is present.
        Json fields = *pending.fields;
        fields.erase("enabled");
        TypeOf(component).read(JsonReader(fields, options), component);
    }

    const std::string& source_;
    ObjectHandle root_;
    std::vector<PendingFields> pending_;
};

ObjectHandle Templates::Load(std::string_view path) {
    if (const auto found = loadedTemplates.find(path); found != loadedTemplates.end())
        return found->second;
    // An empty result is kept too, so a missing path is not read again until Clear. A Build that
    // throws leaves no entry.
    return loadedTemplates.emplace(path, Build(path)).first->second;
}

ObjectHandle Templates::Build(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadBytes(path, ".json");
    if (!text)
        return {};
    // The cache cannot catch this, as it gets an entry only after Build returns. If A copies B and
    // B copies A, both are in progress when A comes up again. An "@" reference back to A counts as
    // well.
    if (std::ranges::count(templatesInProgress, path) > 0)
        Fail("{}.json: the template contains itself", path);

    templatesInProgress.emplace_back(path);
    // A shared_ptr runs its deleter even for a null pointer, so the path comes off the list on a
    // throw too.
    const std::shared_ptr<void> leave(nullptr, [](void*) { templatesInProgress.pop_back(); });
    const ObjectHandle root = Parse(*text, fmt::format("{}.json", path));
    // "Props/Crate" gives "Crate"; without a slash, npos + 1 wraps to 0 and the whole path becomes
    // the name.
    if (root->name.empty())
        root->name = path.substr(path.find_last_of("/\\") + 1);
    return root;
}

ObjectHandle Templates::Parse(std::string_view text, const std::string& source) {
    // The document is a temporary that lives until Read returns, which the pointers kept in
    // `pending_` need.
    return Reader(source).Read(JsonDocument(text, source).Root());
}

void Templates::Clear() {
    for (const auto& [path, root] : std::exchange(loadedTemplates, {}))
        DestroyNow(root);
}

Handle<Component> Templates::AddComponent(ObjectHandle object, std::string_view typeName) {
    const ComponentType* type = FindComponentType(typeName);
    if (!type)
        Fail("There is no component \"{}\"", typeName);
    Component& component = object->Attach(type->make(), type->hooks);
    object->Wake(component);
    return &component;
}

bool Templates::IsRegistered(std::string_view typeName) {
    return FindComponentType(typeName) != nullptr;
}

bool Templates::Register(std::string_view name, const ComponentType& type) {
    const auto [entry, isNew] = TheComponentTypes().byName.emplace(name, type);
    if (!isNew && entry->second.type != type.type)
        Fail("Two components are named \"{}\"", name);
    TheComponentTypes().byType.emplace(type.type, &entry->second);
    return true;
}

ObjectHandle Templates::Resolve(const JsonReader& reference) {
    const std::string path = reference.AsString();
    if (path.empty())
        return {};
    ObjectHandle found = path.starts_with('@') ? Load(path.substr(1)) : FollowPath(reference.Options().owner, path);
    const size_t slash = path.find('/');
    // When the path does not lead anywhere from the owner, each scope from the owner upwards is
    // searched, so the nearest enclosing subtree wins. For "Hand/Grip", FindDeep gives the first
    // "Hand" in the scope; if that has no "Grip", the search moves one level up.
    for (ObjectHandle scope = reference.Options().owner; scope && !found; scope = scope->Parent())
        found = FollowPath(scope->FindDeep(path.substr(0, slash)), slash == path.npos ? "" : path.substr(slash + 1));
    if (!found)
        reference.Reject(fmt::format("there is no object \"{}\"", path));
    return found;
}

ObjectHandle Templates::Copy(SceneObject& original) {
    Copies copies;
    SceneObject& copy = CopyTree(original, copies);
    // Every twin exists by now, so a field can be redirected to an object copied later than its
    // own. Handles to things outside the original keep their target.
    CopyFields(original, copies);
    return &copy;
}

ObjectHandle Templates::Place(ObjectHandle copy, ObjectHandle parent) {
    copy->name += "(Clone)";
    copy->Link(parent.Get(), Scenes::Active().Get());
    // This is where hooks can first run, so the name, pose and place in the tree must be final
    // before it.
    copy->RefreshActiveState();
    return copy;
}

SceneObject& Templates::CopyTree(SceneObject& original, Copies& copies) {
    SceneObject& copy = SceneObject::Make(original.name);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.active_ = original.active_;
    copy.SetLocalPose(original.localPosition_, original.localRotation_, original.localScale_);
    copies[ObjectHandle(&original).Id()] = &copy;
    for (const auto& component : original.components_) {
        const ComponentType& type = TypeOf(*component);
        Component& twin = copy.Attach(type.make(), type.hooks);
        twin.enabled_ = component->enabled_;
        copies[Handle<Component>(component.get()).Id()] = &twin;
    }
    for (const ObjectHandle& child : original.children_)
        CopyTree(*child, copies).Link(&copy, nullptr);
    return copy;
}

void Templates::CopyFields(SceneObject& original, const Copies& copies) {
    // Inactive objects are included because CopyTree copied them as well, so `at` finds an entry
    // for each component.
    for (const Handle<Component>& component : original.GetComponentsInChildren<Component>(true))
        TypeOf(*component).copy(*component, static_cast<Component&>(*copies.at(component.Id())), copies);
}

ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent) {
    return Templates::Place(Templates::Copy(*original), parent);
}

ObjectHandle Instantiate(ObjectHandle original, Vec3 position, Quat rotation, ObjectHandle parent) {
    const ObjectHandle copy = Templates::Copy(*original);
    // Converted by hand, as the copy has no parent until Place, and done before it so that the
    // first hooks see the final pose. With an unturned, unscaled parent at x = 10, a wanted x = 12
    // becomes a local 2.
    copy->SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Templates::Place(copy, parent);
}

} // namespace engine
