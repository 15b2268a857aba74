/*
 * Keeps a multisampled framebuffer that a frame is drawn into and then resolved to the window. A
 * frame calls Bind, draws, and calls ResolveToWindow if Bind returned true. Bind makes the buffers
 * lazily and remakes them when the size changes; a failure is remembered until SetWanted asks for
 * a different sample count. The GL context must be current for these calls and for the destructor.
 */
#include "backend/shared/gl_multisample_target.hpp"

#include <algorithm>

namespace engine {

GlMultisampleTarget::~GlMultisampleTarget() {
    Release();
}

// Can be called repeatedly. Zeroing the size along with the names makes the next Bind see a
// mismatch and build the buffers again.
void GlMultisampleTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlMultisampleTarget::Make(int width, int height) {
    Release();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The driver's limit caps the request: 4 wanted with a limit of 2 gives 2. One sample would
    // smooth nothing, so that counts as failure.
    samples_ = std::min(wanted_, int(most));
    if (samples_ < 2) return false;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Colour and depth use the same sample count, without which the framebuffer would not be
    // complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width,
                                     height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        return false;
    }
    // Recorded only after the completeness check, so a stored size means a usable framebuffer.
    width_ = width;
    height_ = height;
    return true;
}

void GlMultisampleTarget::SetWanted(int samples) {
    if (samples == wanted_) return;
    wanted_ = samples;
    // The earlier failure applied to the old count; a new one deserves its own attempt.
    failed_ = false;
    Release();
}

bool IsSoftwareRasterizer(std::string_view name) {
    for (std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer"})
        if (name.find(software) != std::string_view::npos) return true;
    return false;
}

bool GlMultisampleTarget::Bind(int width, int height) {
    if (failed_ || wanted_ < 2) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if (width != width_ || height != height_) {
        // A driver that cannot make one will not make one at another size either.
        failed_ = !Make(width, height);
        if (failed_) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlMultisampleTarget::ResolveToWindow() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination rectangles are identical because a multisample resolve cannot scale.
    // Depth is not copied, so the window's depth buffer holds nothing from this picture.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
