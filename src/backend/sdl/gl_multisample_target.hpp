#pragma once

#include <epoxy/gl.h>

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

}  // namespace engine
