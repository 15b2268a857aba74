#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace engine {

// An offscreen picture with several colour and depth samples per pixel, drawn into instead of
// the window and then resolved into it: smooth edges on every driver, software rasterisers and
// offscreen contexts included, whatever multisampling the window system offers. Sized to the
// window's picture, remade when that size changes.
class GlMultisampleTarget {
  public:
    explicit GlMultisampleTarget(int samples) : wanted_(samples) {}
    ~GlMultisampleTarget();
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;

    // Binds the target for drawing a `width` x `height` picture. False, with the window's own
    // framebuffer bound instead, where the driver cannot make one (fewer than 2 samples).
    bool Bind(int width, int height);
    // Copies the picture drawn since Bind into the window's framebuffer, which is left bound.
    void ResolveToWindow();

    int samples() const { return samples_; }
    // The samples asked for: below 2, none (Bind then always binds the window's framebuffer).
    int wanted() const { return wanted_; }
    // Changes what is asked for; takes effect at the next Bind.
    void SetWanted(int samples);

  private:
    void Release();
    bool Make(int width, int height);

    int wanted_ = 4;
    int samples_ = 0;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0, depth_ = 0;
};

// Whether an OpenGL renderer's name (GL_RENDERER) is that of a software rasteriser: Mesa's
// llvmpipe, softpipe and swrast, SwiftShader. There multisampling, 2 x or 4 x alike, costs about
// two thirds of a frame.
bool IsSoftwareRasterizer(std::string_view rendererName);

}  // namespace engine
