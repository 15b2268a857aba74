/*
 * Draws one frame with OpenGL. Init compiles the shaders and makes the shared buffers, and until
 * it has succeeded DrawFrame draws nothing. DrawFrame then runs the stages in a fixed order:
 * cameras (sky, meshes, lines) into a floating-point target, the glow taken from that target and
 * added back into the window, and the canvas on top as batched quads. Where such targets cannot be
 * made, hdr_ is false, the cameras draw straight into the window and the glow stage is skipped.
 * The stages share OpenGL's global state, so each sets the depth, blend and culling modes it needs
 * instead of trusting what the last one left.
 */
#include "backend/sdl/gl_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "backend/sdl/ttf_fonts.hpp"
#include "engine/canvas/canvas_draw_list.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Glow is drawn at a quarter of the window's resolution and added back with this strength.
constexpr int kGlowDivisor = 4;
// Multiplies what is left above white after blurring: over a large even area of brightness 1.5 the
// excess is 0.5, so 0.8 is added.
constexpr float kGlowStrength = 1.6f;
// Each pass blurs across and then down, so the result is back in glowA_ after any number of
// passes.
constexpr int kGlowPasses = 2;
// Counted in frames drawn, not in time: a frame skipped for lack of size does not count.
constexpr int64_t kSweepEvery = 60;

// Shared by meshes and lines. Location 3 is fed per vertex by lines, while mesh vertex arrays
// leave it disabled and take the constant white that DrawMeshes sets.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
}
)";

// Lit surfaces keep their colour's part up to white lit by the sun and the ambient light; the
// part above white (a brightness boost) and the emission are added unlit, so they glow.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uLit;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    vec3 rgb = base.rgb;
    if (uLit) {
        float diffuse = max(dot(normalize(vNormal), -uSunDirection), 0.0);
        vec3 light = uAmbient + uSunColor * diffuse;
        rgb = min(clamp(rgb, 0.0, 1.0) * light, vec3(1.0)) + max(rgb - vec3(1.0), vec3(0.0));
    }
    fragColor = vec4(rgb + uEmission, base.a);
}
)";

// Makes one triangle from the vertex number alone: corners (-1,-1), (3,-1) and (-1,3) cover the
// whole window, and vUv runs from 0 to 1 across the visible part. No vertex buffer is read, but a
// core profile still needs a vertex array bound, which is what emptyVao_ is for.
const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The gradient follows the height in the picture, not the view direction, so turning the camera
// does not move the horizon. With a horizon colour, t = 0.25 is halfway from ground to horizon and
// t = 0.5 is the horizon itself.
const char* kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uGround;
uniform vec4 uHorizon;
uniform vec4 uTop;
uniform bool uHasHorizon;
out vec4 fragColor;
void main() {
    float t = clamp(vUv.y, 0.0, 1.0);
    vec4 c = uHasHorizon ? (t < 0.5 ? mix(uGround, uHorizon, t * 2.0)
                                    : mix(uHorizon, uTop, t * 2.0 - 1.0))
                         : mix(uGround, uTop, t);
    fragColor = vec4(c.rgb, 1.0);
}
)";

// Averages first and subtracts white afterwards, channel by channel: an average of (1.5, 1.2, 0.6)
// leaves (0.5, 0.2, 0). A single bright pixel among dark ones can therefore average below white
// and give no glow. The four reads are linearly filtered, so together they cover about the 4 x 4
// pixels that one glow pixel stands for.
const char* kBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb
           + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb
           + texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb
           + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    fragColor = vec4(max(c * 0.25 - vec3(1.0), vec3(0.0)), 1.0);
}
)";

// Blurs along one axis, given by uStep; running it across and then down costs 9 reads each time
// instead of 81 at once. The centre weight plus twice the other four comes to 1, so blurring
// spreads light without brightening or dimming it.
const char* kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
void main() {
    vec3 c = texture(uSource, vUv).rgb * w[0];
    for (int i = 1; i < 5; ++i) {
        c += texture(uSource, vUv + uStep * float(i)).rgb * w[i];
        c += texture(uSource, vUv - uStep * float(i)).rgb * w[i];
    }
    fragColor = vec4(c, 1.0);
}
)";

