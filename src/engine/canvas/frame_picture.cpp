/*
 * Collects the scene and canvas items of one frame and folds them into a single running hash,
 * whose value becomes the picture's signature. CollectFramePicture feeds that hash in a fixed
 * order: size, cameras, light and sky, meshes, lines, canvas items, then the cover. The helpers
 * append to the one hash, passed by reference, and return nothing.
 */
#include "engine/canvas/frame_picture.hpp"

#include <bit>
#include <string_view>

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/math/running_hash.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/surface_rules.hpp"

namespace engine {
namespace {

// A null material is hashed as a default-constructed one, so the two give the same contribution.
void AddMaterial(RunningHash& h, const Material* m, float time) {
    static const Material kWhite{};
    const Material& material = m ? *m : kWhite;
    h.Add(SurfaceColor(material, time));
    bool lit = IsLit(material);
    h.Add(lit);
    // An unlit surface adds black here, so its emission colour does not enter through this step.
    h.Add(lit ? material.EmissionColor() : Color::Black());
    h.Add(DrawsBlended(material));
    h.Add(GlowOf(material));
    h.Add(std::string_view(material.shader));
}

void AddView(RunningHash& h, const RenderScene& scene, ScreenSize size, float time) {
    // A zero height would divide by zero, so the aspect falls back to 1; 1920 by 1080 gives about
    // 1.78.
    float aspect = size.height > 0 ? float(size.width) / float(size.height) : 1;
    for (const Camera* c : scene.cameras) {
        h.Add(c->ViewProjectionMatrix(aspect));
        h.Add(LocalToWorldMatrix(c->transform()));
        h.Add(c->orthographic);
        h.Add(int(c->clearFlags));
        h.Add(c->backgroundColor);
    }
    RenderSettings::Light light = RenderSettings::LightOf(scene.settings);
    h.Add(light.ambient), h.Add(light.sunDirection), h.Add(light.sun);
    const Material* sky = scene.settings ? scene.settings->skybox() : nullptr;
    h.Add(sky);
    if (sky)
        for (const auto& [name, color] : sky->colors()) h.Add(std::string_view(name)), h.Add(color);
    for (const MeshRenderer* r : scene.meshes) {
        h.Add(int(r->mesh));
        // The address tells custom meshes apart, and the version stands for their contents, which
        // are not hashed vertex by vertex.
        if (const Mesh* custom = r->customMesh.get()) h.Add(custom), h.Add(custom->version());
        h.Add(LocalToWorldMatrix(r->transform()));
        AddMaterial(h, r->sharedMaterial.get(), time);
    }
    for (const LineRenderer* line : scene.lines) {
        for (Vec3 p : line->WorldPositions()) h.Add(p);
        h.Add(line->startWidth), h.Add(line->endWidth);
        h.Add(line->startColor), h.Add(line->endColor);
        h.Add(MainColorOf(line->sharedMaterial.get()));
    }
}

void AddItem(RunningHash& h, const CanvasDrawItem& item) {
    h.Add(int(item.kind));
    for (Vec2 c : item.corners) h.Add(c);
    h.Add(item.size);
    if (item.kind == CanvasDrawItem::Kind::Image) {
        h.Add(item.ImageColor());
        h.Add(item.sprite);
        if (item.sprite) {
            // The version stands for the pixels; reading it does not run the sprite's loader, so
            // this step decodes nothing.
            h.Add(uint64_t(item.sprite->version()));
            h.Add(item.sprite->width), h.Add(item.sprite->height);
        }
        return;
    }
    // A text item lacking its layout or its text adds just kind, corners and size.
    if (!item.textLayout || !item.text) return;
    h.Add(item.text->font.get());
    h.Add(item.text->rightToLeft);
    for (const TextLayoutLine& line : item.textLayout->lines) {
        h.Add(line.baseline);
        for (const TextLayoutRun& run : line.runs) {
            h.Add(std::string_view(run.text));
            h.Add(run.size), h.Add(run.x), h.Add(run.width), h.Add(run.rightToLeft);
            h.Add(item.RunColor(run));
        }
    }
}

}  // namespace

FramePicture CollectFramePicture(Engine& engine, ScreenSize size) {
    FramePicture picture;
    picture.size = size;
    picture.scene = CollectRenderScene(engine);
    picture.items = CollectCanvasDrawList(engine);
    RunningHash h;
    h.Add(size.width), h.Add(size.height);
    AddView(h, picture.scene, size, float(engine.time().time()));
    for (const CanvasDrawItem& item : picture.items) AddItem(h, item);
    int cover = FindCover(picture.items, size);
    h.Add(cover);
    // A negative index means no cover, so the list is indexed only after this check.
    if (cover >= 0) h.Add(int(picture.items[size_t(cover)].CoverOf(size)));
    picture.signature = h.value();
    return picture;
}

}  // namespace engine
