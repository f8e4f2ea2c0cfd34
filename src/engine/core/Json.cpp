/*
 * Reads and writes JSON values behind JsonReader and JsonWriter, so that other code needs only the
 * forward declarations of the library. A JsonDocument checks the depth and parses; readers then
 * walk the tree, each pointing to its parent, and convert values on request. Failures end in a
 * JsonError that carries the source and, from a reader, the path. Writers hold pointers into one
 * tree, which Compose owns and turns into text at the end.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {
namespace {

/// Reading a record recurses, so hostile text must not choose the depth.
constexpr int kMaxJsonDepth = 128;

// Counts open brackets outside strings, so a depth of 128 passes and 129 does not. Inside a string
// a backslash skips the next character, or an escaped quote would seem to end the string.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxJsonDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kMaxJsonDepth;
}

// The whole text has to be the number: "12" gives 12, while "12px", " 12" and the empty text give
// nothing.
template <class Number> std::optional<Number> NumberInText(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<int64_t> WholeNumber(const Json& value) {
    // Comes first because is_number_integer() is also true for unsigned values, and one above
    // INT64_MAX would not fit.
    if (value.is_number_unsigned())
        return std::in_range<int64_t>(value.get<uint64_t>()) ? std::optional(value.get<int64_t>()) : std::nullopt;
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_string())
        return NumberInText<int64_t>(value.get_ref<const std::string&>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Accepts 1e3 as 1000 but not 2.5. The bound keeps the cast defined, since 2^63 is already
        // too large for an int64_t.
        if (number == std::trunc(number) && std::abs(number) < 0x1p63)
            return static_cast<int64_t>(number);
    }
    return std::nullopt;
}

// Broken UTF-8 is replaced, where the library would by default throw. Error messages use this text
// too.
std::string CompactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

[[noreturn]] void ThrowJsonError(std::string_view where, std::string_view problem) {
    throw JsonError(where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem));
}

} // namespace

JsonDocument::JsonDocument(std::string_view text, std::string_view source) {
    if (NestsTooDeep(text))
        ThrowJsonError(source, "the text is nested too deeply");
    try {
        root_ = std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::exception& error) {
        ThrowJsonError(source, error.what());
    }
}

std::string JsonDocument::IndentedText() const {
    return root_->dump(2);
}

bool JsonReader::IsNull() const {
    return value_->is_null();
}
bool JsonReader::IsBool() const {
    return value_->is_boolean();
}
bool JsonReader::IsNumber() const {
    return value_->is_number();
}
bool JsonReader::IsString() const {
    return value_->is_string();
}
bool JsonReader::IsArray() const {
    return value_->is_array();
}
bool JsonReader::IsObject() const {
    return value_->is_object();
}

bool JsonReader::AsBool() const {
    if (!IsBool())
        Reject("expected true or false");
    return value_->get<bool>();
}

// Codec passes the limits of the target type, so 300 for a uint8_t is rejected instead of being
// cut to 44.
int64_t JsonReader::AsInteger(int64_t min, int64_t max) const {
    const std::optional<int64_t> number = WholeNumber(*value_);
    if (!number || *number < min || *number > max)
        Reject(fmt::format("expected a whole number from {} to {}", min, max));
    return *number;
}

uint64_t JsonReader::AsUnsigned() const {
    // Values above INT64_MAX are read directly, as AsInteger cannot return them. Numbers given as
    // text or as floats take the other way and end at INT64_MAX.
    return value_->is_number_unsigned() ? value_->get<uint64_t>() : static_cast<uint64_t>(AsInteger(0, INT64_MAX));
}

double JsonReader::AsNumber() const {
    if (IsNumber())
        return value_->get<double>();
    // This also reads back the "NaN" and "Infinity" texts that SetDouble writes.
    if (const std::optional<double> number = IsString() ? NumberInText<double>(AsString()) : std::nullopt)
        return *number;
    Reject("expected a number");
}

std::string JsonReader::AsString() const {
    if (value_->is_structured())
        Reject("expected a text");
    return IsString() ? value_->get<std::string>() : IsNull() ? "" : Text();
}

int JsonReader::AsEnum(const EnumNames& names) const {
    // A number is taken as it is, without a check that the enumeration has a name for it.
    if (IsNumber())
        return As<int>();
    if (const std::optional<int> value = names.Parse(AsString(), true))
        return *value;
    Reject(fmt::format("{} is no {}", Text(), names.typeName));
}

size_t JsonReader::Size() const {
    if (!IsArray() && !IsNull())
        Reject("expected a list");
    return value_->size();
}

JsonReader JsonReader::At(size_t index) const {
    if (index >= Size())
        Reject(fmt::format("expected at least {} items", index + 1));
    return {(*value_)[index], *this, {}, index};
}

// A value that is no object simply has no such member. The reader gets the stored key and not
// `name`, because it keeps only a view and the caller's text may be gone sooner.
std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
    if (IsObject())
        for (const auto& [key, member] : value_->get_ref<const Json::object_t&>())
            if (key == name)
                return JsonReader(member, *this, key, 0);
    return std::nullopt;
}

// Each reader passed to `visit` is a temporary, so neither it nor a reader made from it may be
// kept.
void JsonReader::ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const {
    if (IsNull())
        return;
    if (!IsObject())
        Reject("expected an object");
    for (const auto& [key, member] : value_->get_ref<const Json::object_t&>())
        visit(key, JsonReader(member, *this, key, 0));
}

std::string JsonReader::Text() const {
    return CompactText(*value_);
}

// Built from the root down, and only when an error needs it: "units", then "units[2]", then
// "units[2].name".
std::string JsonReader::Path() const {
    if (!parent_)
        return "";
    const std::string outer = parent_->Path();
    if (parent_->IsArray())
        return fmt::format("{}[{}]", outer, index_);
    return outer.empty() ? std::string(name_) : fmt::format("{}.{}", outer, name_);
}

void JsonReader::Reject(std::string_view problem) const {
    const std::string path = Path();
    const std::string& source = options_->source;
    // The separator appears only when both parts are there, as in "a.json: units[2].name: expected
    // a text".
    ThrowJsonError(source.empty() || path.empty() ? source + path : source + ": " + path, problem);
}

// When `write` sets nothing, the result is "null".
std::string JsonWriter::Compose(EnumStyle enums, const std::function<void(JsonWriter)>& write) {
    Json root;
    write({root, enums});
    return CompactText(root);
}

void JsonWriter::SetNull() {
    *value_ = nullptr;
}
void JsonWriter::SetBool(bool value) {
    *value_ = value;
}
void JsonWriter::SetInteger(int64_t value) {
    *value_ = value;
}
void JsonWriter::SetUnsigned(uint64_t value) {
    *value_ = value;
}
void JsonWriter::SetString(std::string_view value) {
    *value_ = value;
}
void JsonWriter::SetJson(const Json& value) {
    *value_ = value;
}
void JsonWriter::SetArray() {
    *value_ = Json::array();
}

// Keeps members that are already there, so several writers can add to one object.
void JsonWriter::SetObject() {
    if (!value_->is_object())
        *value_ = Json::object();
}

void JsonWriter::SetFloat(float value) {
    // Goes through the shortest decimal text: 0.1f widened directly would be written as
    // 0.10000000149011612, this way as 0.1.
    SetDouble(NumberInText<double>(fmt::format("{}", value)).value_or(value));
}

void JsonWriter::SetDouble(double value) {
    // JSON has no word for these, and a null in their place would not read back.
    if (std::isfinite(value))
        *value_ = value;
    else
        *value_ = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// A null value turns into an array here, so SetArray matters mainly for a list that may stay
// empty.
JsonWriter JsonWriter::AddItem() {
    return {value_->emplace_back(), enums_};
}

// A name that exists already yields the same member again, to be overwritten.
JsonWriter JsonWriter::AddMember(std::string_view name) {
    return {(*value_)[std::string(name)], enums_};
}

// Walks the members of the text and not the slots, which is how an unknown name is noticed. Each
// `address` must point to the type that its `read` expects.
void detail::ReadSlots(const JsonReader& in, std::span<const FieldSlot> slots) {
    in.ForEachMember([&](std::string_view name, const JsonReader& member) {
        const auto slot = std::ranges::find(slots, name, &FieldSlot::name);
        if (slot != slots.end())
            slot->read(member, slot->address);
        else if (in.Options().strict && !name.starts_with('$'))
            member.Reject("there is no such field");
    });
}

// `names` holds one letter for each value. Values that the input leaves out stay as they were: [1,
// 2] read over three floats keeps the third, and null keeps them all.
void detail::ReadFloats(const JsonReader& in, std::span<float> values, std::string_view names) {
    if (in.IsNumber()) {
        std::ranges::fill(values, in.As<float>());
    } else if (in.IsObject()) {
        for (size_t i = 0; i < values.size(); ++i)
            in.ReadMember(names.substr(i, 1), values[i]);
    } else if (in.Size() > values.size()) {
        in.Reject(fmt::format("expected at most {} numbers", values.size()));
    } else {
        for (size_t i = 0; i < in.Size(); ++i)
            values[i] = in.At(i).As<float>();
    }
}

void detail::WriteFloats(JsonWriter out, std::span<const float> values, std::string_view names) {
    for (size_t i = 0; i < values.size(); ++i)
        out.WriteMember(names.substr(i, 1), values[i]);
}

// `names` is null for plain integer keys. `member` serves only to give the error its path.
int64_t detail::ReadIntegerKey(const JsonReader& member, std::string_view key, const EnumNames* names) {
    const std::optional<int64_t> value =
        names ? std::optional<int64_t>(names->Parse(key, true)) : NumberInText<int64_t>(key);
    if (!value)
        member.Reject(fmt::format("the key is no {}", names ? names->typeName : "whole number"));
    return *value;
}

void Codec<Color>::Read(const JsonReader& in, Color& color) {
    if (in.IsString()) {
        const std::optional<Color> parsed = Color::Parse(in.AsString());
        if (!parsed)
            in.Reject(fmt::format("{} is no colour", in.Text()));
        color = *parsed;
        return;
    }
    // Missing channels come from opaque black and not from the old colour: {"r": 1} gives 1, 0, 0,
    // 1. A single number fills alpha as well.
    std::array channels{0.f, 0.f, 0.f, 1.f};
    detail::ReadFloats(in, channels, "rgba");
    color = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Write(JsonWriter out, const Color& color) {
    detail::WriteFloats(out, std::array{color.r, color.g, color.b, color.a}, "rgba");
}

} // namespace engine
