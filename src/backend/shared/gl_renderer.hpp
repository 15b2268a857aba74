#pragma once

#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/shared/gl_multisample_target.hpp"
#include "backend/shared/gl_program.hpp"
#include "backend/shared/gl_still_layer.hpp"
#include "backend/shared/gl_texture_cache.hpp"
#include "engine/input/input_source.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Camera;
class Material;
class MeshRenderer;
struct CanvasDrawItem;
struct TextLayoutLine;
struct TextLayoutRun;
class TtfFonts;

// Draws the engine's scene model with OpenGL 3.3 core. For each camera: its clear, lit meshes
// (opaque ones nearest first, then the sky's vertical gradient behind them, then blended ones
// from far to near), the lines as ribbons turned towards the camera, and a soft halo over every
// surface that glows; on a hardware driver into a multisampled picture that is then resolved
// into the window (smooth edges; see Antialiasing). Then the canvases on top, bottom first, with
// their text shaped and cached as textures.
//
// Three programs (the view's surfaces, the sky, the canvas: gl_shaders.hpp) draw in one state:
// depth test and writes on (the canvas is drawn after clearing depth), premultiplied-alpha
// blending (a colour with zero alpha adds light, which is what the halos do; black with alpha
// darkens, which is what shadows do), one vertex layout. Software rasterisers compile a shader
// variant per program, state and kind of framebuffer on first use, and a start-up pays for each
// one: the first frame draws straight into the window, and multisampling starts with the
// second.
//
// Without multisampling (a software rasteriser), the sky and the opaque surfaces that have stood
// still for a while are kept offscreen with their depth (GlStillLayer): a frame in which a pawn
// moves copies them back and draws only what moves, the blended surfaces, lines and halos.
//
// A canvas item that paints the whole picture opaque hides all that would be drawn before it
// (see FramePlan): the first frame under the scene cover is one clear, with no program built.
class GlRenderer : public Renderer {
  public:
    struct GlVertex {
        float position[3];
        float normal[3];
        float uv[2];
        float color[4];
    };

    // `drawableSize` gives the size of the window's picture in pixels each frame.
    GlRenderer(Engine& engine, TtfFonts& fonts, std::function<ScreenSize()> drawableSize);
    ~GlRenderer() override;

    // How the 3-D view's edges are smoothed. ByCost: 4 x multisampling on a hardware driver,
    // none on a software rasteriser, where multisampling (2 x as much as 4 x) costs two thirds
    // of a frame; Always: 4 x wherever the driver can (pictures saved offscreen, where the cost
    // of a frame does not matter).
    enum class Antialiasing { ByCost, Always };
    void SetAntialiasing(Antialiasing a);
    // Whether the 3-D view is drawn multisampled (known once Init has run).
    bool multisampling() const { return multisample_.wanted() >= 2; }

    // Uploads the meshes and picks the anti-aliasing. The programs are built when a frame first
    // draws with them; a driver that cannot build one is reported then (failure(), and in the
    // log) and nothing is drawn.
    bool Init(std::string* error);
    // Why the renderer cannot draw; empty while it can.
    const std::string& failure() const { return failure_; }

    const TextTextures& textTextures() const { return text_; }

  protected:
    bool DrawFrame(Engine& engine, bool mustDraw) override;
    bool WantsNextFrame() const override;

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    struct MeshDraw {
        const MeshRenderer* renderer = nullptr;
        const Material* material = nullptr;
        Mat4 model;
        float depth = 0;
        bool transparent = false;
        uint64_t look = 0;  // what it draws, where and how (see GlStillLayer)
    };
    struct Halo {
        Vec3 center;
        float radius = 0;
        Color glow;
    };
    struct View {
        Mat4 viewProjection;
        Vec3 eye, forward, right, up;
        bool orthographic = false;
    };

    // Locations of the program's uniforms, looked up once after linking.
    struct Uniforms {
        GLint viewProjection = -1, model = -1, normalMatrix = -1, texture = -1, color = -1;
        GLint lit = -1, gradient = -1, halo = -1, tube = -1, shadow = -1;
        GLint startColor = -1, endColor = -1;
        GLint emission = -1, ambient = -1, sunDirection = -1, sunColor = -1;
    };

    // A vertex of an unlit, upright surface (sky bands, ribbons, canvas quads).
    static GlVertex FlatVertex(Vec3 p, Vec2 uv, Color c = Color::White());

    static Uniforms LookUpUniforms(const GlProgram& program);
    GpuMesh Upload(const MeshData& data);
    static void Release(GpuMesh& mesh);
    void UploadMeshes();
    // The uploaded geometry a renderer draws: its primitive, or its mesh made in code.
    const GpuMesh& MeshOf(const MeshRenderer& renderer);

