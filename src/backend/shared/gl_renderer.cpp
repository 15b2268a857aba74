#include "backend/shared/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "backend/shared/gl_shaders.hpp"
#include "backend/shared/ttf_fonts.hpp"
#include "engine/canvas/canvas_draw_list.hpp"
#include "engine/canvas/frame_picture.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/line_ribbon.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/surface_rules.hpp"

namespace engine {
namespace {

constexpr int64_t kSweepEvery = 60;
constexpr int64_t kFirstMultisampledFrame = 2;
// A halo reaches this many times a glowing surface's radius, and is this bright at its centre
// per unit of glow.
constexpr float kHaloReach = 2.4f;
constexpr float kHaloStrength = 1.2f;

void SetColor(GLint location, Color c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// The upper 3 x 3 of the inverse transpose: turns normals as the model turns surfaces.
std::array<float, 9> NormalMatrix(const Mat4& model) {
    Mat4 n = model.Inverse().Transposed();
    return {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
}

const Color* FindColor(const Material& m, std::string_view name) {
    auto it = m.colors().find(name);
    return it == m.colors().end() ? nullptr : &it->second;
}

// The one vertex layout of every draw.
void SetVertexLayout() {
    using V = GlRenderer::GlVertex;
    for (int i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, uv)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, color)));
}

}  // namespace

void GlRenderer::PremultipliedBlending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlRenderer::GlVertex GlRenderer::FlatVertex(Vec3 p, Vec2 uv, Color c) {
    return {{p.x, p.y, p.z}, {0, 1, 0}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
}

GlRenderer::GlRenderer(Engine& engine, TtfFonts& fonts, std::function<ScreenSize()> drawableSize)
    : Renderer(engine),
      fonts_(fonts),
      drawableSize_(std::move(drawableSize)),
      programs_{GlProgram("scene", kVertexShader, kSceneFragmentShader),
                GlProgram("sky", kVertexShader, kSkyFragmentShader),
                GlProgram("canvas", kVertexShader, kCanvasFragmentShader)},
      text_(fonts) {}

GlRenderer::~GlRenderer() {
    for (GpuMesh& m : meshes_) Release(m);
    for (auto& [mesh, uploaded] : customMeshes_) Release(uploaded.gpu);
    glDeleteVertexArrays(1, &stripVao_);
    glDeleteBuffers(1, &stripVbo_);
    glDeleteTextures(1, &whiteTexture_);
}

void GlRenderer::SetAntialiasing(Antialiasing a) {
    antialiasing_ = a;
    multisample_.SetWanted(antialiasing_ == Antialiasing::ByCost && softwareRasterizer_ ? 0 : 4);
}

bool GlRenderer::Init(std::string*) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    softwareRasterizer_ = name && IsSoftwareRasterizer(name);
    SetAntialiasing(antialiasing_);
    UploadMeshes();
    glGenVertexArrays(1, &stripVao_);
    glGenBuffers(1, &stripVbo_);
    glBindVertexArray(stripVao_);
    glBindBuffer(GL_ARRAY_BUFFER, stripVbo_);
    SetVertexLayout();
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = UploadRgba(1, 1, white, true).id;  // sampled like every other texture
    ready_ = true;
    return true;
}

bool GlRenderer::UseProgram(Pass pass) {
    auto k = static_cast<size_t>(pass);
    if (!programs_[k].Use(&failure_)) {
        if (!failureLogged_) Log::Error("cannot draw: " + failure_);
        failureLogged_ = true;
        return false;
    }
    if (!uniformsFound_[k]) uniforms_[k] = LookUpUniforms(programs_[k]);
    uniformsFound_[k] = true;
    u_ = uniforms_[k];
    return true;
}

GlRenderer::Uniforms GlRenderer::LookUpUniforms(const GlProgram& p) {
    Uniforms u;
    u.viewProjection = p.Uniform("uViewProjection");
    u.model = p.Uniform("uModel");
    u.normalMatrix = p.Uniform("uNormalMatrix");
    u.texture = p.Uniform("uTexture");
    u.color = p.Uniform("uColor");
    u.lit = p.Uniform("uLit");
    u.gradient = p.Uniform("uGradient");
    u.halo = p.Uniform("uHalo");
    u.tube = p.Uniform("uTube");
    u.shadow = p.Uniform("uShadow");
    u.startColor = p.Uniform("uStartColor");
    u.endColor = p.Uniform("uEndColor");
    u.emission = p.Uniform("uEmission");
    u.ambient = p.Uniform("uAmbient");
    u.sunDirection = p.Uniform("uSunDirection");
    u.sunColor = p.Uniform("uSunColor");
    return u;
}

