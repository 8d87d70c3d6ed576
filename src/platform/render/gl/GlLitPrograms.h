#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/ShaderSources.h"

namespace grue {

// The lit shader's variants, built on first use, with their uniform locations.
class GlLitPrograms {
public:
    struct Program {
        GlShader shader;
        GLint viewProjection, shadowMatrix, shadowStrength, shadowTexel, grade, vignette, cameraPosition,
            ambientSky, ambientGround, directionalDirection, directionalColour, pointPosition, pointColour;
        // The camera pass whose uniforms it holds.
        std::int64_t pass = -1;

        Program(const ShaderSources::LitFeatures& features, GlslDialect dialect);
    };

    explicit GlLitPrograms(GlslDialect dialect) : dialect_(dialect) {}

    Program& Get(const ShaderSources::LitFeatures& features);
    // Builds the four variants of a light setting at once (with and without dissolve and
    // texture), so a model's first dissolve does not stall a frame to compile its shader.
    void Prepare(ShaderSources::LitFeatures lighting);

private:
    GlslDialect dialect_;
    std::vector<std::pair<ShaderSources::LitFeatures, std::unique_ptr<Program>>> programs_;
};

}  // namespace grue