    // Draws the camera's view; with `keepStill`, what stands still is kept in the still layer
    // and copied back while it stays so.
    void DrawCamera(const Camera& camera, const RenderScene& scene, int width, int height,
                    bool keepStill);
    void SetLight(const RenderScene& scene);
    // The sky's colours from below the horizon to the top; none when the scene has no sky and
    // the camera's background colour shows.
    struct SkyColors {
        Color ground, top;
        std::optional<Color> horizon;  // the middle band's colour when it has all three
    };
    static std::optional<SkyColors> SkyOf(const RenderScene& scene);
    void DrawSky(const SkyColors& sky);
    // The surfaces to draw, opaque ones nearest first and blended ones farthest first, and the
    // halos of those that glow.
    void CollectDraws(const RenderScene& scene, const View& view, std::vector<MeshDraw>& opaque,
                      std::vector<MeshDraw>& blended, std::vector<Halo>& halos) const;
    // The sky (with `sky`) and the opaque surfaces, unblended: they write alpha 1, where blending
    // gives the same pixels and a software rasteriser would read what lies below for nothing.
    void DrawOpaque(const RenderScene& scene, const View& view, bool sky,
                    const std::vector<MeshDraw>& opaque);
    // Sorts the opaque surfaces into those that stand still and those that move, and gives the
    // key of the still part of the picture.
    uint64_t SplitStill(const Camera& camera, const RenderScene& scene, const View& view,
                        ScreenSize size, std::vector<MeshDraw>& opaque,
                        std::vector<MeshDraw>& moving);
    static void PremultipliedBlending();
    void DrawMesh(const MeshDraw& draw);
    void DrawLines(const RenderScene& scene, const View& view);
    void DrawHalos(const std::vector<Halo>& halos, const View& view);
    // Unlit drawing of a colour gradient along u (sky bands, line ribbons).
    void SetFlatUniforms(const Mat4& viewProjection, Color color);
    void DrawStrip(const std::vector<GlVertex>& vertices, Color from, Color to);
    // Uniforms back to a plain surface: no light, gradient, halo or texture.
    void ResetUniforms();

    // What a frame draws. A canvas item that paints the whole picture opaque (the scene cover,
    // a full-screen backdrop) hides the 3-D view and every item below it: those are not drawn.
    struct FramePlan {
        bool view = true;           // draw the 3-D view (its clear, sky, surfaces, lines, halos)
        size_t firstItem = 0;       // draw the canvas items from this one up
        bool clearToCover = false;  // item firstItem - 1 is painted by a clear to its colour
        size_t prepareBelow = 0;    // make the textures of the hidden items below this one
    };
    FramePlan Plan(const RenderScene& scene, const std::vector<CanvasDrawItem>& items,
                   ScreenSize size) const;
    // The programs: the 3-D view's surfaces, lines and glows; the sky's bands; the canvas.
    enum class Pass { Scene, Sky, Canvas };
    static constexpr int kPassCount = 3;
    // Makes the pass's program current, building it on first use (false, logged once, when it
    // cannot be built); u_ then holds its uniforms' locations.
    bool UseProgram(Pass pass);
    void ClearTo(Color color);
    // The state every draw uses: the texture unit, depth test, premultiplied blending.
    void StartDrawing();

    // Draws items `first` and up.
    void DrawCanvas(const std::vector<CanvasDrawItem>& items, size_t first, int width, int height);
    // Makes the textures of the items below `end` (hidden by a cover) without drawing them, so
    // that they are ready when the cover lifts (text rasterised, sprites read and uploaded).
    void PrepareHiddenTextures(const std::vector<CanvasDrawItem>& items, size_t end);
    const GlTexture* ImageTexture(const CanvasDrawItem& item);
    void DrawImageItem(const CanvasDrawItem& item);
    // Each run of a text item that shows, with its texture, colour and where its picture
    // starts on the line.
    using TextRunUse = std::function<void(const TextLayoutLine&, const TextLayoutRun&,
                                          const GlTexture&, Color, float x)>;
    void ForEachTextRun(const CanvasDrawItem& item, const TextRunUse& use);
    void DrawTextItem(const CanvasDrawItem& item);
    void AddQuad(const std::array<Vec2, 4>& corners, Color color, GLuint texture,
                 const std::array<Vec2, 4>& uv);
    void FlushUi();

    TtfFonts& fonts_;
    std::function<ScreenSize()> drawableSize_;
    bool ready_ = false;

    std::array<GlProgram, kPassCount> programs_;
    std::array<Uniforms, kPassCount> uniforms_{};
    std::array<bool, kPassCount> uniformsFound_{};
    Uniforms u_;  // the current program's
    Antialiasing antialiasing_ = Antialiasing::ByCost;
    bool softwareRasterizer_ = false;  // known once Init has run
    GlMultisampleTarget multisample_{4};
    GlStillLayer still_;
    std::array<GpuMesh, kMeshKindCount> meshes_{};
    // Meshes made in code by the mesh asset (assets live for the whole run), with the version
    // uploaded.
    struct CustomMesh {
        GpuMesh gpu;
        uint64_t version = 0;
    };
    std::unordered_map<const Mesh*, CustomMesh> customMeshes_;
    GLuint stripVao_ = 0, stripVbo_ = 0;  // sky bands, ribbons and canvas quads, rebuilt as drawn
    GLuint whiteTexture_ = 0;

    SpriteTextures sprites_;
    TextTextures text_;
    std::vector<GlVertex> uiVertices_;
    GLuint uiTexture_ = 0;
    int64_t frame_ = 0;
    float time_ = 0;
    bool viewWarmedUp_ = false;    // the view has been drawn multisampled
    bool canvasWarmedUp_ = false;  // a canvas item has been drawn
    bool warmUpDue_ = false;       // the frame that draws everything once is still to come
    uint64_t shownSignature_ = 0;  // the picture last drawn (FramePicture::signature)
    std::string failure_;
    bool failureLogged_ = false;
};

}  // namespace engine