GlRenderer::GpuMesh GlRenderer::Upload(const MeshData& data) {
    std::vector<GlVertex> vertices;
    vertices.reserve(data.vertices.size());
    for (const Vertex& v : data.vertices)
        vertices.push_back({{v.position.x, v.position.y, v.position.z},
                            {v.normal.x, v.normal.y, v.normal.z},
                            {v.uv.x, v.uv.y},
                            {v.color.r, v.color.g, v.color.b, v.color.a}});
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GlVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    SetVertexLayout();
    m.count = GLsizei(data.indices.size());
    glBindVertexArray(0);
    return m;
}

void GlRenderer::Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    m = {};
}

void GlRenderer::UploadMeshes() {
    for (int k = 0; k < kMeshKindCount; ++k)
        meshes_[k] = Upload(BuildMesh(static_cast<MeshKind>(k)));
}

const GlRenderer::GpuMesh& GlRenderer::MeshOf(const MeshRenderer& renderer) {
    const Mesh* custom = renderer.customMesh.get();
    if (!custom) return meshes_[static_cast<int>(renderer.mesh)];
    // Meshes made in code are uploaded when first drawn, and again when they change.
    CustomMesh& entry = customMeshes_[custom];
    if (entry.version != custom->version()) {
        if (entry.version != 0) Release(entry.gpu);
        entry.gpu = Upload(custom->data);
        entry.version = custom->version();
    }
    return entry.gpu;
}

void GlRenderer::ResetUniforms() {
    Mat4 identity;
    auto normal = NormalMatrix(identity);
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, identity.data());
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal.data());
    glUniform1i(u_.lit, 0);
    glUniform1i(u_.gradient, 0);
    glUniform1i(u_.halo, 0);
    glUniform1i(u_.tube, 0);
    glUniform1i(u_.shadow, 0);
    glUniform3f(u_.emission, 0, 0, 0);
    SetColor(u_.color, Color::White());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
}

