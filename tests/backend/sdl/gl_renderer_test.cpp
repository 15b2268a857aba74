// The renderer drawing real scenes into a real OpenGL context: SDL's offscreen video driver
// (EGL, no display needed). Skipped where no such context can be made.
#include "backend/shared/gl_renderer.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cmath>
#include <memory>

#include "backend/headless/headless_runner.hpp"
#include "backend/sdl/screenshot.hpp"
#include "backend/sdl/sdl_text_shaper.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace engine {
namespace {

// Window size in pixels, shared by the window, the screen reported to Input, the renderer's size
// callback, the read-back and the canvas's reference size. These must agree, or the pixel
// positions the tests sample no longer fit the scene.
constexpr int kW = 64, kH = 96;

// Reports the test window's size to the Input subsystem (and so to the canvas).
struct FixedScreen : InputSource {
    void Poll(std::vector<InputEvent>&) override {}
    ScreenSize screenSize() const override { return {kW, kH}; }
};

// Keeps every library loaded now (the OpenGL driver among them) in memory until exit. The
// driver leaks a few bytes of its own, and once it is unloaded the sanitizer's leak report
// cannot name it, so its suppression would not apply.
void PinLoadedLibraries() {
    // The names are copied first and opened after the walk, so no library is opened while the
    // loader's list is being walked. RTLD_NOLOAD loads nothing new, and RTLD_NODELETE marks what
    // is already there as never to be unloaded.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // Entries without a name, such as the main program, have no file to open and are
            // passed over.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            // Zero carries the walk on; any other value would end it at this library.
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

using Rgb = std::array<int, 3>;

Rgb Bytes(Color c) {
    auto b = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b)};
}

