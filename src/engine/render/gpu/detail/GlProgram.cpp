/*
 * Turns GLSL files into a linked program and feeds it uniform values. `Load` joins a shader's file
 * and its includes into one text, compiles that text once for each of the two stages, links them
 * and hands the program to the constructor, which lists the active uniforms. `Use` then looks each
 * of these up in the property blocks it is given. The helpers report failure by throwing, which
 * `Load` turns into a console message and a null result. All of it needs the context to be
 * current.
 */
#include "engine/render/gpu/detail/GlProgram.h"

#include "base/Console.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace vellora::engine {
namespace {

// GLSL ES wants `#version` ahead of any other code, so this text precedes the macros. Fragment
// shaders have no default precision for floats, and `sampler2D` defaults to low, hence the other
// lines.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      "precision highp sampler2D;\n";

// Appends a file, with the text of each included file in place of its include line. `seen` lets a
// file in only once, which also ends circular includes.
void AppendSource(const std::string& folder, const std::string& file, std::set<std::string>& seen, std::string& text) {
    if (!seen.insert(file).second) {
        return;
    }
    std::ifstream stream(folder + "/" + file);
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot read {}", file));
    }
    constexpr std::string_view Include = "#include \"";
    // Files are numbered from 1 in the order they are first met, and `#line` carries that number
    // into the messages of the shader compiler.
    const std::size_t fileNumber = seen.size();
    text += fmt::format("#line 1 {}\n", fileNumber);
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        ++lineNumber;
        if (line.starts_with(Include)) {
            AppendSource(folder, line.substr(Include.size(), line.rfind('"') - Include.size()), seen, text);
            line = fmt::format("#line {} {}", lineNumber + 1, fileNumber);
        }
        text += line + '\n';
    }
}

/// The macros that follow the shader's name, then its file with everything that it includes.
std::string ReadSource(const std::string& folder, const std::string& shader) {
    // For example, "Lit FOG" gives `#define FOG 1` followed by the text of Lit.glsl, so the file
    // can test the macro from its first line.
    std::istringstream words(shader);
    std::string file;
    words >> file;
    std::string text;
    for (std::string macro; words >> macro;) {
        text += fmt::format("#define {} 1\n", macro);
    }
    std::set<std::string> seen;
    AppendSource(folder, file + ".glsl", seen, text);
    return text;
}

void AttachStage(GLuint program, GLenum kind, std::string_view macro, const std::string& source) {
    const std::string text = fmt::format("{}#define {} 1\n{}", Preamble, macro, source);
    const char* const pointer = text.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &pointer, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // While the stage is attached this only marks it for deletion. Its status and log can still be
    // read below, and deleting the program after a failure frees it as well.
    glDeleteShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048] = "";
        glGetShaderInfoLog(stage, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("{}: {}", macro, log));
    }
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(log);
    }
    // The stages are already deleted, so detaching them frees their compiled code, which the program no longer needs.
    GLuint stages[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, stages);
    for (GLsizei index = 0; index < count; ++index) {
        glDetachShader(program, stages[index]);
    }
}

const PropertyBlock::Value* FindValue(std::initializer_list<const PropertyBlock*> blocks, PropertyId id) {
    for (const PropertyBlock* block : blocks) {
        if (const auto* value = block ? block->Find(id) : nullptr) {
            return value;
        }
    }
    return nullptr;
}

// Accepts null, for which `get_if` gives null too. That and any value that is neither a vector nor
// a number come out as zero, while a single number fills all four components.
Vector4 AsVector(const PropertyBlock::Value* value) {
    if (const auto* vector = std::get_if<Vector4>(value)) {
        return *vector;
    }
    if (const auto* number = std::get_if<float>(value)) {
        return Vector4(*number);
    }
    const auto* integer = std::get_if<int>(value);
    return Vector4(integer ? static_cast<float>(*integer) : 0.0f);
}

} // namespace

std::unique_ptr<GlProgram> GlProgram::Load(const std::string& folder, const std::string& shader, bool skinned) {
    const GLuint program = glCreateProgram();
    try {
        const std::string source = ReadSource(folder, skinned ? shader + " SKINNED" : shader);
        AttachStage(program, GL_VERTEX_SHADER, "VERTEX", source);
        AttachStage(program, GL_FRAGMENT_SHADER, "FRAGMENT", source);
        Link(program);
        return std::make_unique<GlProgram>(program);
    } catch (const std::runtime_error& error) {
        glDeleteProgram(program);
        Console::Error("Shader \"{}\": {}", shader, error.what());
        return nullptr;
    }
}

GlProgram::GlProgram(GLuint name) : name(name) {
    // `glUniform1i` below writes to the program in use, so this must come first.
    glUseProgram(name);
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    GLint nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char buffer[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, static_cast<GLuint>(index), sizeof buffer, nullptr, &length, &type, buffer);
        const std::string_view fullName(buffer);
        const GLint location = glGetUniformLocation(name, buffer);
        // GL reports an array under the name of its first element, so `Bones[0]` is stored as
        // `Bones`, the name without an index.
        uniforms.push_back({fullName.substr(0, fullName.find('[')), location, type, length, nextUnit});
        if (type == GL_SAMPLER_2D) {
            // Each sampler keeps the unit it gets here, counted up from 0, so `Use` only has to
            // bind textures to units.
            glUniform1i(location, nextUnit++);
        }
    }
}

void GlProgram::Use(std::initializer_list<const PropertyBlock*> blocks, GlResources& resources,
                    const Texture& fallback) {
    glUseProgram(name);
    for (Uniform& uniform : uniforms) {
        // Without a value a sampler gets the fallback texture, a matrix the identity and a scalar
        // or vector zero, so none of these keeps what an earlier draw set.
        const PropertyBlock::Value* value = FindValue(blocks, uniform.Id);
        if (uniform.Type == GL_SAMPLER_2D) {
            const auto* texture = std::get_if<std::shared_ptr<const Texture>>(value);
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + uniform.TextureUnit));
            resources.Bind(texture && *texture ? **texture : fallback);
        } else if (uniform.Type == GL_FLOAT_MAT4) {
            const auto* found = std::get_if<Matrix4>(value);
            const Matrix4 matrix = found ? *found : Matrix4(1);
            glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, &matrix[0][0]);
        } else if (const auto* array = std::get_if<std::vector<Vector4>>(value)) {
            // Neither side may be overrun: 40 vectors for an array of 32 set 32 entries, and 10
            // vectors set the first 10.
            const GLint length = std::min(uniform.ArrayLength, static_cast<GLint>(array->size()));
            glUniform4fv(uniform.Location, length, reinterpret_cast<const float*>(array->data()));
        } else {
            SetNumbers(uniform, value);
        }
    }
}

void GlProgram::SetNumbers(Uniform& uniform, const PropertyBlock::Value* value) {
    const Vector4 numbers = AsVector(value);
    // Linking sets uniforms to zero, so the zero that `Current` starts with already agrees with
    // GL.
    if (numbers == uniform.Current) {
        return;
    }
    uniform.Current = numbers;
    switch (uniform.Type) {
        case GL_FLOAT: glUniform1f(uniform.Location, numbers.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, &numbers.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, &numbers.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, &numbers.x); break;
        default: glUniform1i(uniform.Location, static_cast<GLint>(numbers.x)); break;
    }
}

} // namespace vellora::engine
