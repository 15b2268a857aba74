/*
 * Checks what a renderer is given to draw and when: the order of drawing within a frame, the parts
 * collected from the scene, world matrices, ambient light and the signature of a frame's picture.
 * A recording backend and a probe component write to one shared log, which shows the order of the
 * steps in a frame. The other tests build a small scene, collect or compute straight from it,
 * change one thing and look again, so the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "engine/canvas/frame_picture.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {

std::vector<std::string> Names(const auto& components) {
    std::vector<std::string> out;
    for (const auto* c : components) out.push_back(c->gameObject().name);
    return out;
}

// A backend that draws nothing and writes down what it was given.
struct RecordingRenderer : Renderer {
    using Renderer::Renderer;
    // May stay null, in which case drawing is not noted; the probe below has no such check and
    // needs its log set before a frame runs.
    std::vector<std::string>* log = nullptr;
    RenderScene last;
    bool DrawFrame(Engine& e, bool) override {
        last = CollectRenderScene(e);
        if (log) log->push_back("draw");
        return true;
    }
};

struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

// The routine keeps a reference to the log while it is suspended, so the log must outlive it.
Routine NoteAtEndOfFrame(std::vector<std::string>& log) {
    co_await Wait::EndOfFrame();
    log.push_back("end of frame");
}

TEST(RenderSceneTest, BackendDrawsAfterLateUpdateAndBeforeEndOfFrame) {
    // Declared before the engine and so destroyed after it, since the backend, the probe and the
    // routine all refer to it.
    std::vector<std::string> log;
    Engine engine;
    auto& backend = engine.Install<Renderer>(std::make_unique<RecordingRenderer>(engine));
    backend.log = &log;
    auto& probe = engine.CreateObject("probe").AddComponent<Probe>();
    probe.log = &log;
    engine.Frame(1.0f / 60);
    probe.StartRoutine(NoteAtEndOfFrame(log));
    // Drops what the first frame wrote, so that the comparison covers exactly one frame.
    log.clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"LateUpdate", "draw", "end of frame"}));
    // The recorder was installed under the base type, and looking up that type must find it.
    EXPECT_EQ(engine.Find<Renderer>(), &backend);
}

TEST(RenderSceneTest, OnlyEnabledPartsOfActiveObjectsInAStableOrder) {
    Engine engine;
    auto mesh = [&](const char* name, Transform* parent = nullptr) -> MeshRenderer& {
        return engine.CreateObject(name, parent).AddComponent<MeshRenderer>();
    };
    MeshRenderer& a = mesh("a");
    MeshRenderer& hidden = mesh("hidden");
    MeshRenderer& off = mesh("off");
    mesh("child", &hidden.transform());
    mesh("b");
    hidden.gameObject().SetActive(false);
    off.SetEnabled(false);
    engine.CreateObject("bond").AddComponent<LineRenderer>();
    auto& front = engine.CreateObject("front").AddComponent<Camera>();
    front.depth = 5;
    engine.CreateObject("back").AddComponent<Camera>().depth = -1;
    engine.CreateObject("main").AddComponent<Camera>();

    // The child is left out through its inactive parent although it is active itself. Cameras sort
    // by depth and not by creation: -1, then the default, then 5.
    RenderScene scene = CollectRenderScene(engine);
    EXPECT_EQ(Names(scene.meshes), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(scene.lines), (std::vector<std::string>{"bond"}));
    EXPECT_EQ(Names(scene.cameras), (std::vector<std::string>{"back", "main", "front"}));
    // Collecting only looks for settings and must not create them.
    EXPECT_EQ(scene.settings, nullptr);

    a.transform().SetAsLastSibling();  // sibling order is a canvas matter, not a draw order
    // The reactivated object returns to its place between its neighbours instead of going to the
    // end, and brings its child back with it.
    hidden.gameObject().SetActive(true);
    // The result is dropped on purpose: asking for the settings is what brings them into being.
    engine.Get<RenderSettings>();
    scene = CollectRenderScene(engine);
    EXPECT_EQ(Names(scene.meshes), (std::vector<std::string>{"a", "hidden", "child", "b"}));
    EXPECT_EQ(scene.settings, engine.Find<RenderSettings>());
}

TEST(RenderSceneTest, WorldMatricesComposeThroughParents) {
    Engine engine;
    Transform& parent = engine.CreateObject("p").transform();
    parent.localPosition = {1, 2, 3};
    parent.localRotation = Quat::Euler(0, 90, 0);
    parent.localScale = {2, 1, 1};
    Transform& child = engine.CreateObject("c", &parent).transform();
    child.localPosition = {0.5f, 0, 1};
    child.localScale = {1, 3, 1};
    Mat4 world = LocalToWorldMatrix(child);
    // For the child's origin, the parent scales (0.5, 0, 1) to (1, 0, 1), turns it to (1, 0, -1)
    // and moves it to (2, 2, 2). Scaling after the turn would give another point.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 1, 1}, Vec3{-0.5f, 0.5f, 0.25f}})
        EXPECT_TRUE(Near(world.MultiplyPoint3x4(p), child.TransformPoint(p)));
}

// --- Sky and environment light ---------------------------------------------------------------

TEST(RenderSettingsTest, AmbientFollowsTheSkyWhenAssignedOrUpdated) {
    Engine engine;
    auto& settings = engine.Get<RenderSettings>();
    EXPECT_EQ(settings.ambientLight(), settings.ambientWithoutSky);

    Material& sky = engine.assets().Create<Material>("Sky", shaders::kSkybox);
    sky.SetColor(kSkyTint, {0.2f, 0.4f, 1, 1});
    sky.SetColor(kGroundColor, {0.6f, 0.2f, 0, 1});
    settings.SetSkybox(Ref<Material>(sky));
    EXPECT_EQ(settings.skybox(), &sky);
    // With no horizon colour set, this is the mean of the other two: red (0.2 + 0.6) / 2 = 0.4.
    EXPECT_TRUE(Near(settings.ambientLight(), {0.4f, 0.3f, 0.5f, 1}));

    // Blending the sky's colours does not relight the scene until an update is asked for.
    sky.SetColor(kSkyTint, {1, 1, 1, 1});
    EXPECT_TRUE(Near(settings.ambientLight(), {0.4f, 0.3f, 0.5f, 1}));
    settings.UpdateEnvironmentLighting();
    EXPECT_TRUE(Near(settings.ambientLight(), {0.8f, 0.6f, 0.5f, 1}));
    // Assigning the sky relit the scene too, but only explicit updates are counted.
    EXPECT_EQ(settings.environmentUpdateCount(), 1);

    settings.ambientIntensity = 0.5f;
    // Now three colours count: red is (1 + 0.4 + 0.6) / 3 * 0.5 = 1/3. The alpha of 0 must not
    // reach the result.
    sky.SetColor(kHorizonColor, {0.4f, 0.1f, 0.5f, 0});
    settings.UpdateEnvironmentLighting();
    EXPECT_TRUE(Near(settings.ambientLight(), {1.0f / 3, 0.65f / 3, 0.25f, 1}))
        << "mean of the three colours, scaled, opaque";

    // A share of the sky blends it with the light of no sky.
    settings.ambientIntensity = 1;
    settings.ambientWithoutSky = {0.5f, 0.5f, 0.5f, 1};
    settings.skyAmbientShare = 0.25f;
    sky.SetColor(kSkyTint, {0.1f, 0.1f, 0.1f, 1});
    sky.SetColor(kHorizonColor, {0.1f, 0.1f, 0.1f, 1});
    sky.SetColor(kGroundColor, {0.1f, 0.1f, 0.1f, 1});
    // A quarter of the sky's 0.1 and three quarters of the fallback's 0.5 make 0.025 + 0.375 =
    // 0.4.
    settings.UpdateEnvironmentLighting();
    EXPECT_TRUE(Near(settings.ambientLight(), {0.4f, 0.4f, 0.4f, 1}));

    settings.SetSkybox(nullptr);
    EXPECT_EQ(settings.ambientLight(), settings.ambientWithoutSky);
    EXPECT_EQ(settings.environmentUpdateCount(), 3);
}

TEST(RenderSettingsTest, ASkyWithoutGradientColoursOrADestroyedOneLightsWithTheFallback) {
    Engine engine;
    auto& settings = engine.Get<RenderSettings>();
    settings.ambientWithoutSky = {0.1f, 0.2f, 0.3f, 1};
    Material odd(shaders::kUnlit);
    settings.SetSkybox(Ref<Material>(odd));
    EXPECT_EQ(settings.ambientLight(), Color(0.1f, 0.2f, 0.3f, 1));
    {
        // Destroyed at the end of this block while still assigned, so the settings must notice its
        // end and not keep a dangling pointer.
        Material brief(shaders::kSkybox);
        brief.SetColor(kSkyTint, {1, 0, 0, 1});
        settings.SetSkybox(Ref<Material>(brief));
    }
    EXPECT_EQ(settings.skybox(), nullptr) << "reads empty once the material is gone";
    settings.UpdateEnvironmentLighting();
    EXPECT_EQ(settings.ambientLight(), Color(0.1f, 0.2f, 0.3f, 1));
}

// A mesh made in code is part of the picture: a renderer switching to it, or the mesh changing,
// gives a new picture to draw.
TEST(RenderSceneTest, AMeshMadeInCodeIsPartOfThePicture) {
    Engine engine;
    engine.CreateObject("camera").AddComponent<Camera>();
    auto& renderer = engine.CreateObject("thing").AddComponent<MeshRenderer>();
    auto& mesh = engine.assets().Create<Mesh>("made");
    mesh.data = RoundedBoxMesh({0.5f, 0.5f, 0.5f}, 0.1f);
    auto signature = [&] { return CollectFramePicture(engine, {100, 100}).signature; };
    uint64_t primitive = signature();
    renderer.customMesh = &mesh;
    uint64_t made = signature();
    EXPECT_NE(made, primitive);
    // An unchanged scene must repeat its signature, or the differences checked around this line
    // would prove nothing.
    EXPECT_EQ(signature(), made);
    // The data stays as it was: the call alone must give a new signature.
    mesh.Changed();
    EXPECT_NE(signature(), made);
}

}  // namespace
}  // namespace engine