// Sum of the three channel differences, so a tolerance of 12 is shared by all channels: {128, 128,
// 128} against {125, 130, 128} is 5.
int Distance(Rgb a, Rgb b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

struct GlRendererTest : ::testing::Test {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Engine engine;
    GlRenderer* renderer = nullptr;
    PixelImage picture;

    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("test", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) GTEST_SKIP() << "no OpenGL 3.3 context: " << SDL_GetError();
        PinLoadedLibraries();
        engine.Install<InputSource>(std::make_unique<FixedScreen>());
        engine.Get<Input>();
        auto& shaper = engine.Install<TextShaper>(std::make_unique<SdlTextShaper>());
        auto gl = std::make_unique<GlRenderer>(engine, shaper.fonts(), [] {
            return ScreenSize{kW, kH};
        });
        // Smooth edges wherever the driver can, as offscreen pictures have them: the tests run
        // on a software rasteriser, where a window would draw without.
        gl->SetAntialiasing(GlRenderer::Antialiasing::Always);
        std::string error;
        ASSERT_TRUE(gl->Init(&error)) << error;
        renderer = &engine.Install<Renderer>(std::move(gl));
    }
    void TearDown() override {
        engine.Shutdown();  // frees the renderer's GL objects while the context is current
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Runs `frames` frames of 1/64 s and reads the picture.
    void Draw(int frames = 1) {
        // The runner is new for each call but the engine's clock is not: frames add up over the
        // calls of a test, so Draw(16) then Draw(32) ends at 48/64 = 0.75 s. `picture` holds just
        // the last frame, read after all have run.
        HeadlessRunner(engine, 1.0f / 64).AdvanceFrames(frames);
        picture = ReadFramebuffer(kW, kH);
    }
    // x from the left, y from the top.
    Rgb At(int x, int y) const {
        // Four bytes per pixel, rows from the top: At(10, 1) starts at byte (64 + 10) * 4 = 296.
        // Needs a Draw before it and a position inside the window, as nothing is checked here.
        const uint8_t* p = picture.rgba.data() + (size_t(y) * kW + x) * 4;
        return {p[0], p[1], p[2]};
    }

    // A camera at z = -10 looking towards +z, so a smaller z is nearer to it. `size` is half the
    // height of the view in scene units: 2 shows 4 units over 96 pixels, 24 pixels per unit, and 3
    // gives 16 pixels per unit. Tests that turn units into pixels depend on this.
    Camera& OrthoCamera(float size = 2, CameraClear clear = CameraClear::SolidColor) {
        SceneObject& o = engine.CreateObject("Camera");
        o.transform().localPosition = {0, 0, -10};
        auto& c = o.AddComponent<Camera>();
        c.orthographic = true;
        c.orthographicSize = size;
        c.clearFlags = clear;
        c.backgroundColor = Color::Black();
        return c;
    }
    Material& Mat(const std::string& name, std::string_view shader, Color color) {
        Material& m = engine.assets().Create<Material>(name, shader);
        m.SetColor(color);
        return m;
    }
    // The renderer holds a pointer to the material, so a colour or keyword changed on `m` later
    // shows in the next Draw without touching the mesh.
    MeshRenderer& Mesh(MeshKind kind, Vec3 at, Vec3 scale, Material& m) {
        SceneObject& o = engine.CreateObject("Mesh");
        o.transform().localPosition = at;
        o.transform().localScale = scale;
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = kind;
        r.sharedMaterial = &m;
        return r;
    }
};

// Each band gets one pure channel, so a sample shows which colours were mixed and in what share.
// Row 0 is sky, row 48 horizon, row 95 ground, and row 24 must be an even mix of red and green.
TEST_F(GlRendererTest, SkyIsAVerticalGradientOfItsThreeColours) {
    OrthoCamera(2, CameraClear::Skybox);
    Material& sky = Mat("Sky", shaders::kSkybox, Color::White());
    sky.SetColor(kSkyTint, {1, 0, 0, 1});
    sky.SetColor(kHorizonColor, {0, 1, 0, 1});
    sky.SetColor(kGroundColor, {0, 0, 1, 1});
    engine.Get<RenderSettings>().SetSkybox(&sky);
    Draw();
    EXPECT_LE(Distance(At(10, 0), {255, 0, 0}), 12);
    EXPECT_LE(Distance(At(10, kH / 2), {0, 255, 0}), 12);
    EXPECT_LE(Distance(At(10, kH - 1), {0, 0, 255}), 12);
    EXPECT_LE(Distance(At(10, kH / 4), {128, 128, 0}), 16);  // half-way up the upper band

    // Without a horizon colour the gradient runs straight from ground to sky.
    Material& twoColours = Mat("Sky2", shaders::kSkybox, Color::White());
    // White over black with the horizon left unset: the middle row must be the half-way grey, 128.
    twoColours.SetColor(kSkyTint, {1, 1, 1, 1});
    twoColours.SetColor(kGroundColor, {0, 0, 0, 1});
    engine.Get<RenderSettings>().SetSkybox(&twoColours);
    Draw();
    EXPECT_LE(Distance(At(10, kH / 2), {128, 128, 128}), 12);
}

TEST_F(GlRendererTest, CamerasClearToTheirColourAndNoCameraDrawsBlack) {
    // Drawn before any camera is created; this step cannot move below OrthoCamera.
    Draw();
    EXPECT_EQ(At(5, 5), (Rgb{0, 0, 0}));
    Camera& camera = OrthoCamera();
    camera.backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    Draw();
    EXPECT_LE(Distance(At(5, 5), Bytes(camera.backgroundColor)), 3);
    // A sky camera without any sky material shows its background colour too.
    camera.clearFlags = CameraClear::Skybox;
    Draw();
    EXPECT_LE(Distance(At(5, 5), Bytes(camera.backgroundColor)), 3);
}

TEST_F(GlRendererTest, UnlitAndLitSurfacesTakeTheirMaterialColours) {
    OrthoCamera();
    Mesh(MeshKind::Cube, {-1, 0, 0}, {0.9f, 0.9f, 0.9f},
         Mat("Flat", shaders::kUnlit, {0.2f, 0.6f, 0.4f}));
    Color albedo{0.5f, 0.3f, 0.2f, 1};
    Mesh(MeshKind::Cube, {1, 0, 0}, {0.9f, 0.9f, 0.9f}, Mat("Lit", shaders::kStandard, albedo));
    RenderSettings& light = engine.Get<RenderSettings>();
    // The camera looks along +z, so light travelling the same way meets the visible faces head on
    // and the sun's term is at its full 1.
    light.sunDirection = Vec3{0, 0, 1};  // straight onto the faces the camera sees
    Draw();
    // Columns 16 and 48. At 24 pixels per unit the cubes are centred on columns 8 and 56 and reach
    // inwards to about 19 and 45, so both samples land on a cube. Smaller cubes or another camera
    // size could move them onto the background.
    int left = kW / 2 - kW / 4 * 1, right = kW / 2 + kW / 4;  // the two cube centres
    EXPECT_LE(Distance(At(left, kH / 2), Bytes({0.2f, 0.6f, 0.4f})), 3);
    Color ambient = light.ambientLight();
    // Ambient light and the full sun add up before they multiply the albedo; Bytes clamps the sum
    // if a channel passes 1.
    Color expected{albedo.r * (ambient.r + 1), albedo.g * (ambient.g + 1),
                   albedo.b * (ambient.b + 1)};
    EXPECT_LE(Distance(At(right, kH / 2), Bytes(expected)), 4);
    // Turned away from the sun, only the ambient light is left.
    light.sunDirection = Vec3{0, 0, -1};
    Draw();
    // With the sun behind the faces its term must stop at 0. If it went negative, the result would
    // be darker than this ambient share.
    Color shaded{albedo.r * ambient.r, albedo.g * ambient.g, albedo.b * ambient.b};
    EXPECT_LE(Distance(At(right, kH / 2), Bytes(shaded)), 4);
}

// One quad is drawn with three materials in turn, and a pixel just outside it tells whether it
// glows. Plain white comes first to show that this pixel stays black without a halo.
TEST_F(GlRendererTest, ColoursAboveWhiteAndEmissionGlowBeyondTheSurface) {
    OrthoCamera(3);
    Material& plain = Mat("Plain", shaders::kUnlit, {1, 1, 1});
    MeshRenderer& tile = Mesh(MeshKind::Quad, {0, 0, 0}, {1, 1, 1}, plain);
    Draw();
    // At 16 pixels per unit the quad's right edge is 8 pixels from the middle, at column 40. The
    // sample is at 32 + int(12.8) = 44, so light found there can only come from the halo.
    int beside = kW / 2 + int(kH / 6.0f * 0.5f * 1.6f);  // outside the quad, within a halo
    EXPECT_EQ(At(beside, kH / 2), (Rgb{0, 0, 0})) << "white does not glow";

    // Only red passes 1, by 0.8. Green and blue sit exactly at white, so the halo must have no
    // green at all while the quad itself clamps to white.
    tile.sharedMaterial = &Mat("Boosted", shaders::kUnlit, {1.8f, 1.0f, 1.0f});
    Draw();
    Rgb halo = At(beside, kH / 2);
    EXPECT_GT(halo[0], 15) << "the part above white glows red";
    EXPECT_EQ(halo[1], 0);
    EXPECT_LE(Distance(At(kW / 2, kH / 2), {255, 255, 255}), 3) << "the surface itself is white";

    Material& emissive = Mat("Emissive", shaders::kStandard, {0.2f, 0.2f, 0.2f});
    // Setting the emission colour is not enough: the same material is drawn once before its
    // keyword is enabled and once after, and only the second may glow.
    emissive.SetColor(kEmissionColor, {0, 0, 1.5f, 1});
    tile.sharedMaterial = &emissive;
    Draw();
    EXPECT_EQ(At(beside, kH / 2), (Rgb{0, 0, 0})) << "emission is off without its keyword";
    emissive.EnableKeyword(kEmissionKeyword);
    Draw();
    EXPECT_GT(At(beside, kH / 2)[2], 40);
}

TEST_F(GlRendererTest, SlantedEdgesAreSmoothedByMultisampling) {
    OrthoCamera();
    // An axis-aligned square could have its edges on pixel borders and show no shades even with
    // multisampling. Turned by 30 degrees, its 48-pixel sides cut across many pixels.
    MeshRenderer& square =
        Mesh(MeshKind::Quad, {0, 0, 0}, {2, 2, 1}, Mat("White", shaders::kUnlit, {1, 1, 1}));
    square.transform().localRotation = Quat::Euler({0, 0, 30});
    Draw(2);  // the first frame goes straight to the window; multisampling starts after it
    // Pixels the edge crosses take a share of white: shades between black and white.
    int between = 0;
    // Each comparison adds 0 or 1, so this counts the pixels that are clearly neither black nor
    // white.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) between += At(x, y)[0] > 20 && At(x, y)[0] < 235;
    EXPECT_GT(between, 40);
    EXPECT_EQ(At(kW / 2, kH / 2), (Rgb{255, 255, 255})) << "the inside stays solid";
}

// A window's frames are smoothed by what it costs: multisampling on a hardware driver, none on
// a software rasteriser (where it costs two thirds of a frame).
TEST_F(GlRendererTest, AntialiasingFollowsWhatTheDriverMakesItCost) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                             "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)))"})
        EXPECT_TRUE(IsSoftwareRasterizer(name)) << name;
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600",
                             "NVIDIA GeForce GTX 1060/PCIe/SSE2", "WebKit WebGL"})
        EXPECT_FALSE(IsSoftwareRasterizer(name)) << name;
    EXPECT_TRUE(renderer->multisampling());
    auto* gl = static_cast<GlRenderer*>(renderer);
    gl->SetAntialiasing(GlRenderer::Antialiasing::ByCost);
    const char* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    EXPECT_EQ(gl->multisampling(), !IsSoftwareRasterizer(driver)) << driver;
}

