/*
 * Draws a frame from the scene's cameras down to the window, and reads the window back for
 * captures. Render picks where the cameras draw, lets DrawCamera add each one's picture in turn,
 * then runs the full-screen passes and the overlays. DrawCamera gathers all its instances into one
 * buffer before drawing, and every draw finds its rows by an offset into it, so the order of
 * upload and the offsets must agree. Programs, meshes and textures are shared by the cameras;
 * pass_ tells the programs when their uniforms are out of date, and frame_ goes to the caches.
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/PostProcessing.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/ShadowFit.h"

namespace grue {
namespace {

constexpr float kShadowStrength = 0.75f;
// Texels a side of the shadow map at full render scale; lower quality levels get fewer. The map
// covers only the ground in view, about 20 m by 15 m, so this gives texels of a few centimetres.
constexpr int kShadowMapSize = 512;
constexpr int kSmallestShadowMap = 256;
// frame_ is raised before it is tested, so the caches are swept on frames 120, 240 and so on.
constexpr std::int64_t kSweepInterval = 120;

GLuint MakeBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

void AppendVec4(std::vector<float>& out, const glm::vec4& v) {
    out.insert(out.end(), {v.x, v.y, v.z, v.w});
}

// Writes one row of 32 floats: 16 for the model matrix, column by column, then four vectors of 4.
// The spare fourth components carry the dissolve offset and the smoothness, each held to 0..1.
// UploadInstances must give blob shadows rows of the same length.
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

// Asks whether the window has at least the 24 bits of depth that GlRenderTarget gives the picture,
// so that drawing straight into it loses no precision. The type is queried first because the size
// can be asked only of an attachment that exists. Leaves the window bound.
bool WindowHasDepth() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type != GL_FRAMEBUFFER_DEFAULT) return false;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= 24;
}

// Fills in only what depends on the lights: DrawCamera adds the grade, and UseLitProgram sets
// dissolve and texture for each item.
ShaderSources::LitFeatures LightingOf(const LightSet& lights) {
    ShaderSources::LitFeatures f;
    f.directionalLights = static_cast<int>(lights.directional.size());
    f.pointLights = static_cast<int>(lights.points.size());
    f.shadows = lights.shadows;
    return f;
}

}  // namespace

// Members are initialised in the order the class declares them, and instanceBuffer_ has to stay
// ahead of meshes_, which is given its name.
GlRenderer::GlRenderer(Engine& engine, glm::ivec2 outputSize)
    : RenderSystem(engine, outputSize),
      windowHasDepth_(WindowHasDepth()),
      instanceBuffer_(MakeBuffer()),
      litPrograms_(GlShader::CurrentDialect()),
      meshes_(instanceBuffer_),
      postChain_(GlShader::CurrentDialect()),
      blobProgram_(ShaderSources::BlobVertex(), ShaderSources::BlobFragment(), GlShader::CurrentDialect()),
      blobSquare_(MeshShapes::Plane({1.0f, 1.0f})) {
    for (bool dissolve : {false, true}) shadowPrograms_[dissolve] = std::make_unique<ShadowProgram>(dissolve);
}

// The shader has to be declared before viewProjection, whose value is looked up in the built
// program.
GlRenderer::ShadowProgram::ShadowProgram(bool dissolve)
    : shader(ShaderSources::ShadowVertex(dissolve), ShaderSources::ShadowFragment(dissolve),
             GlShader::CurrentDialect()),
      viewProjection(shader.Uniform("uViewProjection")) {}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::Render() {
    ++frame_;
    screenReader_.Reserve(screenSize());
    std::vector<Camera*> cameras = engine().FindObjectsOfType<Camera>();
    // Lower depths draw first and cameras of equal depth keep their order: depths 0, 1, 0 draw as
    // first, third, second.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        // No 3D picture (the start scene): the window is cleared black where it stands, so the
        // first frame waits for no post or blit shader to be built.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, outputSize().x, outputSize().y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Gathered before the target is chosen, since a single pass that draws this frame rules
        // out drawing into the window. When the cameras do draw there, Run is skipped and no pass
        // is executed or cleaned up.
        std::vector<ScriptableRenderPass*> passes = FramePasses();
        // At the window's own size, with no full-screen pass to feed, the cameras draw straight
        // into the window: the software renderer's copy of a whole picture costs as much as a
        // quarter of the frame.
        direct_ = windowHasDepth_ && screenSize() == outputSize() &&
                  std::none_of(passes.begin(), passes.end(),
                               [](const ScriptableRenderPass* pass) { return pass->DrawsThisFrame(); });
        // DrawCamera expects the picture to be bound already; it binds it again itself only after
        // drawing a shadow map.
        BindPicture();
        std::vector<MeshRenderer*> renderers = engine().FindObjectsOfType<MeshRenderer>();
        // Must be settled before the first camera, as Clear, the choice of lit programs and their
        // uniforms all consult it.
        grade_ = Grade();
        for (const Camera* camera : cameras) DrawCamera(*camera, renderers);
        if (!direct_) pictureCopy_.ToWindow(postChain_.Run(target_, passes), outputSize());
    }
    // Set for a frame without cameras too: from here on captures read the window.
    drawn_ = true;
    // The interface draws onto the window at its own pixels, whatever the 3D picture's scale.
    for (OverlayPass* pass : overlayPasses()) {
        // Bound again for each overlay, so that none depends on the framebuffer or viewport the
        // one before it left.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, outputSize().x, outputSize().y);
        pass->DrawOverlay(screenSize(), outputSize());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (frame_ % kSweepInterval == 0) {
        meshes_.Sweep(frame_);
        textures_.Sweep(frame_);
    }
}

// Draws one camera in a fixed order: shadow map, clear, opaque items, blob shadows, see-through
// items. Everything that can switch shadows off is decided before LightingOf copies the flag, so
// the programs chosen agree with the map that is drawn.
void GlRenderer::DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers) {
    // A new number for each camera, never reset within the renderer's life, makes each lit program
    // take this camera's uniforms on its first use.
    ++pass_;
    glm::ivec2 size = screenSize();
    float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    glm::mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
    glm::vec3 eye = camera.gameObject()->position();
    auto drawsLayer = [&camera](int layer) { return camera.DrawsLayer(layer); };

    RenderQueue::View view{viewProjection, eye, drawsLayer, false};
    RenderQueue queue = RenderQueue::Build(renderers, view);
    if (queue.opaque.empty() && queue.transparent.empty()) {
        // A camera with nothing in its layers now (the RedavIvo's, most of a run) only clears:
        // no lights to gather and no shadow map to draw.
        Clear(camera);
        return;
    }
    AppendInstanceSources(view, queue);
    LightSet lights =
        LightSet::Gather(engine().FindObjectsOfType<Light>(), engine().FindObjectOfType<AmbientLight>(), eye);
    const RenderPipelineAsset* pipeline = GraphicsSettings::renderPipelineAsset.get();
    if (pipeline && !pipeline->shadows) lights.shadows = false;
    int fullMap = pipeline ? pipeline->shadowMapSize : kShadowMapSize;
    // The map shrinks with the render scale but not below 256 and never grows past its full size:
    // from 512, a scale of 0.75 gives 384, 0.4 gives 204 and so 256, and 2.0 stays at 512.
    int mapSize = std::max(kSmallestShadowMap, static_cast<int>(fullMap * std::min(1.0f, renderScale())));
    std::vector<BlobShadow> blobs;
    // Below the pipeline's threshold blobs replace the shadow map, so a pass never has both.
    // Reading the front light here and below relies on lights.shadows being set only when there is
    // a directional light.
    if (lights.shadows && pipeline && renderScale() < pipeline->blobShadowsBelowScale) {
        lights.shadows = false;
        blobs =
            BlobShadows::Place(RenderQueue::Build(renderers, {viewProjection, eye, drawsLayer, true}).opaque,
                               lights.directional.front().direction, pipeline->blobShadows);
    }
    std::optional<glm::mat4> lightViewProjection;
    if (lights.shadows) {
        lightViewProjection =
            ShadowFit::LightViewProjection(viewProjection, lights.directional.front().direction, mapSize);
        // When no light view can be fitted, the pass goes on without shadows.
        lights.shadows = lightViewProjection.has_value();
    }
    // Points at the local lights, so it must not outlive this call. The identity shadow matrix
    // stands until a map is to be drawn; a map of 512 gives a texel of 1/512, about 0.00195.
    PassState pass{viewProjection,
                   eye,
                   &lights,
                   glm::mat4(1.0f),
                   LightingOf(lights),
                   1.0f / static_cast<float>(mapSize)};
    pass.lighting.grade = grade_.has_value();
    // Programs are prepared only when the lighting differs from the last prepared, so a steady
    // scene with one lighting skips this.
    if (!(pass.lighting == preparedLighting_)) {
        litPrograms_.Prepare(pass.lighting);
        preparedLighting_ = pass.lighting;
    }
    std::vector<DrawItem> casters;
    if (lights.shadows) {
        // Built with the light's matrix in place of the camera's, but with the camera's layer
        // test.
        casters = RenderQueue::Build(renderers, {*lightViewProjection, eye, drawsLayer, true}).opaque;
        pass.shadowMatrix = ShadowFit::TextureMatrix(*lightViewProjection);
    }
    // Sets the row order that the draws below count on. With 10 casters, 30 opaque and 5
    // see-through items, the opaque rows start at 10 and the see-through ones at 40.
    UploadInstances({&casters, &queue.opaque, &queue.transparent}, blobs);

    // The state is set afresh for each camera, because the full-screen passes leave the depth test
    // off and the camera before may have changed the rest.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    if (lights.shadows) {
        DrawShadowMap(casters, *lightViewProjection, mapSize);
        // The shadow map was drawn into its own target at its own size, so the picture's
        // framebuffer and viewport have to come back before the clear.
        BindPicture();
    }

    Clear(camera);
    shadowMap_.BindForSampling(GL_TEXTURE1);
    // DrawShadowMap leaves front faces culled.
    glCullFace(GL_BACK);
    DrawItems(queue.opaque, casters.size(), &pass);
    // Blob rows come last in the buffer but are drawn between the two queues, so that they darken
    // the opaque surfaces and see-through items blend over them.
    std::size_t firstBlob = casters.size() + queue.opaque.size() + queue.transparent.size();
    if (!blobs.empty()) DrawBlobShadows(blobs.size(), firstBlob, viewProjection);

    // A source alpha of 0.25 over an opaque picture mixes the colours 0.25 to 0.75, and the alpha
    // comes out as 0.25 + 0.75 = 1.
    glEnable(GL_BLEND);
    // Colour blends over what lies behind; the picture's alpha stays opaque for captures.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through items are still tested against the opaque depth but write none, so they cannot
    // hide one another.
    glDepthMask(GL_FALSE);
    DrawItems(queue.transparent, casters.size() + queue.opaque.size(), &pass);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Sets the viewport along with the framebuffer in both cases. Calling it again within a frame
// keeps what earlier cameras drew, as the size has not changed and nothing is reallocated.
void GlRenderer::BindPicture() {
    if (!direct_) {
        target_.BindAtSize(screenSize());
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, outputSize().x, outputSize().y);
}

// The background is graded here because a clear runs no shader, and the lit pixels around it are
// graded by theirs. Depth is cleared in either case, so a later camera draws over the earlier
// picture wherever its own items fall.
void GlRenderer::Clear(const Camera& camera) {
    glm::vec4 background = camera.backgroundColor;
    if (grade_)
        background =
            glm::vec4(glm::vec3(grade_->matrix * glm::vec4(glm::vec3(background), 1.0f)), background.a);
    glClearColor(background.r, background.g, background.b, background.a);
    // glClear leaves the depth buffer alone while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(camera.clearFlags == Camera::ClearFlags::SolidColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                                                : GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawShadowMap(const std::vector<DrawItem>& casters, const glm::mat4& lightViewProjection,
                               int size) {
    shadowMap_.BeginDrawing(size);
    // Both programs get the matrix up front, since DrawItems switches between them without setting
    // uniforms.
    for (const auto& program : shadowPrograms_) {
        program->shader.Use();
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    }
    // The faces toward the sun only, pushed back a little so they do not shadow themselves: the
    // nearest surface is all the map keeps, and the far faces would double the fill. The light's
    // view does not mirror z as the cameras' does, so those faces wind the cameras' back way.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The push is 1.5 times the face's depth slope plus 3 of the smallest depth steps, so faces
    // slanting away from the light move further than those square to it.
    glPolygonOffset(1.5f, 3.0f);
    // Casters head the instance buffer, hence the offset of 0.
    DrawItems(casters, 0, nullptr);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws all the blobs as instances of one square in a single call. It relies on the depth test
// DrawCamera has switched on, so nearer objects still cover them.
void GlRenderer::DrawBlobShadows(std::size_t count, std::size_t firstInstance,
                                 const glm::mat4& viewProjection) {
    blobProgram_.Use();
    glUniformMatrix4fv(blobProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Darkens what lies beneath; the picture's alpha stays opaque for captures.
    glEnable(GL_BLEND);
    // Zero and one for alpha keep the picture's own value, whatever the blob's.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    meshes_.Bind(blobSquare_, frame_);
    meshes_.BindInstances(firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(blobSquare_->indices().size()),
                            GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Clearing the vector keeps its memory, so later cameras and frames refill it without allocating
// unless they need more rows.
void GlRenderer::UploadInstances(const std::vector<const std::vector<DrawItem>*>& lists,
                                 const std::vector<BlobShadow>& blobs) {
    instanceData_.clear();
    for (const auto* list : lists) {
        for (const DrawItem& item : *list) AppendInstance(instanceData_, item);
    }
    for (const BlobShadow& blob : blobs) {
        const float* model = glm::value_ptr(blob.model);
        instanceData_.insert(instanceData_.end(), model, model + 16);
        AppendVec4(instanceData_, glm::vec4(0.0f, 0.0f, 0.0f, blob.alpha));
        // Pads the row to the common length: 16 + 4 + 12 = 32 floats.
        instanceData_.resize(instanceData_.size() + 12, 0.0f);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time: the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
}

// Joins only neighbours, which keeps both the far-to-near order and the match between an item's
// index and its row. Items A, A, B with firstInstance 10 become a call for 2 instances from row 10
// and one for 1 from row 12. The first item of a run supplies the mesh, texture, culling and
// winding for all of it, so SameBatch must tell apart items that differ in these.
void GlRenderer::DrawItems(const std::vector<DrawItem>& items, std::size_t firstInstance,
                           const PassState* lit) {
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin + 1;
        while (end < items.size() && RenderQueue::SameBatch(items[begin], items[end])) ++end;
        const DrawItem& item = items[begin];
        if (lit) {
            UseLitProgram(item, *lit);
            if (item.texture) textures_.Bind(item.material->mainTexture(), frame_);
            // Through the holes of a dissolving model its inner faces show, so it stays solid.
            if (item.dissolving) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
        } else {
            // Culling is left as DrawShadowMap set it.
            shadowPrograms_[item.dissolving]->shader.Use();
        }
        // The item holds a plain pointer, while the cache is given the owning one: the renderer's
        // mesh, or else that mesh's caster shape.
        const std::shared_ptr<const Mesh>& own = item.renderer->mesh;
        meshes_.Bind(own.get() == item.mesh ? own : own->casterShape(), frame_);
        // The instanced call below takes no first instance, so the starting row has to be set
        // through the attributes.
        meshes_.BindInstances(firstInstance + begin);
        // The view mirrors z, which turns every triangle's winding; a mirrored object turns it back.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        // The index offset is in bytes: a firstIndex of 36 starts at byte 144.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.subMesh.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(item.subMesh.firstIndex * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(end - begin));
        begin = end;
    }
    // With no vertex array bound, later index buffer bindings cannot alter the last mesh's.
    glBindVertexArray(0);
}

// Picks the program for the pass's lighting plus this item's dissolve and texture, and fills its
// uniforms once per camera.
void GlRenderer::UseLitProgram(const DrawItem& item, const PassState& pass) {
    ShaderSources::LitFeatures features = pass.lighting;
    features.dissolve = item.dissolving;
    features.textured = item.texture != nullptr;
    GlLitPrograms::Program& p = litPrograms_.Get(features);
    p.shader.Use();
    // Uniforms stay with their program, so a second use in the same pass needs only the Use above.
    if (p.pass == pass_) return;
    p.pass = pass_;
    const LightSet& lights = *pass.lights;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(pass.shadowMatrix));
    glUniform1f(p.shadowStrength, kShadowStrength);
    glUniform2f(p.shadowTexel, pass.shadowTexel, pass.shadowTexel);
    if (grade_) {
        glm::vec2 size = screenSize();
        glUniformMatrix4fv(p.grade, 1, GL_FALSE, glm::value_ptr(grade_->matrix));
        glUniform3f(p.vignette, grade_->vignette, 1.0f / size.x, 1.0f / size.y);
    }
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(pass.eye));
    glUniform3fv(p.ambientSky, 1, glm::value_ptr(lights.ambientSky));
    glUniform3fv(p.ambientGround, 1, glm::value_ptr(lights.ambientGround));
    // The light counts are part of the features the program was chosen by and come from the same
    // LightSet, so the index stays within the array. A direction must not be zero, as normalising
    // divides by its length.
    for (std::size_t i = 0; i < lights.directional.size(); ++i) {
        auto index = static_cast<GLint>(i);
        glm::vec3 direction = glm::normalize(lights.directional[i].direction);
        glUniform3fv(p.directionalDirection + index, 1, glm::value_ptr(direction));
        glUniform3fv(p.directionalColour + index, 1, glm::value_ptr(lights.directional[i].colour));
    }
    for (std::size_t i = 0; i < lights.points.size(); ++i) {
        auto index = static_cast<GLint>(i);
        // The range travels in the position's fourth component.
        glm::vec4 position(lights.points[i].position, lights.points[i].range);
        glUniform4fv(p.pointPosition + index, 1, glm::value_ptr(position));
        glUniform3fv(p.pointColour + index, 1, glm::value_ptr(lights.points[i].colour));
    }
}

// Without a pipeline asset the list is empty. Features are remembered by address, so Create runs
// once for each, while AddRenderPasses is asked every frame and may give different passes.
std::vector<ScriptableRenderPass*> GlRenderer::FramePasses() {
    std::vector<ScriptableRenderPass*> passes;
    const RenderPipelineAsset* pipeline = GraphicsSettings::renderPipelineAsset.get();
    if (!pipeline) return passes;
    for (const auto& feature : pipeline->rendererFeatures) {
        if (std::find(createdFeatures_.begin(), createdFeatures_.end(), feature.get()) ==
            createdFeatures_.end()) {
            feature->Create();
            createdFeatures_.push_back(feature.get());
        }
        feature->AddRenderPasses(passes);
    }
    return passes;
}

// Grading needs a volume in the scene but no pipeline asset; an asset can only forbid it. An empty
// result leaves the background as it is and selects lit programs without the grade.
std::optional<GlRenderer::FrameGrade> GlRenderer::Grade() {
    const RenderPipelineAsset* pipeline = GraphicsSettings::renderPipelineAsset.get();
    if (pipeline && !pipeline->postProcessing) return std::nullopt;
    const PostProcessVolume* volume = engine().FindObjectOfType<PostProcessVolume>();
    if (!volume) return std::nullopt;
    return FrameGrade{ColourGrade(volume->profile), volume->profile.vignette};
}

GLuint GlRenderer::TextureName(const std::shared_ptr<Texture>& texture) {
    return textures_.Name(texture, frame_);
}

// Uses a reader of its own, so a capture already requested through screenReader_ is not disturbed.
// PictureToRead must come first, because it sets the size that is read next.
Image GlRenderer::CaptureScreen() {
    GlScreenReader reader;
    GLuint picture = PictureToRead();
    reader.Start(picture, captureTarget_.size(), frame_);
    return reader.Take();
}

// Only starts the read; TryTakeCapture hands over the image in a later call, or nothing while
// there is none to take.
void GlRenderer::RequestScreenCapture() {
    GLuint picture = PictureToRead();
    screenReader_.Start(picture, captureTarget_.size(), frame_);
}

std::optional<Image> GlRenderer::TryTakeCapture() {
    return screenReader_.TryTake(frame_);
}

GLuint GlRenderer::PictureToRead() {
    // The window's picture, interface and all, brought to the game's screen size; before the
    // first frame, the blank screen.
    glm::ivec2 size = screenSize();
    captureTarget_.BindAtSize(size);
    if (drawn_) {
        glm::ivec2 window = outputSize();
        // BindAtSize bound the capture target for both reading and drawing. Only reading moves to
        // the window here, so the blit still draws into the target.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, window.x, window.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          window == size ? GL_NEAREST : GL_LINEAR);
    } else {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Puts the window back for whatever draws next; the caller gets the framebuffer by name.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return captureTarget_.framebuffer();
}

}  // namespace grue
