// The 3-D view half of GlRenderer: the camera's clear, the sky and the surfaces, with what stands
// still kept in the still layer while it stays so.
#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "backend/shared/gl_renderer.hpp"
#include "engine/math/running_hash.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/surface_rules.hpp"
#include "engine/transform.hpp"

namespace engine {
namespace {

// What a surface's pixels depend on: its geometry, where it stands and the uniforms DrawMesh
// sets from its material.
uint64_t LookOf(const MeshRenderer& r, const Material& m, const Mat4& model, float time) {
    RunningHash h;
    h.Add(model);
    h.Add(uint64_t(r.mesh));
    const Mesh* custom = r.customMesh.get();
    h.Add(custom);
    h.Add(custom ? custom->version() : 0);
    h.Add(SurfaceColor(m, time));
    h.Add(IsLit(m) ? m.EmissionColor() : Color::Black());
    h.Add(uint64_t(IsLit(m)) | uint64_t(m.shader == shaders::kShadow) << 1);
    return h.value();
}

}  // namespace

void GlRenderer::DrawCamera(const Camera& camera, const RenderScene& scene, int width, int height,
                            bool keepStill) {
    ResetUniforms();
    SetLight(scene);
    View view;
    view.viewProjection = camera.ViewProjectionMatrix(float(width) / float(height));
    const Transform& t = camera.transform();
    view.eye = t.position();
    view.forward = t.forward();
    view.right = t.right();
    view.up = t.up();
    view.orthographic = camera.orthographic;
    std::vector<MeshDraw> opaque, blended, moving;
    std::vector<Halo> halos;
    CollectDraws(scene, view, opaque, blended, halos);

    // A sky paints every pixel that no opaque surface covers: only depth needs clearing then.
    bool sky = camera.clearFlags == CameraClear::Skybox && SkyOf(scene).has_value();
    auto clear = [&] {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    GlStillLayer::Use use = GlStillLayer::Use::Direct;
    if (keepStill) {
        uint64_t key = SplitStill(camera, scene, view, {width, height}, opaque, moving);
        use = still_.Plan(key, width, height);
        if (use == GlStillLayer::Use::Rebuild) {
            still_.BindLayer();
            clear();
            DrawOpaque(scene, view, sky, opaque);
            still_.Kept(key);
        } else if (use == GlStillLayer::Use::Reuse) {
            still_.CopyToView();
        }
    }
    if (use == GlStillLayer::Use::Direct) {
        // Everything, in the window (the still and moving surfaces in one nearest-first order).
        opaque.insert(opaque.end(), moving.begin(), moving.end());
        std::stable_sort(opaque.begin(), opaque.end(),
                         [](const MeshDraw& a, const MeshDraw& b) { return a.depth < b.depth; });
        moving.clear();
        clear();
        DrawOpaque(scene, view, sky, opaque);
    } else {
        DrawOpaque(scene, view, false, moving);
    }
    PremultipliedBlending();
    for (const MeshDraw& d : blended) DrawMesh(d);
    DrawLines(scene, view);
    DrawHalos(halos, view);
    if (use != GlStillLayer::Use::Direct) still_.ViewToWindow();
}

void GlRenderer::CollectDraws(const RenderScene& scene, const View& view,
                              std::vector<MeshDraw>& opaque, std::vector<MeshDraw>& blended,
                              std::vector<Halo>& halos) const {
    static const Material kWhite{};
    for (const MeshRenderer* r : scene.meshes) {
        MeshDraw d;
        d.renderer = r;
        d.material = r->sharedMaterial ? r->sharedMaterial.get() : &kWhite;
        d.model = LocalToWorldMatrix(r->transform());
        d.transparent = DrawsBlended(*d.material);
        Vec3 at = d.model.MultiplyPoint3x4(Vec3::Zero());
        d.depth = view.orthographic ? Dot(at - view.eye, view.forward) : Distance(at, view.eye);
        (d.transparent ? blended : opaque).push_back(d);

        Color glow = GlowOf(*d.material);
        if (Glows(glow)) {
            Vec3 s = r->transform().lossyScale();
            float radius = 0.5f * std::max({std::fabs(s.x), std::fabs(s.z),
                                            r->mesh == MeshKind::Tile ? 0.0f : std::fabs(s.y)});
            halos.push_back({at, radius, glow});
        }
    }
    // Opaque surfaces nearest first, so that the depth test spares the shading of what they
    // hide; then the sky on the far plane, only where nothing opaque is; then blended surfaces,
    // the farthest first. The pixels are those of drawing the sky first, with less shading.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.depth < b.depth; });
    std::stable_sort(blended.begin(), blended.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
}

uint64_t GlRenderer::SplitStill(const Camera& camera, const RenderScene& scene, const View& view,
                                ScreenSize size, std::vector<MeshDraw>& opaque,
                                std::vector<MeshDraw>& moving) {
    // The still part's key: the picture's size, the view, the clear, the sky and the light, and
    // each still surface's look, in drawing order.
    RunningHash key;
    key.Add(uint64_t(size.width) << 32 | uint64_t(uint32_t(size.height)));
    key.Add(view.viewProjection);
    key.Add(camera.backgroundColor);
    key.Add(uint64_t(camera.clearFlags));
    if (std::optional<SkyColors> sky = SkyOf(scene)) {
        key.Add(sky->ground), key.Add(sky->top);
        key.Add(sky->horizon.value_or(Color(-1, -1, -1, -1)));
    }
    RenderSettings::Light light = RenderSettings::LightOf(scene.settings);
    key.Add(light.ambient), key.Add(light.sunDirection), key.Add(light.sun);

    still_.StartFrame(frame_);
    std::vector<MeshDraw> still;
    for (MeshDraw& d : opaque) {
        d.look = LookOf(*d.renderer, *d.material, d.model, time_);
        if (!still_.Still(d.renderer, d.look)) {
            moving.push_back(d);
            continue;
        }
        key.Add(d.renderer);
        key.Add(d.look);
        still.push_back(d);
    }
    opaque = std::move(still);
    return key.value();
}

void GlRenderer::DrawOpaque(const RenderScene& scene, const View& view, bool sky,
                            const std::vector<MeshDraw>& opaque) {
    glDisable(GL_BLEND);
    auto start = [&] {
        ResetUniforms();
        glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, view.viewProjection.data());
        glEnable(GL_CULL_FACE);
    };
    start();
    for (const MeshDraw& d : opaque) DrawMesh(d);
    if (!sky) return;
    if (std::optional<SkyColors> colors = SkyOf(scene)) DrawSky(*colors);
    start();
}

}  // namespace engine