// Drawn without multisampling, what has stood still is kept and copied back while something else
// moves: a surface that moves leaves nothing where it was, one that changes shows the change at
// once, and one that starts to move leaves no copy of itself behind.
TEST_F(GlRendererTest, WhatStandsStillIsKeptAndWhatMovesLeavesNoTrace) {
    auto* gl = static_cast<GlRenderer*>(renderer);
    gl->SetAntialiasing(GlRenderer::Antialiasing::ByCost);
    if (gl->multisampling()) GTEST_SKIP() << "a hardware driver multisamples and keeps nothing";
    OrthoCamera();
    const float unit = kH / 4.0f;  // pixels per scene unit
    auto pixel = [&](Vec3 at) { return At(int(kW / 2 + at.x * unit), int(kH / 2 - at.y * unit)); };
    Material& look = Mat("Still", shaders::kUnlit, {1, 0, 0});
    Vec3 stands{-0.7f, 0.8f, 0};
    MeshRenderer& still = Mesh(MeshKind::Cube, stands, {0.5f, 0.5f, 0.5f}, look);
    MeshRenderer& mover = Mesh(MeshKind::Cube, {-0.8f, -1, 0}, {0.5f, 0.5f, 0.5f},
                               Mat("Mover", shaders::kUnlit, {0, 0, 1}));
    Vec3 at;
    for (int i = 0; i <= 40; ++i) {
        at = {-0.8f + 0.04f * float(i), -1, 0};
        mover.transform().localPosition = at;
        Draw();
    }
    EXPECT_EQ(pixel(stands), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(at), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixel({-0.8f, -1, 0}), (Rgb{0, 0, 0})) << "a trace of the mover";

    look.SetColor({0, 1, 0});
    mover.transform().localPosition = at = {0.84f, -1, 0};
    Draw();
    EXPECT_EQ(pixel(stands), (Rgb{0, 255, 0})) << "the still surface's change";

    Vec3 moved{0.7f, 0.8f, 0};
    still.transform().localPosition = moved;
    Draw();
    EXPECT_EQ(pixel(moved), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(stands), (Rgb{0, 0, 0})) << "a copy of what stood still";
}

