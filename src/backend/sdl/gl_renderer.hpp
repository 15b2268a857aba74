#pragma once

#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/gl_program.hpp"
#include "backend/sdl/gl_texture_cache.hpp"
#include "engine/input/input_source.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Camera;
class Material;
struct CanvasDrawItem;
class TtfFonts;

// Draws the engine's scene model with OpenGL 3.3 core: the sky, lit meshes and the lines of
// every camera into a floating-point picture, whose parts brighter than white glow (a blurred
// halo added on top), then the canvases over it.
class GlRenderer : public Renderer {
  public:
    // `drawableSize` gives the size of the window's picture in pixels each frame.
    GlRenderer(Engine& engine, TtfFonts& fonts, std::function<ScreenSize()> drawableSize);
    ~GlRenderer() override;

    // Compiles the shaders and uploads the meshes; false with a message when the driver lacks
    // something essential.
    bool Init(std::string* error);

    const TextTextures& textTextures() const { return text_; }

  protected:
    void DrawFrame(Engine& engine) override;

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    struct Target {
        int width = 0, height = 0;
        GLuint fbo = 0, color = 0, depth = 0;
    };
    struct MeshDraw;
    struct UiVertex {
        float x, y, u, v;
        float r, g, b, a;
    };

    bool BuildPrograms(std::string* error);
    void UploadMeshes();
    void EnsureTargets(int width, int height);
    void FreeTarget(Target& t);
    bool MakeTarget(Target& t, int width, int height, bool depth);

    void DrawCamera(const Camera& camera, const RenderScene& scene, int width, int height);
    void DrawSky(const Camera& camera, const RenderScene& scene);
    void DrawMeshes(const RenderScene& scene, const Mat4& viewProjection, Vec3 eye, Vec3 forward,
                    bool orthographic);
    void DrawMesh(const MeshDraw& draw, const Mat4& viewProjection);
    void DrawLines(const RenderScene& scene, const Mat4& viewProjection, Vec3 eye, Vec3 forward,
                   bool orthographic);
    void Bloom(int width, int height);
    void DrawCanvas(Engine& engine, int width, int height);
    void DrawImageItem(const CanvasDrawItem& item);
    void DrawTextItem(const CanvasDrawItem& item);
    void AddQuad(const std::array<Vec2, 4>& corners, Color color, GLuint texture,
                 std::array<Vec2, 4> uv);
    void FlushUi();

    TtfFonts& fonts_;
    std::function<ScreenSize()> drawableSize_;
    bool ready_ = false;

    GlProgram meshProgram_, skyProgram_, brightProgram_, blurProgram_, compositeProgram_,
        uiProgram_;
    std::array<GpuMesh, 3> meshes_{};
    GLuint emptyVao_ = 0;
    GLuint lineVao_ = 0, lineVbo_ = 0;
    GLuint uiVao_ = 0, uiVbo_ = 0;
    GLuint whiteTexture_ = 0;
    Target scene_, glowA_, glowB_;
    bool hdr_ = true;  // false: drawn straight into the window, without glow

    SpriteTextures sprites_;
    TextTextures text_;
    std::vector<UiVertex> uiVertices_;
    GLuint uiTexture_ = 0;
    int uiWidth_ = 0, uiHeight_ = 0;
    int64_t frame_ = 0;
    float time_ = 0;
};

}  // namespace engine
