/*
 * Decides frame by frame whether the unmoving part of the 3-D view is drawn straight, drawn into
 * an offscreen picture or copied from one, and does the framebuffer work for it. A frame runs
 * StartFrame, then Still for the opaque surfaces, then Plan with a key built from the answers.
 * After Rebuild the caller binds the layer, draws and calls Kept; after Reuse it calls CopyToView.
 * Both leave the frame's view bound for the remaining drawing, which ViewToWindow ends.
 */
#include "backend/shared/gl_still_layer.hpp"

#include <iterator>

namespace engine {

GlStillLayer::~GlStillLayer() {
    Release(layer_);
    Release(view_);
}

void GlStillLayer::StartFrame(int64_t frame) {
    frame_ = frame;
    // Still has not run yet this frame, so entries from the previous one must survive: at frame
    // 10, one last seen in 9 stays and one from 8 goes.
    for (auto it = seen_.begin(); it != seen_.end();)
        it = it->second.last < frame_ - 1 ? seen_.erase(it) : std::next(it);
}

bool GlStillLayer::Still(const void* id, uint64_t look) {
    auto [it, added] = seen_.try_emplace(id, Seen{look, frame_, frame_});
    Seen& s = it->second;
    // A surface missing from the last frame (made again at the same address) starts anew.
    if (!added && (s.look != look || s.last < frame_ - 1)) s.since = frame_;
    s.look = look;
    s.last = frame_;
    // A look first seen at frame 100 counts as still from frame 130 on.
    return frame_ - s.since >= kStillAfterFrames;
}

GlStillLayer::Use GlStillLayer::Plan(uint64_t key, int width, int height) {
    // Swapped before any return, so the next frame compares with this one whichever way it is
    // drawn.
    uint64_t last = lastKey_;
    lastKey_ = key;
    if (failed_) return Use::Direct;
    bool sized = width == width_ && height == height_;
    // Tested before the comparison with the last frame, so a view that comes back to the kept key
    // reuses the layer at once.
    if (kept_ && sized && key == keptKey_) return Use::Reuse;
    // A still part that changes every frame (the camera gliding, the board building up) is drawn
    // straight: keeping it would cost a copy each frame and save nothing. The pictures are made
    // only once there is something to keep (not for a first frame, nor a run that never moves).
    if (key != last) return Use::Direct;
    if (!sized) {
        kept_ = false;
        if (!Make(width, height)) {
            failed_ = true;
            return Use::Direct;
        }
    }
    return Use::Rebuild;
}

void GlStillLayer::BindLayer() {
    glBindFramebuffer(GL_FRAMEBUFFER, layer_.framebuffer);
}

void GlStillLayer::Kept(uint64_t key) {
    kept_ = true;
    keptKey_ = key;
    CopyToView();
}

void GlStillLayer::CopyToView() {
    Copy(layer_, view_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, view_.framebuffer);
}

void GlStillLayer::ViewToWindow() {
    // A default Picture has framebuffer 0, the window's. Only colour is copied, as the depth has
    // done its work by then.
    Copy(view_, Picture{}, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlStillLayer::Copy(const Picture& from, const Picture& to, GLbitfield mask) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, mask, GL_NEAREST);
}

bool GlStillLayer::Make(int width, int height) {
    Release(layer_);
    Release(view_);
    // The size stays zero until both pictures are complete.
    width_ = height_ = 0;
    bool made = MakePicture(layer_, width, height) && MakePicture(view_, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!made) {
        Release(layer_);
        Release(view_);
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool GlStillLayer::MakePicture(Picture& p, int width, int height) {
    glGenRenderbuffers(1, &p.color);
    glBindRenderbuffer(GL_RENDERBUFFER, p.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &p.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, p.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &p.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, p.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, p.depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Skips names that are zero, so it also clears a half-made picture.
void GlStillLayer::Release(Picture& p) {
    if (p.framebuffer) glDeleteFramebuffers(1, &p.framebuffer);
    if (p.color) glDeleteRenderbuffers(1, &p.color);
    if (p.depth) glDeleteRenderbuffers(1, &p.depth);
    p = {};
}

}  // namespace engine