TEST_F(GlRendererTest, ShadowsDarkenWhatIsBelowAndFadeTowardsTheirEdges) {
    // The ground at z = 1 lies behind the shadow at z = 0 and fills the window. Half-opaque black
    // over white leaves 255 * 0.5, about 128, in the middle.
    OrthoCamera();
    Mesh(MeshKind::Quad, {0, 0, 1}, {4, 4, 1}, Mat("Ground", shaders::kUnlit, {1, 1, 1}));
    Mesh(MeshKind::Quad, {0, 0, 0}, {2, 2, 1}, Mat("Shadow", shaders::kShadow, {0, 0, 0, 0.5f}));
    Draw();
    int unit = kH / 4;  // pixels per scene unit
    EXPECT_LE(Distance(At(kW / 2, kH / 2), {128, 128, 128}), 6) << "half dark in the middle";
    // The quad ends 24 pixels from the middle. This sample is at 18 pixels, column 50, where the
    // shadow must be weaker than in the middle but not yet gone.
    int halfway = At(kW / 2 + unit * 3 / 4, kH / 2)[0];
    EXPECT_GT(halfway, 140);
    EXPECT_LT(halfway, 250) << "fading on the way out";
    EXPECT_EQ(At(kW / 2, kH / 2 + unit + 2), (Rgb{255, 255, 255})) << "nothing beyond its quad";
}

