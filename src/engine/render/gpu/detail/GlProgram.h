#pragma once

#include "engine/render/gpu/PropertyBlock.h"
#include "engine/render/gpu/detail/GlResources.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vellora::engine {

/// A linked shader that knows its uniforms. It goes with the context.
class GlProgram {
public:
    /// `shader` is written as a material writes it. Null, after one report, when it is missing or faulty.
    static std::unique_ptr<GlProgram> Load(const std::string& folder, const std::string& shader, bool skinned);

    explicit GlProgram(GLuint name);

    /// Selects the program and gives each uniform its value from the first of `blocks` that has one.
    void Use(std::initializer_list<const PropertyBlock*> blocks, GlResources& resources, const Texture& fallback);

private:
    struct Uniform {
        PropertyId Id;
        GLint Location;
        GLenum Type;
        GLint ArrayLength;
        GLint TextureUnit;
        /// What a scalar or vector was last set to, to skip the call when it stays.
        Vector4 Current{0};
    };

    static void SetNumbers(Uniform& uniform, const PropertyBlock::Value* value);

    GLuint name;
    std::vector<Uniform> uniforms;
};

} // namespace vellora::engine
