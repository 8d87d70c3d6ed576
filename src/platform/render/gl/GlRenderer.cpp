#include "platform/render/gl/GlRenderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/ShaderSources.h"

namespace grue {
namespace {

// The shadow map covers the view out to this distance: the rows around the character.
constexpr float kShadowDistance = 28.0f;
constexpr float kShadowStrength = 0.75f;
constexpr std::int64_t kSweepInterval = 120;

GLuint MakeBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

void AppendVec4(std::vector<float>& out, const glm::vec4& v) { out.insert(out.end(), {v.x, v.y, v.z, v.w}); }

void AppendInstance(std::vector<float>& out, const DrawItem& item) {
    const Material& m = *item.material;
    const float* model = glm::value_ptr(item.model);
    out.insert(out.end(), model, model + 16);
    AppendVec4(out, RenderQueue::DrawColour(m));
    AppendVec4(out, glm::vec4(glm::vec3(m.GetColor(Material::kEmissionColor)),
                              std::clamp(m.GetFloat(Material::kDissolveOffset), 0.0f, 1.0f)));
    AppendVec4(out, glm::vec4(glm::vec3(m.GetColor(Material::kSpecularColor)),
                              std::clamp(m.GetFloat(Material::kSmoothness), 0.0f, 1.0f)));
    AppendVec4(out, glm::vec4(glm::vec3(m.GetColor(Material::kDissolveEdgeColor)), 0.0f));
}

}  // namespace

GlRenderer::GlRenderer(Engine& engine, glm::ivec2 outputSize)
    : RenderSystem(engine, outputSize),
      instanceBuffer_(MakeBuffer()),
      lit_(ShaderSources::LitVertex(), ShaderSources::LitFragment(), GlShader::CurrentDialect()),
      shadow_(ShaderSources::ShadowVertex(), ShaderSources::ShadowFragment(), GlShader::CurrentDialect()),
      meshes_(instanceBuffer_) {
    auto u = [this](const char* name) { return lit_.Uniform(name); };
    litUniforms_ = {u("uViewProjection"),       u("uShadowMatrix"),         u("uMainTexture"),
                    u("uShadowMap"),            u("uShadowStrength"),       u("uShadowTexel"),
                    u("uCameraPosition"),       u("uAmbientSky"),           u("uAmbientGround"),
                    u("uDirectionalCount"),     u("uDirectionalDirection"), u("uDirectionalColour"),
                    u("uPointCount"),           u("uPointPosition"),        u("uPointColour")};
    shadowViewProjection_ = shadow_.Uniform("uViewProjection");
    lit_.Use();
    glUniform1i(litUniforms_.mainTexture, 0);
    glUniform1i(litUniforms_.shadowMap, 1);
}

GlRenderer::~GlRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

void GlRenderer::Render() {
    ++frame_;
    target_.BindAtSize(screenSize());
    std::vector<Camera*> cameras = engine().FindObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    std::vector<MeshRenderer*> renderers = engine().FindObjectsOfType<MeshRenderer>();
    for (const Camera* camera : cameras) DrawCamera(*camera, renderers);

    for (OverlayPass* pass : overlayPasses()) {
        target_.BindAtSize(target_.size());
        pass->DrawOverlay(target_.size());
    }
    Present();
    if (frame_ % kSweepInterval == 0) {
        meshes_.Sweep(frame_);
        textures_.Sweep(frame_);
    }
}

void GlRenderer::DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers) {
    glm::ivec2 size = target_.size();
    float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    glm::mat4 view = camera.viewMatrix();
    glm::mat4 viewProjection = camera.projectionMatrix(aspect) * view;
    glm::vec3 eye = camera.gameObject()->position();
    auto drawsLayer = [&camera](int layer) { return camera.DrawsLayer(layer); };

    RenderQueue queue = RenderQueue::Build(renderers, {viewProjection, eye, drawsLayer, false});
    LightSet lights = LightSet::Gather(engine().FindObjectsOfType<Light>(), engine().FindObjectOfType<AmbientLight>(),
                                       eye);
    glm::mat4 lightViewProjection(1.0f);
    std::vector<DrawItem> casters;
    if (lights.shadows) {
        lightViewProjection = GlShadowMap::Fit(view, camera.projectionMatrix(aspect, kShadowDistance),
                                               lights.directional.front().direction);
        casters = RenderQueue::Build(renderers, {lightViewProjection, eye, drawsLayer, true}).opaque;
    }
    UploadInstances({&casters, &queue.opaque, &queue.transparent});

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    if (lights.shadows) {
        shadowMap_.BeginDrawing();
        shadow_.Use();
        glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        // Both faces, pushed back a little, so lit faces do not shadow themselves.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        DrawItems(casters, 0, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
        target_.BindAtSize(size);
    }

    const glm::vec4& background = camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(camera.clearFlags == Camera::ClearFlags::SolidColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                                                : GL_DEPTH_BUFFER_BIT);
    lit_.Use();
    SetLitUniforms(viewProjection, eye, lights, GlShadowMap::TextureMatrix(lightViewProjection));
    shadowMap_.BindForSampling(GL_TEXTURE1);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawItems(queue.opaque, casters.size(), true);

    glEnable(GL_BLEND);
    // Colour blends over what lies behind; the picture's alpha stays opaque for captures.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(queue.transparent, casters.size() + queue.opaque.size(), true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::UploadInstances(const std::vector<const std::vector<DrawItem>*>& lists) {
    instanceData_.clear();
    for (const auto* list : lists) {
        for (const DrawItem& item : *list) AppendInstance(instanceData_, item);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time: the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawItems(const std::vector<DrawItem>& items, std::size_t firstInstance, bool lit) {
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin + 1;
        while (end < items.size() && RenderQueue::SameBatch(items[begin], items[end])) ++end;
        const DrawItem& item = items[begin];
        meshes_.Bind(item.renderer->mesh, frame_);
        meshes_.BindInstances(firstInstance + begin);
        if (lit) textures_.Bind(item.material->mainTexture(), frame_);
        // The view mirrors z, which turns every triangle's winding; a mirrored object turns it back.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.subMesh.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(item.subMesh.firstIndex * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(end - begin));
        begin = end;
    }
    glBindVertexArray(0);
}

void GlRenderer::SetLitUniforms(const glm::mat4& viewProjection, const glm::vec3& eye, const LightSet& lights,
                                const glm::mat4& shadowMatrix) {
    const LitUniforms& u = litUniforms_;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1f(u.shadowStrength, lights.shadows ? kShadowStrength : 0.0f);
    glUniform2f(u.shadowTexel, 1.0f / GlShadowMap::kSize, 1.0f / GlShadowMap::kSize);
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(eye));
    glUniform3fv(u.ambientSky, 1, glm::value_ptr(lights.ambientSky));
    glUniform3fv(u.ambientGround, 1, glm::value_ptr(lights.ambientGround));

    glm::vec3 directions[LightSet::kMaxDirectional], colours[LightSet::kMaxDirectional];
    for (std::size_t i = 0; i < lights.directional.size(); ++i) {
        directions[i] = glm::normalize(lights.directional[i].direction);
        colours[i] = lights.directional[i].colour;
    }
    auto directionalCount = static_cast<GLsizei>(lights.directional.size());
    glUniform1i(u.directionalCount, directionalCount);
    if (directionalCount > 0) {
        glUniform3fv(u.directionalDirection, directionalCount, glm::value_ptr(directions[0]));
        glUniform3fv(u.directionalColour, directionalCount, glm::value_ptr(colours[0]));
    }

    glm::vec4 positions[LightSet::kMaxPoint];
    glm::vec3 pointColours[LightSet::kMaxPoint];
    for (std::size_t i = 0; i < lights.points.size(); ++i) {
        positions[i] = glm::vec4(lights.points[i].position, lights.points[i].range);
        pointColours[i] = lights.points[i].colour;
    }
    auto pointCount = static_cast<GLsizei>(lights.points.size());
    glUniform1i(u.pointCount, pointCount);
    if (pointCount > 0) {
        glUniform4fv(u.pointPosition, pointCount, glm::value_ptr(positions[0]));
        glUniform3fv(u.pointColour, pointCount, glm::value_ptr(pointColours[0]));
    }
}

void GlRenderer::Present() {
    glm::ivec2 from = target_.size();
    glm::ivec2 to = outputSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, from == to ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint GlRenderer::TextureName(const std::shared_ptr<Texture>& texture) { return textures_.Name(texture, frame_); }

Image GlRenderer::CaptureScreen() {
    glm::ivec2 size = target_.size();
    if (size.x == 0) return Image(screenSize().x, screenSize().y);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return Image::FromBottomUpRows(size.x, size.y, rgba);
}

}  // namespace grue