// White blended over a black background, so each channel is simply 255 * alpha. The three Draw
// calls build on one another, at 16, 48 and 56 frames of 1/64 s; changing one count shifts the
// times after it.
TEST_F(GlRendererTest, BlinkingSurfacesPulseAtTheirFrequency) {
    OrthoCamera();
    Material& blink = Mat("Blink", shaders::kBlink, {1, 1, 1});
    blink.SetFloat(kFrequency, 1);
    Mesh(MeshKind::Quad, {0, 0, 0}, {2, 2, 1}, blink);
    // alpha = 0.5 + 0.5 sin(2 pi f t): full at a quarter second, gone at three quarters.
    Draw(16);
    EXPECT_LE(Distance(At(kW / 2, kH / 2), {255, 255, 255}), 3);
    Draw(32);
    EXPECT_LE(Distance(At(kW / 2, kH / 2), {0, 0, 0}), 3);
    Draw(8);  // t = 0.875: alpha 0.5 - 0.5 sin(pi / 4)... about 0.146
    // sin(2 pi * 0.875) is about -0.707, so alpha is 0.146 and the expected level about 37.
    EXPECT_NEAR(At(kW / 2, kH / 2)[0], 255 * (0.5 + 0.5 * std::sin(2 * M_PI * 0.875)), 4);
}

TEST_F(GlRendererTest, LinesRunFromTheirStartToTheirEndColour) {
    OrthoCamera();
    SceneObject& o = engine.CreateObject("Line");
    auto& line = o.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 1;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    // The line is 3 units or 72 pixels long, more than the window's 64, so both ends lie outside.
    // Column 4 is 8 pixels along it: about 11 percent blue, or red 227 and blue 28. This is why
    // the outer samples are compared with limits and not with pure colours.
    line.SetPositions({{-1.5f, 0, 0}, {1.5f, 0, 0}});
    Draw();
    Rgb left = At(kW / 2 - 28, kH / 2), middle = At(kW / 2, kH / 2),
        right = At(kW / 2 + 28, kH / 2);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 60);
    EXPECT_LE(Distance(middle, {128, 0, 128}), 12);
    // One unit of width covers rows 36 to 60 around the middle, far from row 5.
    EXPECT_EQ(At(kW / 2, 5), (Rgb{0, 0, 0})) << "the ribbon is one unit wide";
    // The material's colour tints it.
    line.sharedMaterial = &Mat("Half", shaders::kUnlit, {0.5f, 0.5f, 0.5f});
    Draw();
    EXPECT_LE(Distance(At(kW / 2, kH / 2), {64, 0, 64}), 8);
}

// Adds a canvas to the window for elements placed in pixels. Canvas y runs up from the bottom
// while At counts rows down from the top, so an element at y = 0 is found in the last rows of the
// picture.
struct CanvasTest : GlRendererTest {
    Transform* canvas = nullptr;
    void SetUp() override {
        GlRendererTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only. Without this
        // check the canvas would be built although the set-up had stopped early.
        if (IsSkipped() || HasFatalFailure()) return;
        SceneObject& root = engine.CreateObject("Canvas");
        root.AddComponent<Canvas>().referenceResolution = {kW, kH};  // one unit, one pixel
        canvas = &root.transform();
    }
    // An element by its lower-left corner and size in pixels.
    SceneObject& Element(Transform& parent, Rect r) {
        SceneObject& o = engine.CreateObject("Element", &parent);
        auto& rect = o.AddComponent<RectTransform>();
        // With both anchors on one point, sizeDelta is the size itself and not an addition to the
        // parent's. With the pivot in the same corner, the anchored position is the element's
        // lower-left corner.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {r.width, r.height};
        rect.SetAnchoredPosition({r.x, r.y});
        return o;
    }
    // Children draw in the order they are made, so a later Box covers an earlier one under the
    // same parent.
    Image& Box(Transform& parent, Rect r, Color c) {
        auto& image = Element(parent, r).AddComponent<Image>();
        image.color = c;
        return image;
    }
};

