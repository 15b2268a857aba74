/*
 * Gathers what a backend draws from the engine's component lists, and drives that backend through
 * the render stage. OnStage and DrawNow both end in Draw, which calls the backend's DrawFrame and
 * keeps its answer in drewLast_. SecondsUntilDue reads that answer, so a drawn frame makes the
 * next one due at once.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace engine {

RenderScene CollectRenderScene(const Engine& engine) {
    RenderScene scene;
    // The enabled ones of each kind on active objects, from the engine's lists of each kind.
    auto live = [](const auto& all, auto& out) {
        for (auto* c : all)
            if (c->isActiveAndEnabled()) out.push_back(c);
    };
    live(engine.ComponentsOfType<Camera>(), scene.cameras);
    live(engine.ComponentsOfType<MeshRenderer>(), scene.meshes);
    live(engine.ComponentsOfType<LineRenderer>(), scene.lines);
    // Stable, so cameras of equal depth keep the order of the engine's list.
    std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    scene.settings = engine.Find<RenderSettings>();
    return scene;
}

Mat4 LocalToWorldMatrix(const Transform& t) {
    Mat4 local = Mat4::TRS(t.localPosition, t.localRotation, t.localScale);
    // The parent's matrix stands on the left, so a point goes through the local transform first.
    return t.parent() ? LocalToWorldMatrix(*t.parent()) * local : local;
}

void Renderer::OnStage(Stage stage) {
    if (stage == Stage::Render) Draw(engine_.redrawRequested());
}

void Renderer::DrawNow() {
    Draw(true);
}

void Renderer::Draw(bool mustDraw) {
    drewLast_ = DrawFrame(engine_, mustDraw);
    if (!drewLast_) {
        ++framesSkipped_;
        return;
    }
    ++framesDrawn_;
    // Reached only after a drawn frame: a skipped one leaves the request pending.
    engine_.ClearRedrawRequest();
}

double Renderer::SecondsUntilDue() const {
    return drewLast_ || WantsNextFrame() ? 0 : kNeverDue;
}

}  // namespace engine
