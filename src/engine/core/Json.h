#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

// Typed records to and from JSON. The JSON library costs seconds in each file that includes it, so it
// stays behind JsonReader and JsonWriter. A type takes part through ENGINE_FIELDS (with an optional
// `AfterRead()`), through its own `ReadJson(const JsonReader&)` and `WriteJson(JsonWriter) const`, or
// through a specialisation of Codec.
namespace engine {

using Json = nlohmann::ordered_json;
class SceneObject;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ReadOptions {
    /// Where the text came from, for error messages.
    std::string source{};
    /// Whether a member that the record lacks is an error. One that starts with '$' never is.
    bool strict = false;
    /// The object from which references to other objects are resolved, while a template is read.
    SceneObject* owner = nullptr;
};

enum class EnumStyle { Number, Name };

template <class T> struct Codec;

/// Parsed JSON text. Copies share it.
class JsonDocument {
public:
    /// Throws JsonError for text that is no JSON or is nested absurdly deep.
    explicit JsonDocument(std::string_view text, std::string_view source = {});

    const Json& Root() const { return *root_; }
    std::string IndentedText() const;

private:
    std::shared_ptr<const Json> root_;
};

/// A view of one JSON value that knows the way to it, so that errors can name file and field. It must
/// not outlive the reader it came from, the document or the options.
class JsonReader {
public:
    JsonReader(const Json& value, const ReadOptions& options) : value_(&value), options_(&options) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min, int64_t max) const;
    uint64_t AsUnsigned() const;
    double AsNumber() const;
    /// Null reads as the empty text; numbers and truth values as they are written.
    std::string AsString() const;
    int AsEnum(const EnumNames& names) const;
    template <class T> T As() const {
        T value{};
        Codec<T>::Read(*this, value);
        return value;
    }

    /// The length of an array; null counts as empty.
    size_t Size() const;
    JsonReader At(size_t index) const;
    std::optional<JsonReader> Find(std::string_view name) const;
    /// Null has no members.
    void ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const;
    /// Reads a member when it is there and tells whether it was.
    template <class T> bool ReadMember(std::string_view name, T& value) const {
        const std::optional<JsonReader> member = Find(name);
        if (member)
            Codec<T>::Read(*member, value);
        return member.has_value();
    }

    std::string Text() const;
    const Json& Value() const { return *value_; }
    const ReadOptions& Options() const { return *options_; }
    [[noreturn]] void Reject(std::string_view problem) const;

private:
    JsonReader(const Json& value, const JsonReader& parent, std::string_view name, size_t index)
        : value_(&value), options_(parent.options_), parent_(&parent), name_(name), index_(index) {}

    std::string Path() const;

    const Json* value_;
    const ReadOptions* options_;
    const JsonReader* parent_ = nullptr;
    std::string_view name_;
    size_t index_ = 0;
};

/// Fills one JSON value. A writer for an item or member is good until its next sibling is added.
class JsonWriter {
public:
    JsonWriter(Json& value, EnumStyle enums) : value_(&value), enums_(enums) {}

    /// The compact text of whatever `write` produces.
    static std::string Compose(EnumStyle enums, const std::function<void(JsonWriter)>& write);

    void SetNull();
    void SetBool(bool value);
    void SetInteger(int64_t value);
    void SetUnsigned(uint64_t value);
    /// Writes the shortest text that reads back as the same float.
    void SetFloat(float value);
    void SetDouble(double value);
    void SetString(std::string_view value);
    void SetJson(const Json& value);
    void SetArray();
    void SetObject();

    JsonWriter AddItem();
    JsonWriter AddMember(std::string_view name);
    template <class T> void WriteMember(std::string_view name, const T& value) {
        Codec<T>::Write(AddMember(name), value);
    }

    EnumStyle Enums() const { return enums_; }

private:
    Json* value_;
    EnumStyle enums_;
};

namespace detail {

struct FieldSlot {
    std::string_view name;
    void* address;
    void (*read)(const JsonReader&, void*);
};

template <class T> void ReadErased(const JsonReader& in, void* address) {
    Codec<T>::Read(in, *static_cast<T*>(address));
}

void ReadSlots(const JsonReader& in, std::span<const FieldSlot> slots);
/// Reads [1, 2], {"x": 1, "y": 2}, or one number for all.
void ReadFloats(const JsonReader& in, std::span<float> values, std::string_view names);
void WriteFloats(JsonWriter out, std::span<const float> values, std::string_view names);
int64_t ReadIntegerKey(const JsonReader& member, std::string_view key, const EnumNames* names);

} // namespace detail

/// Reads the listed fields; an absent member keeps its value.
template <Described T> void ReadFields(const JsonReader& in, T& record) {
    std::vector<detail::FieldSlot> slots;
    record.VisitFields([&]<class Field>(std::string_view name, Field& field) {
        slots.push_back({name, &field, &detail::ReadErased<Field>});
    });
    detail::ReadSlots(in, slots);
    if constexpr (requires { record.AfterRead(); })
        record.AfterRead();
}

template <Described T> void WriteFields(JsonWriter out, const T& record) {
    out.SetObject();
    const_cast<T&>(record).VisitFields([&](std::string_view name, const auto& field) { out.WriteMember(name, field); });
}