TEST_F(CanvasTest, LaterSiblingsDrawOverEarlierOnesAndGroupsFadeTheirContent) {
    Box(*canvas, {0, 0, 64, 96}, {1, 0, 0, 1});
    Box(*canvas, {0, 0, 32, 96}, {0, 1, 0, 1});
    // The group fills the upper half of the window, rows 0 to 47 in At. Its blue box carries no
    // alpha of its own; the 0.5 reaches it from the group and leaves half blue over half red.
    SceneObject& group = Element(*canvas, {0, 48, 64, 48});
    group.AddComponent<CanvasGroup>().alpha = 0.5f;
    Box(group.transform(), {48, 0, 16, 48}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(At(10, 80), (Rgb{0, 255, 0}));            // lower left: the later green box
    EXPECT_EQ(At(50, 80), (Rgb{255, 0, 0}));            // lower right: red only
    EXPECT_LE(Distance(At(56, 10), {128, 0, 128}), 3);  // upper right: half blue over red
    // Moving the red box last puts it on top.
    engine.FindByName("Element")->transform().SetAsLastSibling();
    Draw();
    EXPECT_EQ(At(10, 80), (Rgb{255, 0, 0}));
}

TEST_F(CanvasTest, ImagesShowTheirSpriteTintedByColourAndMaterial) {
    Sprite& sprite = engine.assets().Create<Sprite>("TwoPixels");
    // Two pixels stretched over 64 columns have their centres at columns 16 and 48, with smooth
    // blending between them. Columns 4 and 60 lie outside that stretch and show the pure colours.
    sprite.SetPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    Image& image = Box(*canvas, {0, 0, 64, 96}, {1, 1, 1, 1});
    image.sprite = &sprite;
    Draw();
    EXPECT_LE(Distance(At(4, 48), {255, 0, 0}), 3);
    EXPECT_LE(Distance(At(60, 48), {0, 0, 255}), 3);
    // The two tints act on different channels: the image's colour halves the red pixel and the
    // material halves the blue one. A factor left out would show on its own side.
    image.color = {0.5f, 1, 1, 1};
    image.material = &Mat("Tint", shaders::kUnlit, {1, 1, 0.5f});
    Draw();
    EXPECT_LE(Distance(At(4, 48), {128, 0, 0}), 3);
    EXPECT_LE(Distance(At(60, 48), {0, 0, 128}), 3);
}

TEST_F(CanvasTest, PicturesOfAnySizeKeepTheirColourUpToTheirEdges) {
    // Textures are power-of-two sized: these leave 1, 2 and 3 texels of padding beside the
    // picture, which smooth sampling at its edges must not bring in.
    const std::pair<int, int> sizes[] = {{3, 3}, {6, 2}, {5, 13}, {4, 4}};
    for (auto [w, h] : sizes) {
        Sprite& sprite = engine.assets().Create<Sprite>("Solid" + std::to_string(w));
        std::vector<uint8_t> rgba;
        for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {200, 100, 50, 255});
        sprite.SetPixels(w, h, std::move(rgba));
        Image& image = Box(*canvas, {0, 0, kW, kH}, Color::White());
        image.sprite = &sprite;
        Draw();
        // Every pixel must match exactly, as a single padding texel blended in would change only
        // the outermost rows or columns.
        int off = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) off += At(x, y) != Rgb{200, 100, 50};
        EXPECT_EQ(off, 0) << w << " x " << h;
        // Hidden before the next size is drawn: having the same colour, it would otherwise hide a
        // faulty edge of the picture above it.
        image.SetEnabled(false);
    }
}

