#pragma once

#include <string_view>
#include <vector>

/// Lists the fields of a class once, in its public section: ENGINE_FIELDS(id, level, items_). JSON,
/// template loading and cloning all derive from that list. A trailing underscore is not part of a name.
#define ENGINE_FIELDS(...) ENGINE_VISITOR(VisitFields, , __VA_ARGS__)
/// The same for a class that adds fields to those of its base, which come first.
#define ENGINE_DERIVED_FIELDS(Base, ...) ENGINE_VISITOR(VisitFields, Base::VisitFields(visit), __VA_ARGS__)

/// Defines `Function(visit)`, which runs `first` and then calls `visit(name, member)` for each member.
#define ENGINE_VISITOR(Function, first, ...) \
    template <class Visitor> void Function(Visitor&& visit) { \
        first; \
        static const auto fieldNames = ::engine::detail::SplitNames(#__VA_ARGS__); \
        ::engine::detail::VisitNamed(visit, fieldNames.data() __VA_OPT__(, ) __VA_ARGS__); \
    } \
    static_assert(true)

namespace engine {
namespace detail {

/// The text without blanks around it and without a trailing underscore.
std::string_view BareName(std::string_view text);
std::vector<std::string_view> SplitNames(std::string_view list);

template <class Visitor, class... Members>
void VisitNamed([[maybe_unused]] Visitor& visit, [[maybe_unused]] const std::string_view* names, Members&... members) {
    (visit(*names++, members), ...);
}

struct IgnoreField {
    template <class T> void operator()(std::string_view, T&) const {}
};

} // namespace detail

template <class T>
concept Described = requires(T& value) {
    value.VisitFields(detail::IgnoreField{});
};

} // namespace engine