// The scene is cut to white before the glow is added, so brightness above white reaches the window
// through the blurred picture and is not counted twice.
const char* kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform float uGlowStrength;
out vec4 fragColor;
void main() {
    vec3 c = min(texture(uScene, vUv).rgb, vec3(1.0)) + texture(uGlow, vUv).rgb * uGlowStrength;
    fragColor = vec4(c, 1.0);
}
)";

// Positions are window pixels with the origin at the bottom left: in a window 540 wide, x = 0 maps
// to -1, 270 to 0 and 540 to 1.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Sets the uniform of the program in use, so call Use on the program that owns `location` first.
void SetColor(GLint location, Color c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// The upper 3 x 3 of the inverse transpose: turns normals as the model turns surfaces.
std::array<float, 9> NormalMatrix(const Mat4& model) {
    // With a model stretched by 2 along x, normals must shrink to half along x to stay at right
    // angles to the surface. Their length changes too, which is why the fragment shader normalizes
    // them.
    Mat4 n = model.Inverse().Transposed();
    // Listed with the first index running fastest, the column-by-column order glUniformMatrix3fv
    // expects with GL_FALSE.
    return {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
}

// Null when the material does not set that colour, which callers use to choose a fallback. The
// pointer leads into the material's own table, so use it before the material changes.
const Color* FindColor(const Material& m, std::string_view name) {
    auto it = m.colors().find(name);
    return it == m.colors().end() ? nullptr : &it->second;
}

// Matches corners given as bottom left, top left, top right, bottom right. Pictures are uploaded
// top row first, so v = 0 is the top and the bottom corners take v = 1.
constexpr std::array<Vec2, 4> kTopDownUv{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};

}  // namespace

// What one mesh needs while a camera's list is sorted and drawn. The pointers are borrowed from
// the scene and must not outlive the DrawMeshes call; depth matters for the order of blended
// meshes alone.
struct GlRenderer::MeshDraw {
    const MeshRenderer* renderer = nullptr;
    const Material* material = nullptr;
    Mat4 model;
    float depth = 0;
    bool transparent = false;
};

// The fonts are held by reference and must outlive the renderer. The size is a function because it
// is asked anew every frame, which is how a resized window is noticed.
GlRenderer::GlRenderer(Engine& engine, TtfFonts& fonts, std::function<ScreenSize()> drawableSize)
    : Renderer(engine), fonts_(fonts), drawableSize_(std::move(drawableSize)), text_(fonts) {}

// The OpenGL context must still be current here. The delete calls ignore the name 0, so objects
// that were never made do no harm.
GlRenderer::~GlRenderer() {
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteTextures(1, &whiteTexture_);
    FreeTarget(scene_);
    FreeTarget(glowA_);
    FreeTarget(glowB_);
}

// Needs a current OpenGL context. Programs come first, so a shader that fails to build returns
// before any buffer or texture is made, with the message in `error`.
bool GlRenderer::Init(std::string* error) {
    if (!BuildPrograms(error)) return false;
    UploadMeshes();
    glGenVertexArrays(1, &emptyVao_);

    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    // A line vertex is 7 floats, 28 bytes: the position at byte 0 and the colour at byte 12.
    // DrawLines must push floats in this order and divide by 7 to count vertices.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // Locations 0, 1 and 2 are position, uv and colour, at bytes 0, 8 and 16 of a UiVertex. The
    // order of its fields and of the values AddQuad pushes must agree with this.
    for (int i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    // One white pixel lets quads without a picture go through the same shader: white times the
    // quad's colour is that colour.
    const uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = UploadRgba(1, 1, white, false);
    ready_ = true;
    return true;
}

// Stops at the first program that fails, so `error` keeps that program's message.
bool GlRenderer::BuildPrograms(std::string* error) {
    return meshProgram_.Build("mesh", kMeshVertex, kMeshFragment, error) &&
           skyProgram_.Build("sky", kFullScreenVertex, kSkyFragment, error) &&
           brightProgram_.Build("glow", kFullScreenVertex, kBrightFragment, error) &&
           blurProgram_.Build("blur", kFullScreenVertex, kBlurFragment, error) &&
           compositeProgram_.Build("composite", kFullScreenVertex, kCompositeFragment, error) &&
           uiProgram_.Build("canvas", kUiVertex, kUiFragment, error);
}

void GlRenderer::UploadMeshes() {
    // DrawMesh finds a mesh by casting its MeshKind to an index into meshes_, so this order must
    // agree with the enum's values. A new kind needs an entry here and room in the array.
    const MeshKind kinds[3] = {MeshKind::Cube, MeshKind::Tile, MeshKind::Quad};
    for (int k = 0; k < 3; ++k) {
        MeshData data = BuildMesh(kinds[k]);
        GpuMesh& m = meshes_[k];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        // The index buffer binding is recorded in the bound vertex array, so this has to happen
        // while m.vao is bound; DrawMesh then binds the vertex array and nothing else.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        m.count = GLsizei(data.indices.size());
    }
    glBindVertexArray(0);
}

// Resets the target after deleting, so freeing it twice does nothing and a stale size cannot match
// in EnsureTargets.
void GlRenderer::FreeTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = Target{};
}

// Replaces whatever `t` held. Returns false when the driver cannot draw into the result; the
// objects then stay in `t` for the caller to free. Either way the window's framebuffer is left
// bound.
bool GlRenderer::MakeTarget(Target& t, int width, int height, bool depth) {
    FreeTarget(t);
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Half-float channels keep values above 1, which the glow is made from; an 8-bit format would
    // cut them to white.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Blur reads beyond the border repeat the edge pixel; with wrapping, light at one edge would
    // glow at the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  t.depth);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

// Remakes the targets when the window's size changes; a 540 x 960 window gets 135 x 240 glow
// targets. Once making them has failed, hdr_ stays false and this returns at once, so the attempt
// is not repeated every frame.
void GlRenderer::EnsureTargets(int width, int height) {
    if (!hdr_ || (scene_.width == width && scene_.height == height)) return;
    // Windows under 4 pixels wide or high would divide down to 0, which is no usable target size.
    int gw = std::max(1, width / kGlowDivisor), gh = std::max(1, height / kGlowDivisor);
    hdr_ = MakeTarget(scene_, width, height, true) && MakeTarget(glowA_, gw, gh, false) &&
           MakeTarget(glowB_, gw, gh, false);
    if (!hdr_) {
        // Without floating-point targets the scene is drawn straight into the window.
        FreeTarget(scene_);
        FreeTarget(glowA_);
        FreeTarget(glowB_);
    }
}

// Returns early for a window without area, such as a minimised one, which also keeps the aspect
// ratio in DrawCamera from dividing by zero.
void GlRenderer::DrawFrame(Engine& engine) {
    ScreenSize size = drawableSize_();
    if (!ready_ || size.width <= 0 || size.height <= 0) return;
    ++frame_;
    time_ = static_cast<float>(engine.time().time());
    EnsureTargets(size.width, size.height);

    RenderScene scene = CollectRenderScene(engine);
    glBindFramebuffer(GL_FRAMEBUFFER, hdr_ ? scene_.fbo : 0);
    glViewport(0, 0, size.width, size.height);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so depth writes must be on before clearing.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Each camera fills the whole picture with its sky or background first, so with several
    // cameras the last in the list is what remains visible.
    for (const Camera* camera : scene.cameras) DrawCamera(*camera, scene, size.width, size.height);

    if (hdr_) Bloom(size.width, size.height);
    DrawCanvas(engine, size.width, size.height);

    // Done after DrawCanvas, when the last batch has been flushed and no queued quad still needs a
    // texture.
    if (frame_ % kSweepEvery == 0) {
        sprites_.Sweep(frame_);
        text_.Sweep(frame_);
    }
}

void GlRenderer::DrawCamera(const Camera& camera, const RenderScene& scene, int width, int height) {
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClear::Skybox) {
        DrawSky(camera, scene);
        // The sky is a backdrop: with depth cleared after it, everything drawn next lands in
        // front.
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    float aspect = float(width) / float(height);
    Mat4 viewProjection = camera.ViewProjectionMatrix(aspect);
    const Transform& t = camera.transform();
    Vec3 eye = t.position();
    Vec3 forward = t.forward();
    DrawMeshes(scene, viewProjection, eye, forward, camera.orthographic);
    // Lines follow the meshes, so they are tested against mesh depth and blend over what is
    // already drawn.
    DrawLines(scene, viewProjection, eye, forward, camera.orthographic);
}

// Without settings, a skybox material or any of the three sky colours, falls back to the camera's
// background colour.
void GlRenderer::DrawSky(const Camera& camera, const RenderScene& scene) {
    const Material* sky = scene.settings ? scene.settings->skybox() : nullptr;
    const Color* top = sky ? FindColor(*sky, kSkyTint) : nullptr;
    const Color* horizon = sky ? FindColor(*sky, kHorizonColor) : nullptr;
    const Color* ground = sky ? FindColor(*sky, kGroundColor) : nullptr;
    if (!top && !horizon && !ground) {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // A missing end takes the nearest colour the sky has.
    Color topColor = top ? *top : horizon ? *horizon : *ground;
    // The early return above leaves at least one colour set, so the last pointer in each of these
    // chains is not null.
    Color groundColor = ground ? *ground : horizon ? *horizon : *top;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    skyProgram_.Use();
    SetColor(skyProgram_.Uniform("uTop"), topColor);
    SetColor(skyProgram_.Uniform("uGround"), groundColor);
    SetColor(skyProgram_.Uniform("uHorizon"), horizon ? *horizon : Color::Black());
    // The three-colour gradient needs all three. With just a top and a horizon, the ground has
    // taken the horizon's colour, and the sky blends from horizon to top over the full height.
    glUniform1i(skyProgram_.Uniform("uHasHorizon"), horizon && top && ground ? 1 : 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // DrawCamera clears the depth buffer next, which would have no effect with depth writes off.
    glDepthMask(GL_TRUE);
}

// Splits the meshes into opaque ones, drawn in any order with depth writes, and blended ones,
// drawn afterwards from far to near. Uniforms that hold for the whole camera are set once here;
// DrawMesh sets those that differ per mesh.
void GlRenderer::DrawMeshes(const RenderScene& scene, const Mat4& viewProjection, Vec3 eye,
                            Vec3 forward, bool orthographic) {
    // Stands in for a missing material. Static, because the MeshDraw entries keep its address.
    static const Material kWhite{};
    std::vector<MeshDraw> opaque, blended;
    for (const MeshRenderer* r : scene.meshes) {
        MeshDraw d;
        d.renderer = r;
        d.material = r->sharedMaterial ? r->sharedMaterial.get() : &kWhite;
        d.model = LocalToWorldMatrix(r->transform());
        // A blinking material fades through its alpha, so it must be blended even if not marked
        // transparent.
        d.transparent = d.material->transparent || d.material->shader == shaders::kBlink;
        Vec3 at = d.model.MultiplyPoint3x4(Vec3::Zero());
        // Measured to the mesh's origin, not its nearest surface. An orthographic view looks along
        // parallel rays, so there the distance along `forward` counts and sideways offset does
        // not.
        d.depth = orthographic ? Dot(at - eye, forward) : Distance(at, eye);
        (d.transparent ? blended : opaque).push_back(d);
    }
    // Farthest first, since blending mixes with what is already there. The stable sort keeps
    // meshes of equal depth in scene order, so they do not swap from frame to frame.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });

    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    const RenderSettings* settings = scene.settings;
    Color ambient = settings ? settings->ambientLight() : Color{0.4f, 0.4f, 0.45f, 1};
    Vec3 sunDirection = settings ? settings->sunDirection : Vec3{0.3f, -1.0f, 0.45f}.Normalized();
    Color sun = settings ? settings->sunColor * settings->sunIntensity : Color::White();
    glUniform3f(meshProgram_.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform3f(meshProgram_.Uniform("uSunDirection"), sunDirection.x, sunDirection.y,
                sunDirection.z);
    glUniform3f(meshProgram_.Uniform("uSunColor"), sun.r, sun.g, sun.b);
    // Mesh vertex arrays have no colour array, so the shader reads this constant; OpenGL's initial
    // value is black and would turn every mesh black.
    glVertexAttrib4f(3, 1, 1, 1, 1);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const MeshDraw& d : opaque) DrawMesh(d, viewProjection);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: alpha 0.5 over 1 stays 1, where
    // the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones but do not hide each other.
    glDepthMask(GL_FALSE);
    for (const MeshDraw& d : blended) DrawMesh(d, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Expects meshProgram_ in use with the camera's uniforms already set by DrawMeshes.
void GlRenderer::DrawMesh(const MeshDraw& d, const Mat4& /*viewProjection*/) {
    const Material& m = *d.material;
    Color color = FindColor(m, kMainColor) ? *FindColor(m, kMainColor) : Color::White();
    bool lit = m.shader != shaders::kUnlit && m.shader != shaders::kBlink;
    // An opaque mesh ignores the alpha its material's colour may carry.
    if (!d.transparent) color.a = 1;
    if (m.shader == shaders::kBlink) {
        auto f = m.floats().find(kFrequency);
        float hz = f == m.floats().end() ? 0 : f->second;
        // Swings alpha between 0 and its full value. At 0.5 Hz it is full at 0.5 s and gone at 1.5
        // s; with no frequency set the sine is 0 and alpha stays at half.
        color.a *= 0.5f + 0.5f * std::sin(2 * kPi * hz * time_);
    }
    Color emission = lit ? m.EmissionColor() : Color::Black();
    glUniform4f(meshProgram_.Uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform3f(meshProgram_.Uniform("uEmission"), emission.r, emission.g, emission.b);
    glUniform1i(meshProgram_.Uniform("uLit"), lit ? 1 : 0);
    glUniformMatrix4fv(meshProgram_.Uniform("uModel"), 1, GL_FALSE, d.model.data());
    auto normal = NormalMatrix(d.model);
    glUniformMatrix3fv(meshProgram_.Uniform("uNormalMatrix"), 1, GL_FALSE, normal.data());
    const GpuMesh& mesh = meshes_[static_cast<int>(d.renderer->mesh)];
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
}

// Turns each line into a flat ribbon facing the camera, rebuilt for every camera. The points are
// already in world space, so the model matrix is the identity, and the mesh shader runs unlit.
void GlRenderer::DrawLines(const RenderScene& scene, const Mat4& viewProjection, Vec3 eye,
                           Vec3 forward, bool orthographic) {
    std::vector<float> vertices;
    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    Mat4 identity;
    glUniformMatrix4fv(meshProgram_.Uniform("uModel"), 1, GL_FALSE, identity.data());
    glUniform1i(meshProgram_.Uniform("uLit"), 0);
    glUniform3f(meshProgram_.Uniform("uEmission"), 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    // Which side of the ribbon faces the camera depends on the line's direction, so neither side
    // may be culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    for (const LineRenderer* line : scene.lines) {
        std::vector<Vec3> points = line->WorldPositions();
        if (points.size() < 2) continue;
        // Distance along the line, for width and colour.
        std::vector<float> along(points.size(), 0);
        // Points at 0, 3 and 4 along a straight line give 0, 3, 4, which divided by the total are
        // the fractions 0, 0.75 and 1.
        for (size_t i = 1; i < points.size(); ++i)
            along[i] = along[i - 1] + Distance(points[i], points[i - 1]);
        // When all points coincide the length is 0; dividing by 1 instead gives fraction 0
        // everywhere.
        float total = along.back() > 0 ? along.back() : 1;
        vertices.clear();
        auto corner = [&](Vec3 p, Color c) {
            vertices.insert(vertices.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
        };
        std::vector<std::array<Vec3, 2>> edges(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            // Inner points use the direction from the previous point to the next, and end points
            // their one segment. Both segments at a point then share the same pair of edge points,
            // so the ribbon has no gap at bends.
            Vec3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
            Vec3 toCamera = orthographic ? -forward : (eye - points[i]).Normalized();
            Vec3 side = Cross(tangent, toCamera).Normalized();
            // The cross product vanishes when the line points straight at the camera or the
            // neighbouring points coincide. The sideways direction of the view then serves, so the
            // ribbon keeps its width.
            if (side.Length() < 0.5f) side = Cross(forward, Vec3::Up()).Normalized();
            float half = line->WidthAt(along[i] / total) * 0.5f;
            edges[i] = {points[i] - side * half, points[i] + side * half};
        }
        // One quad of two triangles per segment: 3 points make 2 quads, 12 vertices. Colours are
        // set at the segment's ends and blend between them.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            Color a = line->ColorAt(along[i] / total), b = line->ColorAt(along[i + 1] / total);
            corner(edges[i][0], a), corner(edges[i][1], a), corner(edges[i + 1][1], b);
            corner(edges[i][0], a), corner(edges[i + 1][1], b), corner(edges[i + 1][0], b);
        }
        const Material* m = line->sharedMaterial.get();
        Color tint = m && FindColor(*m, kMainColor) ? *FindColor(*m, kMainColor) : Color::White();
        SetColor(meshProgram_.Uniform("uColor"), tint);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size() / 7));
    }
    glDisable(GL_BLEND);
}

// Takes the scene's light above white into glowA_, blurs it back and forth between the two small
// targets, and writes scene plus glow over the whole window.
void GlRenderer::Bloom(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, glowA_.fbo);
    glViewport(0, 0, glowA_.width, glowA_.height);
    brightProgram_.Use();
    glUniform1i(brightProgram_.Uniform("uSource"), 0);
    // The step is one pixel of the full-size scene being read, not of the small target being
    // drawn.
    glUniform2f(brightProgram_.Uniform("uTexel"), 1.0f / width, 1.0f / height);
    glBindTexture(GL_TEXTURE_2D, scene_.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    blurProgram_.Use();
    glUniform1i(blurProgram_.Uniform("uSource"), 0);
    for (int pass = 0; pass < kGlowPasses; ++pass) {
        // Two targets are needed because a texture must not be read while it is being drawn into.
        glBindFramebuffer(GL_FRAMEBUFFER, glowB_.fbo);
        glUniform2f(blurProgram_.Uniform("uStep"), 1.0f / glowA_.width, 0);
        glBindTexture(GL_TEXTURE_2D, glowA_.color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, glowA_.fbo);
        glUniform2f(blurProgram_.Uniform("uStep"), 0, 1.0f / glowA_.height);
        glBindTexture(GL_TEXTURE_2D, glowB_.color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    compositeProgram_.Use();
    glUniform1i(compositeProgram_.Uniform("uScene"), 0);
    glUniform1i(compositeProgram_.Uniform("uGlow"), 1);
    glUniform1f(compositeProgram_.Uniform("uGlowStrength"), kGlowStrength);
    glBindTexture(GL_TEXTURE_2D, scene_.color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glowA_.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Later texture binds, FlushUi's among them, count on unit 0 being active.
    glActiveTexture(GL_TEXTURE0);
}

// Draws straight into the window after the glow, so canvas colours neither glow nor get blurred.
// The items keep the list's order, later ones covering earlier ones. The vertex array and buffer
// bound here must stay bound for FlushUi.
void GlRenderer::DrawCanvas(Engine& engine, int width, int height) {
    std::vector<CanvasDrawItem> items = CollectCanvasDrawList(engine);
    if (items.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiProgram_.Use();
    glUniform2f(uiProgram_.Uniform("uScreen"), float(width), float(height));
    glUniform1i(uiProgram_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    uiWidth_ = width;
    uiHeight_ = height;
    for (const CanvasDrawItem& item : items) {
        if (item.kind == CanvasDrawItem::Kind::Image)
            DrawImageItem(item);
        else
            DrawTextItem(item);
    }
    // AddQuad flushes when the texture changes, so the last batch is still waiting here.
    FlushUi();
    glDisable(GL_BLEND);
}

// The material's main colour multiplies the item's colour. An item without a sprite, or whose
// texture is not available, becomes a plain rectangle in that colour.
void GlRenderer::DrawImageItem(const CanvasDrawItem& item) {
    Color color = item.color;
    if (item.material) {
        if (const Color* c = FindColor(*item.material, kMainColor)) color = Modulate(color, *c);
    }
    if (color.a <= 0) return;
    const GlTexture* texture = item.sprite ? sprites_.Get(*item.sprite, frame_) : nullptr;
    AddQuad(item.corners, color, texture ? texture->id : whiteTexture_, kTopDownUv);
}

void GlRenderer::DrawTextItem(const CanvasDrawItem& item) {
    if (!item.textLayout || !item.text) return;
    float ppu = item.pixelsPerUnit();
    if (ppu <= 0) return;
    const Font* font = item.text->font.get();
    bool rtl = item.text->rightToLeft;
    for (const TextLayoutLine& line : item.textLayout->lines) {
        for (const TextLayoutRun& run : line.runs) {
            Color color = item.RunColor(run);
            if (color.a <= 0) continue;
            // Text is rendered at its size in window pixels and scaled back by ppu for placing, so
            // it stays sharp at any canvas scale: size 40 at 0.5 pixels per unit is rendered at 20
            // pixels.
            int pixels = static_cast<int>(std::lround(run.size * ppu));
            const GlTexture* t = text_.Get(run.text, font, pixels, rtl, frame_);
            if (!t) continue;
            // The picture's own size, its baseline on the line's; right-to-left runs keep their
            // right end where the layout put it, others their left end.
            float w = t->width / ppu, h = t->height / ppu;
            // A right-to-left run at x = 100, 50 wide, with a picture 48 wide starts at 102 and so
            // still ends at 150.
            float x = rtl ? run.x + run.width - w : run.x;
            float top = line.baseline - t->ascent / ppu;
            // Same corner order as kTopDownUv; y grows downwards here, so top + h is the bottom
            // edge.
            std::array<Vec2, 4> corners{item.FromTopLeft({x, top + h}), item.FromTopLeft({x, top}),
                                        item.FromTopLeft({x + w, top}),
                                        item.FromTopLeft({x + w, top + h})};
            AddQuad(corners, color, t->id, kTopDownUv);
        }
    }
}

void GlRenderer::AddQuad(const std::array<Vec2, 4>& c, Color color, GLuint texture,
                         std::array<Vec2, 4> uv) {
    // Quads queued so far belong to the old texture and must be drawn before it is replaced. Only
    // neighbours in the list share a batch, which keeps the drawing order.
    if (texture != uiTexture_) {
        FlushUi();
        uiTexture_ = texture;
    }
    auto v = [&](int i) {
        uiVertices_.push_back(
            {c[i].x, c[i].y, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a});
    };
    // Two triangles, 0-1-2 and 0-2-3, sharing the diagonal from bottom left to top right.
    v(0), v(1), v(2), v(0), v(2), v(3);
}

// Draws and empties the queue. The texture is bound here, not when it is chosen, because fetching
// later pictures may bind others in between.
void GlRenderer::FlushUi() {
    if (uiVertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, uiTexture_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uiVertices_.size() * sizeof(UiVertex)),
                 uiVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(uiVertices_.size()));
    uiVertices_.clear();
}

}  // namespace engine