TEST_F(CanvasTest, PicturesALoaderMakesAreNotKeptBesideTheirTextures) {
    int loads = 0;
    Sprite& made = engine.assets().Create<Sprite>("Made");
    // The size is given up front and the pixels come from the callback when they are needed.
    // `loads` counts the calls, so the test can tell a kept texture from pixels made again.
    made.SetLoader(2, 1, [&loads](Sprite& s) {
        ++loads;
        s.SetPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    });
    Sprite& given = engine.assets().Create<Sprite>("Given");
    given.SetPixels(1, 1, {0, 255, 0, 255});
    Box(*canvas, {0, 0, 32, 96}, Color::White()).sprite = &made;
    Box(*canvas, {32, 0, 32, 96}, Color::White()).sprite = &given;
    Draw(3);
    EXPECT_EQ(loads, 1) << "made once, however often drawn";
    // Pixels from a loader can be made again and are dropped once the texture exists. The other
    // sprite has no loader, so its 4 bytes must stay.
    EXPECT_TRUE(made.pixels.empty());
    EXPECT_EQ(given.pixels.size(), 4u) << "pixels set outright stay";
    EXPECT_LE(Distance(At(2, 48), {255, 0, 0}), 3);
    EXPECT_LE(Distance(At(30, 48), {0, 0, 255}), 3);
    // A read of the pixels (a hit test) makes them again; the texture stands.
    uint32_t version = made.version();
    // Three quarters across falls on the right, opaque pixel. As the pixels were dropped, this
    // read runs the loader a second time, yet the version stays the same and later frames do not
    // load again.
    EXPECT_FLOAT_EQ(made.AlphaAt(0.75f, 0.5f), 1);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(made.version(), version);
    Draw(2);
    EXPECT_EQ(loads, 2);
    EXPECT_LE(Distance(At(30, 48), {0, 0, 255}), 3);
}

TEST_F(CanvasTest, TextIsRasterisedOnceAndRecolouredWithoutDrawingItAgain) {
    auto& text = Element(*canvas, {0, 0, 64, 96}).AddComponent<Text>();
    text.text = "Hi <color=#FF0000FF>there</color>";
    text.fontSize = 20;
    Draw();
    // A reference to the renderer's own cache, so rasterised() gives the running total at each
    // call.
    const TextTextures& cache = renderer->textTextures();
    int64_t first = cache.rasterised();
    EXPECT_EQ(first, 2);  // one picture per run
    bool ink = false;
    for (int y = 0; y < kH && !ink; ++y)
        for (int x = 0; x < kW && !ink; ++x) ink = At(x, y)[0] > 128;
    EXPECT_TRUE(ink);
    Draw(5);
    // This changes only the text's base colour; both runs keep their letters, so their pictures
    // can be used again. New words below need one more picture, as they form a single run.
    text.color = {0, 1, 0, 1};
    Draw(2);
    EXPECT_EQ(cache.rasterised(), first);
    text.text = "Changed";
    Draw();
    EXPECT_EQ(cache.rasterised(), first + 1);
}

TEST_F(GlRendererTest, AProgramThatCannotBeBuiltFailsWithTheDriversMessageEachTimeItIsUsed) {
    const char* vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    struct Case {
        const char* fragment;
        const char* expected;  // what the message starts with
    };
    const Case cases[] = {
        {"#version 330 core\nvoid main() { not glsl }\n", "broken shader: "},
        // Compiles, but has no main(): linking fails.
        {"#version 330 core\nout vec4 c;\nvoid paint() { c = vec4(1.0); }\n", "broken program: "},
    };
    for (const Case& c : cases) {
        // The vertex shader is the same one the working program uses below, so each failure comes
        // from the fragment shader.
        GlProgram program("broken", vertex, c.fragment);
        std::string first, again;
        EXPECT_FALSE(program.Use(&first));
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(first.rfind(c.expected, 0), 0u) << first;
        EXPECT_GT(first.size(), std::string(c.expected).size()) << "the driver's own words follow";
        EXPECT_FALSE(program.Ready(&again));
        EXPECT_EQ(again, first);
        // -1 is also what OpenGL returns for an unknown uniform, and setting a uniform at -1 is
        // ignored.
        EXPECT_EQ(program.Uniform("uColor"), -1);
    }
    GlProgram fine("fine", vertex,
                   "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n");
    std::string none = "untouched";
    EXPECT_TRUE(fine.Ready(&none));
    EXPECT_NE(fine.id(), 0u);
}

