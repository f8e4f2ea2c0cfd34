#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// The name of a uniform, which can only be made from a literal: uniforms are found by the address of their name, so
/// a name built at run time would be looked up, and kept, once a call.
class UniformName {
public:
    template <size_t N> consteval UniformName(const char (&text)[N]) : text_(text) {}
    const char* Text() const { return text_; }

private:
    const char* text_;
};

/// A vertex and a fragment shader with optional features. Each combination that is used is compiled on its
/// own, so a pixel pays only for what it needs.
class Shader {
public:
    /// The feature at index n is the macro that bit n of Use defines.
    Shader(std::string_view vertex, std::string_view fragment, std::vector<std::string_view> features);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use(unsigned features = 0);

    /// These set a uniform of the combination in use, if it has it.
    void Set(UniformName name, int value);
    void Set(UniformName name, float value);
    void Set(UniformName name, Vec2 value);
    void Set(UniformName name, Vec3 value);
    void Set(UniformName name, Vec4 value);
    void Set(UniformName name, Color value);
    void Set(UniformName name, const Mat4& value);
    void Set(UniformName name, std::span<const Vec4> values);

private:
    struct Location {
        const char* name;
        int location;
    };
    struct Program {
        unsigned name = 0;
        /// Found by the name's address: a program has a handful, and a frame sets thousands.
        std::vector<Location> locations;
    };

    unsigned Link(unsigned features) const;
    int Locate(UniformName name);

    std::string_view vertex_;
    std::string_view fragment_;
    std::vector<std::string_view> features_;
    std::map<unsigned, Program> programs_;
    Program* inUse_ = nullptr;
};

} // namespace engine
