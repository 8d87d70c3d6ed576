/*
 * Compiles variants of the lit shader on demand and keeps each one with its uniform locations. Get
 * looks a feature set up and builds it on a miss; Prepare runs Get over the dissolve and texture
 * combinations ahead of drawing.
 */
#include "platform/render/gl/GlLitPrograms.h"

namespace grue {

GlLitPrograms::Program::Program(const ShaderSources::LitFeatures& features, GlslDialect dialect)
    : shader(ShaderSources::LitVertex(features), ShaderSources::LitFragment(features), dialect) {
    auto u = [this](const char* name) { return shader.Uniform(name); };
    viewProjection = u("uViewProjection");
    shadowMatrix = u("uShadowMatrix");
    shadowStrength = u("uShadowStrength");
    shadowTexel = u("uShadowTexel");
    grade = u("uGrade");
    vignette = u("uVignette");
    cameraPosition = u("uCameraPosition");
    ambientSky = u("uAmbientSky");
    ambientGround = u("uAmbientGround");
    directionalDirection = u("uDirectionalDirection");
    directionalColour = u("uDirectionalColour");
    pointPosition = u("uPointPosition");
    pointColour = u("uPointColour");
    // Texture units never change: materials on 0, the shadow map on 1.
    shader.Use();
    // glUniform1i writes to the program in use, hence Use() first. The program keeps the values,
    // so once is enough.
    glUniform1i(u("uMainTexture"), 0);
    glUniform1i(u("uShadowMap"), 1);
}

GlLitPrograms::Program& GlLitPrograms::Get(const ShaderSources::LitFeatures& features) {
    for (auto& [key, program] : programs_) {
        if (key == features) return *program;
    }
    // Each program has its own heap allocation, so references returned earlier stay valid when the
    // vector grows.
    programs_.emplace_back(features, std::make_unique<Program>(features, dialect_));
    return *programs_.back().second;
}

void GlLitPrograms::Prepare(ShaderSources::LitFeatures lighting) {
    for (bool dissolve : {false, true}) {
        for (bool textured : {false, true}) {
            // Both flags are overwritten in the by-value copy, so the caller's settings for them
            // do not matter.
            lighting.dissolve = dissolve;
            lighting.textured = textured;
            Get(lighting);
        }
    }
}

}  // namespace grue