// Below the cover lie three things that take work to prepare: a turned square needing
// multisampling, a text to rasterise and a sprite to load. The counters show in which frame each
// is done. The cover must be made last, so that it is on top of them.
TEST_F(CanvasTest, APlainCoverHidesAllBelowItTheFirstFrameMakesNothingForIt) {
    OrthoCamera();
    MeshRenderer& square =
        Mesh(MeshKind::Quad, {0, 0, 0}, {2, 2, 1}, Mat("White", shaders::kUnlit, {1, 1, 1}));
    square.transform().localRotation = Quat::Euler({0, 0, 30});
    auto& text = Element(*canvas, {0, 0, 64, 16}).AddComponent<Text>();
    text.text = "Hi";
    text.fontSize = 12;
    int loads = 0;
    Sprite& later = engine.assets().Create<Sprite>("Later");
    later.SetLoader(2, 1, [&loads](Sprite& s) {
        ++loads;
        s.SetPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    });
    Box(*canvas, {0, 0, 32, 32}, Color::White()).sprite = &later;
    Color dusk{0.16f, 0.18f, 0.26f, 1};
    Image& cover = Box(*canvas, {0, 0, kW, kH}, dusk);
    const TextTextures& cache = renderer->textTextures();

    Draw();
    // Starts at -1 so that the 0 checked below must have come from OpenGL, where it means that no
    // program is in use.
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0) << "the first frame is one clear, no program built";
    EXPECT_EQ(cache.rasterised(), 0);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(At(2, 2), Bytes(dusk));
    EXPECT_EQ(At(kW / 2, kH / 2), Bytes(dusk));

    // From the next frame on, what lies hidden is made ready, still unseen.
    Draw();
    EXPECT_EQ(cache.rasterised(), 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(At(kW / 2, kH / 2), Bytes(dusk));
    text.text = "Changed";
    Draw();
    EXPECT_EQ(cache.rasterised(), 2) << "a text changed under the cover is drawn there";
    EXPECT_EQ(At(kW / 2, kH / 2), Bytes(dusk));

    // Lifted: everything shows without anything made for it then, the view multisampled.
    cover.SetEnabled(false);
    Draw();
    EXPECT_EQ(cache.rasterised(), 2);
    int between = 0;  // slanted edges of the square take shares of white (above the text)
    // Stops at row 55, since the picture begins at row 64 and the text at row 80. Only the
    // square's edges can add shades here.
    for (int y = 0; y < kH - 40; ++y)
        for (int x = 0; x < kW; ++x) between += At(x, y)[0] > 20 && At(x, y)[0] < 235;
    EXPECT_GT(between, 30);
    EXPECT_EQ(At(kW / 2, kH / 2 - 10), (Rgb{255, 255, 255}));
    EXPECT_LE(Distance(At(4, kH - 8), {255, 0, 0}), 3) << "the picture shows";
}

// Each colour is painted twice, once through the normal drawing path and once by a clear, and the
// two must be equal without tolerance. The list includes values half-way between two byte levels,
// such as 127.5 / 255, where rounding could differ, and values outside 0..1, where clamping could.
TEST_F(CanvasTest, ClearingToAPlainCoverPaintsTheSamePixelsAsDrawingIt) {
    const Color colours[] = {
        {0.16f, 0.18f, 0.26f, 1},        {0.5f, 0.5f, 0.5f, 1},
        {1 / 3.0f, 2 / 3.0f, 0.999f, 1}, {127.5f / 255, 0.5f / 255, 254.5f / 255, 1},
        {0.001f, 0.01f, 0.1f, 1},        {1.5f, -0.5f, 0.7f, 1.2f}};
    Image& image = Box(*canvas, {0, 0, kW, kH}, Color::White());
    for (Color c : colours) {
        image.color = c;
        // One row short of the window, the image is no full cover and has to be drawn. The middle
        // pixel sampled next lies inside it either way.
        image.rectTransform().sizeDelta = {kW, kH - 1};  // the top row shows: drawn
        Draw();
        // Kept as a copy, because the next Draw replaces the picture.
        Rgb drawn = At(kW / 2, kH / 2);
        image.rectTransform().sizeDelta = {kW, kH};  // covers: painted by a clear
        Draw();
        EXPECT_EQ(At(kW / 2, kH / 2), drawn) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(At(kW / 2, 0), drawn);
    }
}

}  // namespace
}  // namespace engine
