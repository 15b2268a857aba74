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
    // One walk over the components (active objects only), sorted into the three kinds.
    for (Component* c : engine.FindObjectsOfType<Component>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* cam = dynamic_cast<Camera*>(c))
            scene.cameras.push_back(cam);
        else if (auto* mesh = dynamic_cast<MeshRenderer*>(c))
            scene.meshes.push_back(mesh);
        else if (auto* line = dynamic_cast<LineRenderer*>(c))
            scene.lines.push_back(line);
    }
    std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    scene.settings = engine.Find<RenderSettings>();
    return scene;
}

Mat4 LocalToWorldMatrix(const Transform& t) {
    Mat4 local = Mat4::TRS(t.localPosition, t.localRotation, t.localScale);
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
    engine_.ClearRedrawRequest();
}

double Renderer::SecondsUntilDue() const {
    return drewLast_ || WantsNextFrame() ? 0 : kNeverDue;
}

}  // namespace engine
