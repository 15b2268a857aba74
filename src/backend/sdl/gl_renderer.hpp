#pragma once

#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "backend/sdl/gl_multisample_target.hpp"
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

// Draws the engine's scene model with OpenGL 3.3 core. For each camera: its clear, the sky's
// vertical gradient, lit meshes (opaque first, then blended ones from far to near), the lines
// as ribbons turned towards the camera, and a soft halo over every surface that glows, all into
// a multisampled picture that is then resolved into the window (smooth edges). Then the
// canvases on top, bottom first, with their text shaped and cached as textures.
//
// Everything is drawn by one program in one state: depth test and writes on (the canvas is
// drawn after clearing depth), premultiplied-alpha blending (a colour with zero alpha adds
// light, which is what the halos do; black with alpha darkens, which is what shadows do), one
// vertex layout. Software rasterisers compile a shader variant per program, state and kind of
// framebuffer on first use, and a start-up pays for each one: the first frame draws straight
// into the window, and multisampling starts with the second.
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
    struct MeshDraw;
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

    void LookUpUniforms();
    void UploadMeshes();

    void DrawCamera(const Camera& camera, const RenderScene& scene, int width, int height);
    void SetLight(const RenderScene& scene);
    void DrawSky(const RenderScene& scene);
    void DrawMeshes(const RenderScene& scene, const View& view, std::vector<Halo>& halos);
    void DrawMesh(const MeshDraw& draw);
    void DrawLines(const RenderScene& scene, const View& view);
    void DrawHalos(const std::vector<Halo>& halos, const View& view);
    // Unlit drawing of a colour gradient along u (sky bands, line ribbons).
    void SetFlatUniforms(const Mat4& viewProjection, Color color);
    void DrawStrip(const std::vector<GlVertex>& vertices, Color from, Color to);
    // Uniforms back to a plain surface: no light, gradient, halo or texture.
    void ResetUniforms();

    void DrawCanvas(Engine& engine, int width, int height);
    void DrawImageItem(const CanvasDrawItem& item);
    void DrawTextItem(const CanvasDrawItem& item);
    void AddQuad(const std::array<Vec2, 4>& corners, Color color, GLuint texture,
                 const std::array<Vec2, 4>& uv);
    void FlushUi();

    TtfFonts& fonts_;
    std::function<ScreenSize()> drawableSize_;
    bool ready_ = false;

    GlProgram program_;
    GlMultisampleTarget multisample_{4};
    Uniforms u_;
    std::array<GpuMesh, kMeshKindCount> meshes_{};
    GLuint stripVao_ = 0, stripVbo_ = 0;  // sky bands, ribbons and canvas quads, rebuilt as drawn
    GLuint whiteTexture_ = 0;

    SpriteTextures sprites_;
    TextTextures text_;
    std::vector<GlVertex> uiVertices_;
    GLuint uiTexture_ = 0;
    int64_t frame_ = 0;
    float time_ = 0;
};

}  // namespace engine
