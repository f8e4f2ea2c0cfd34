/*
 * Builds one GL program for each combination of features, at its first use, and keeps it until the
 * shader is destroyed. Use selects the program that the Set overloads then write to, so it must
 * come before them, with no other program made current in between. Each program remembers its own
 * uniform locations, since these can differ from one combination to the next.
 */
#include "engine/render/gl/Shader.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char problem[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when its program is deleted.
    glDeleteShader(shader);
    if (!compiled)
        Fail("A shader does not compile: {}", problem);
}

} // namespace

// The sources are kept as views and read again for each new combination, so their text must
// outlive the shader.
Shader::Shader(std::string_view vertex, std::string_view fragment, std::vector<std::string_view> features)
    : vertex_(vertex), fragment_(fragment), features_(std::move(features)) {}

Shader::~Shader() {
    for (const auto& [features, program] : programs_)
        glDeleteProgram(program.name);
}

void Shader::Use(unsigned features) {
    // A map does not move its entries, so this pointer holds when other combinations are added. A
    // new entry has the name 0, which GL gives to no program.
    inUse_ = &programs_[features];
    if (inUse_->name == 0)
        inUse_->name = Link(features);
    glUseProgram(inUse_->name);
}

unsigned Shader::Link(unsigned features) const {
    // The version must be the first thing in the source, which is why the shader texts carry none
    // of their own.
    std::string head = "#version 300 es\nprecision highp float;\n";
    // Features of 5 define the names at index 0 and 2. Both stages get the same head.
    for (size_t i = 0; i < features_.size(); ++i)
        if (features & 1 << i)
            head += fmt::format("#define {}\n", features_[i]);

    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, head + std::string(vertex_));
    AttachStage(program, GL_FRAGMENT_SHADER, head + std::string(fragment_));
    glLinkProgram(program);
    GLint linked = 0;
    char problem[1024] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
    if (!linked)
        Fail("A shader does not link: {}", problem);
    return program;
}

// Names are compared by address, not by letters. A uniform that the program lacks is kept as -1,
// which glUniform ignores without an error, so callers may set what a combination does not use.
int Shader::Locate(UniformName name) {
    std::vector<Location>& locations = inUse_->locations;
    for (const Location& known : locations)
        if (known.name == name.Text())
            return known.location;
    // The same name written in another place may be a literal of its own, and is then looked up once more.
    return locations.emplace_back(name.Text(), glGetUniformLocation(inUse_->name, name.Text())).location;
}

void Shader::Set(UniformName name, int value) {
    glUniform1i(Locate(name), value);
}

void Shader::Set(UniformName name, float value) {
    glUniform1f(Locate(name), value);
}

void Shader::Set(UniformName name, Vec2 value) {
    glUniform2fv(Locate(name), 1, &value.x);
}

void Shader::Set(UniformName name, Vec3 value) {
    glUniform3fv(Locate(name), 1, &value.x);
}

void Shader::Set(UniformName name, Vec4 value) {
    glUniform4fv(Locate(name), 1, &value.x);
}

void Shader::Set(UniformName name, Color value) {
    glUniform4f(Locate(name), value.r, value.g, value.b, value.a);
}

void Shader::Set(UniformName name, const Mat4& value) {
    // GL_FALSE, as glm stores its matrices by column, the way GL reads them.
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

// The span must not be empty, because its first element is read for the address.
void Shader::Set(UniformName name, std::span<const Vec4> values) {
    glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

} // namespace engine