bool GlRenderer::DrawFrame(Engine& engine, bool mustDraw) {
    ScreenSize size = drawableSize_();
    if (!ready_ || size.width <= 0 || size.height <= 0) return false;
    FramePicture picture = CollectFramePicture(engine, size);
    if (!mustDraw && frame_ > 0 && picture.signature == shownSignature_ && !WantsNextFrame())
        return false;
    shownSignature_ = picture.signature;
    ++frame_;
    time_ = static_cast<float>(engine.time().time());

    const RenderScene& scene = picture.scene;
    const std::vector<CanvasDrawItem>& items = picture.items;
    FramePlan plan = Plan(scene, items, size);
    if ((plan.view || plan.firstItem < items.size()) && !UseProgram(Pass::Scene)) return true;

    // The 3-D view is drawn into the multisampled picture (its edges need it) and resolved into
    // the window; the canvas, all upright quads, is drawn straight into the window over it. The
    // first frame draws everything straight into the window: start-up waits for it, and the
    // multisampled shader variants and the resolve cost a software driver about half as much
    // again as that whole frame; the next frame pays for them once.
    bool multisampled = plan.view && frame_ >= kFirstMultisampledFrame && !scene.cameras.empty() &&
                        multisample_.Bind(size.width, size.height);
    if (!multisampled) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
    glDepthMask(GL_TRUE);
    if (plan.view && scene.cameras.empty()) ClearTo(Color::Black());  // else each camera clears
    if (plan.clearToCover) ClearTo(items[plan.firstItem - 1].ImageColor());
    if (plan.view) {
        StartDrawing();
        for (const Camera* camera : scene.cameras)
            DrawCamera(*camera, scene, size.width, size.height,
                       !multisampled && scene.cameras.size() == 1);
        if (multisampled) multisample_.ResolveToWindow();
        if (frame_ >= kFirstMultisampledFrame && !scene.cameras.empty()) viewWarmedUp_ = true;
    }
    if (plan.prepareBelow > 0) PrepareHiddenTextures(items, plan.prepareBelow);
    if (plan.firstItem < items.size()) {
        StartDrawing();
        DrawCanvas(items, plan.firstItem, size.width, size.height);
        canvasWarmedUp_ = true;
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // The frame that draws everything once though hidden is still to come while the view or the
    // canvas has not been drawn in full (see Plan).
    warmUpDue_ = (!scene.cameras.empty() && !viewWarmedUp_) || (!items.empty() && !canvasWarmedUp_);

    if (frame_ % kSweepEvery == 0) {
        sprites_.Sweep(frame_);
        text_.Sweep(frame_);
    }
    return true;
}

bool GlRenderer::WantsNextFrame() const {
    // The second frame under the cover makes the hidden textures, and one draws everything.
    return frame_ < kFirstMultisampledFrame || warmUpDue_;
}

GlRenderer::FramePlan GlRenderer::Plan(const RenderScene& scene,
                                       const std::vector<CanvasDrawItem>& items,
                                       ScreenSize size) const {
    FramePlan plan;
    int cover = FindCover(items, size);
    if (cover < 0) return plan;  // everything shows
    // Once, on the first frame that would multisample the view, everything is drawn though
    // hidden, so that the driver has made what the view and the canvas need (shader variants,
    // the multisampled picture, the resolve) before they first show.
    bool warmUp = frame_ >= kFirstMultisampledFrame &&
                  ((!viewWarmedUp_ && !scene.cameras.empty()) || !canvasWarmedUp_);
    if (warmUp) return plan;
    plan.view = false;
    plan.firstItem = size_t(cover);
    // A cover of one plain colour is painted by clearing to it, the same pixels without a shader
    // (the first frame then compiles none).
    if (items[plan.firstItem].CoverOf(size) == CanvasCover::Plain) {
        plan.clearToCover = true;
        ++plan.firstItem;
    }
    // Start-up waits for the first frame; from the next one on, what lies hidden has its
    // textures made, so that the frame the cover lifts in does not stall on them.
    if (frame_ > 1) plan.prepareBelow = size_t(cover);
    return plan;
}

void GlRenderer::ClearTo(Color c) {
    glClearColor(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                 std::clamp(c.b, 0.0f, 1.0f), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::StartDrawing() {
    glUniform1i(u_.texture, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    PremultipliedBlending();
}

void GlRenderer::SetLight(const RenderScene& scene) {
    RenderSettings::Light light = RenderSettings::LightOf(scene.settings);
    glUniform3f(u_.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
    glUniform3f(u_.sunDirection, light.sunDirection.x, light.sunDirection.y, light.sunDirection.z);
    glUniform3f(u_.sunColor, light.sun.r, light.sun.g, light.sun.b);
}

void GlRenderer::SetFlatUniforms(const Mat4& viewProjection, Color color) {
    ResetUniforms();
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, viewProjection.data());
    glUniform1i(u_.gradient, 1);
    SetColor(u_.color, color);
}

void GlRenderer::DrawStrip(const std::vector<GlVertex>& vertices, Color from, Color to) {
    SetColor(u_.startColor, from);
    SetColor(u_.endColor, to);
    glBindVertexArray(stripVao_);
    glBindBuffer(GL_ARRAY_BUFFER, stripVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GlVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
}

std::optional<GlRenderer::SkyColors> GlRenderer::SkyOf(const RenderScene& scene) {
    const Material* sky = scene.settings ? scene.settings->skybox() : nullptr;
    const Color* top = sky ? FindColor(*sky, kSkyTint) : nullptr;
    const Color* horizon = sky ? FindColor(*sky, kHorizonColor) : nullptr;
    const Color* ground = sky ? FindColor(*sky, kGroundColor) : nullptr;
    if (!top && !horizon && !ground) return std::nullopt;  // the camera's background colour stands
    // A missing end takes the nearest colour the sky has.
    SkyColors colors;
    colors.top = top ? *top : horizon ? *horizon : *ground;
    colors.ground = ground ? *ground : horizon ? *horizon : *top;
    if (horizon && top && ground) colors.horizon = *horizon;
    colors.top.a = colors.ground.a = 1;
    if (colors.horizon) colors.horizon->a = 1;
    return colors;
}

void GlRenderer::DrawSky(const SkyColors& sky) {
    // Screen-filling bands on the far plane, u running from the lower to the upper edge.
    auto band = [](float y0, float y1) {
        std::vector<GlVertex> v;
        auto at = [&](float x, float y, float u) { v.push_back(FlatVertex({x, y, 1}, {u, 0.5f})); };
        at(-1, y0, 0), at(1, y0, 0), at(1, y1, 1), at(-1, y0, 0), at(1, y1, 1), at(-1, y1, 1);
        return v;
    };
    glDisable(GL_CULL_FACE);
    if (!UseProgram(Pass::Sky)) return;
    SetFlatUniforms(Mat4{}, Color::White());
    if (sky.horizon) {
        DrawStrip(band(-1, 0), sky.ground, *sky.horizon);
        DrawStrip(band(0, 1), *sky.horizon, sky.top);
    } else {
        DrawStrip(band(-1, 1), sky.ground, sky.top);
    }
    UseProgram(Pass::Scene);
}

void GlRenderer::DrawMesh(const MeshDraw& d) {
    const Material& m = *d.material;
    Color color = SurfaceColor(m, time_);
    bool lit = IsLit(m);
    Color emission = lit ? m.EmissionColor() : Color::Black();
    SetColor(u_.color, color);
    glUniform3f(u_.emission, emission.r, emission.g, emission.b);
    glUniform1i(u_.lit, lit ? 1 : 0);
    glUniform1i(u_.shadow, m.shader == shaders::kShadow ? 1 : 0);
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, d.model.data());
    auto normal = NormalMatrix(d.model);
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal.data());
    const GpuMesh& mesh = MeshOf(*d.renderer);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::DrawLines(const RenderScene& scene, const View& view) {
    if (scene.lines.empty()) return;
    glDisable(GL_CULL_FACE);  // a ribbon may face either way
    LineViewpoint viewpoint{view.orthographic, view.forward, view.eye, view.right};
    std::vector<GlVertex> vertices;
    for (const LineRenderer* line : scene.lines) {
        std::vector<RibbonVertex> ribbon =
            BuildLineRibbon(line->WorldPositions(), *line, viewpoint);
        if (ribbon.empty()) continue;
        vertices.clear();
        for (const RibbonVertex& v : ribbon)
            vertices.push_back(FlatVertex(v.position, {v.along, v.across}));
        SetFlatUniforms(view.viewProjection, MainColorOf(line->sharedMaterial.get()));
        glUniform1i(u_.tube, 1);
        DrawStrip(vertices, line->startColor, line->endColor);
        glUniform1i(u_.tube, 0);
    }
}

void GlRenderer::DrawHalos(const std::vector<Halo>& halos, const View& view) {
    if (halos.empty()) return;
    glDisable(GL_CULL_FACE);
    ResetUniforms();
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, view.viewProjection.data());
    glUniform1i(u_.halo, 1);
    const GpuMesh& quad = meshes_[static_cast<int>(MeshKind::Quad)];
    glBindVertexArray(quad.vao);
    for (const Halo& h : halos) {
        // A quad facing the camera, brought forward by the surface's radius so the surface and
        // the ground around it do not cut it.
        Vec3 toCamera = view.orthographic ? -view.forward : (view.eye - h.center).Normalized();
        Vec3 at = h.center + toCamera * h.radius;
        float size = h.radius * 2 * kHaloReach;
        Mat4 model;
        Vec3 columns[3] = {view.right * size, view.up * size, -toCamera};
        for (int col = 0; col < 3; ++col) {
            model(0, col) = columns[col].x;
            model(1, col) = columns[col].y;
            model(2, col) = columns[col].z;
        }
        model(0, 3) = at.x, model(1, 3) = at.y, model(2, 3) = at.z;
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, model.data());
        SetColor(u_.color, h.glow * kHaloStrength);
        glDrawElements(GL_TRIANGLES, quad.count, GL_UNSIGNED_INT, nullptr);
    }
    glUniform1i(u_.halo, 0);
}

}  // namespace engine