template <class T> struct Codec {
    static void Read(const JsonReader& in, T& value) {
        if constexpr (requires { value.ReadJson(in); })
            value.ReadJson(in);
        else if constexpr (std::is_same_v<T, bool>)
            value = in.AsBool();
        else if constexpr (std::is_same_v<T, uint64_t>)
            value = in.AsUnsigned();
        else if constexpr (std::is_integral_v<T>)
            value = static_cast<T>(in.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(in.AsNumber());
        else if constexpr (std::is_same_v<T, std::string>)
            value = in.AsString();
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(in.AsEnum(NamesOf(value)));
        else
            ReadFields(in, value);
    }

    static void Write(JsonWriter out, const T& value) {
        if constexpr (requires { value.WriteJson(out); })
            value.WriteJson(out);
        else if constexpr (std::is_same_v<T, bool>)
            out.SetBool(value);
        else if constexpr (std::is_same_v<T, uint64_t>)
            out.SetUnsigned(value);
        else if constexpr (std::is_integral_v<T>)
            out.SetInteger(value);
        else if constexpr (std::is_same_v<T, float>)
            out.SetFloat(value);
        else if constexpr (std::is_same_v<T, double>)
            out.SetDouble(value);
        else if constexpr (std::is_same_v<T, std::string>)
            out.SetString(value);
        else if constexpr (std::is_enum_v<T>)
            out.Enums() == EnumStyle::Name ? out.SetString(EnumName(value)) : out.SetInteger(ToInt(value));
        else
            WriteFields(out, value);
    }
};

template <class T> struct Codec<std::vector<T>> {
    static void Read(const JsonReader& in, std::vector<T>& items) {
        items.clear();
        for (size_t i = 0, size = in.Size(); i < size; ++i)
            items.push_back(in.At(i).As<T>());
    }
    static void Write(JsonWriter out, const std::vector<T>& items) {
        out.SetArray();
        for (const T& item : items)
            Codec<T>::Write(out.AddItem(), item);
    }
};

template <class T, size_t N> struct Codec<std::array<T, N>> {
    static void Read(const JsonReader& in, std::array<T, N>& items) {
        if (in.Size() > N)
            in.Reject("too many items");
        for (size_t i = 0; i < in.Size(); ++i)
            Codec<T>::Read(in.At(i), items[i]);
    }
    static void Write(JsonWriter out, const std::array<T, N>& items) {
        for (const T& item : items)
            Codec<T>::Write(out.AddItem(), item);
    }
};

/// Any map keyed by text, integers or an enumeration; enumerations are keys by name in either style.
template <class Map>
requires requires {
    typename Map::key_type;
    typename Map::mapped_type;
} &&(!requires(Map & map, const JsonReader& in) { map.ReadJson(in); }) struct Codec<Map> {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static void Read(const JsonReader& in, Map& map) {
        map = {};
        in.ForEachMember([&](std::string_view key, const JsonReader& member) {
            if constexpr (std::is_enum_v<Key>)
                map[static_cast<Key>(detail::ReadIntegerKey(member, key, &NamesOf(Key{})))] = member.As<Mapped>();
            else if constexpr (std::is_integral_v<Key>)
                map[static_cast<Key>(detail::ReadIntegerKey(member, key, nullptr))] = member.As<Mapped>();
            else
                map[Key(key)] = member.As<Mapped>();
        });
    }
    static void Write(JsonWriter out, const Map& map) {
        out.SetObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>)
                out.WriteMember(EnumName(key), value);
            else if constexpr (std::is_integral_v<Key>)
                out.WriteMember(std::to_string(key), value);
            else
                out.WriteMember(key, value);
        }
    }
};

template <class T> struct Codec<std::optional<T>> {
    static void Read(const JsonReader& in, std::optional<T>& value) {
        if (in.IsNull())
            value.reset();
        else
            Codec<T>::Read(in, value.emplace());
    }
    static void Write(JsonWriter out, const std::optional<T>& value) {
        value ? Codec<T>::Write(out, *value) : out.SetNull();
    }
};

template <class T> struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void Read(const JsonReader& in, std::shared_ptr<T>& value) {
        const auto made = in.IsNull() ? nullptr : std::make_shared<Plain>();
        if (made)
            Codec<Plain>::Read(in, *made);
        value = made;
    }
    static void Write(JsonWriter out, const std::shared_ptr<T>& value) {
        value ? Codec<Plain>::Write(out, *value) : out.SetNull();
    }
};

template <glm::length_t N> struct Codec<glm::vec<N, float>> {
    static void Read(const JsonReader& in, glm::vec<N, float>& v) { detail::ReadFloats(in, {&v[0], N}, "xyzw"); }
    static void Write(JsonWriter out, const glm::vec<N, float>& v) { detail::WriteFloats(out, {&v[0], N}, "xyzw"); }
};

/// A rotation is written as its Euler angles.
template <> struct Codec<Quat> {
    static void Read(const JsonReader& in, Quat& rotation) { rotation = Euler(in.As<Vec3>()); }
    static void Write(JsonWriter out, const Quat& rotation) { Codec<Vec3>::Write(out, EulerAngles(rotation)); }
};

template <> struct Codec<Color> {
    static void Read(const JsonReader& in, Color& color);
    static void Write(JsonWriter out, const Color& color);
};

/// Reads text over an existing value. Throws JsonError, naming the source and the field.
template <class T> void ReadJsonText(std::string_view text, T& value, const ReadOptions& options = {}) {
    const JsonDocument document(text, options.source);
    Codec<T>::Read(JsonReader(document.Root(), options), value);
}

template <class T> T FromJson(std::string_view text, const ReadOptions& options = {}) {
    T value{};
    ReadJsonText(text, value, options);
    return value;
}

template <class T> std::string ToJson(const T& value, EnumStyle enums = EnumStyle::Number) {
    return JsonWriter::Compose(enums, [&](JsonWriter out) { Codec<T>::Write(out, value); });
}

} // namespace engine
