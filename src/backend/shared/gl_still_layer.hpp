#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

// The picture of what has stood still in the 3-D view (the sky and the opaque surfaces that have
// not moved or changed for a few frames), kept offscreen with its depth, so that a frame in which
// only a pawn moves copies it back and draws only what moves over it. On a software rasteriser
// the board's bevelled tiles and the sky are most of a frame; a copy costs a small share of that.
//
// Two offscreen pictures of the window's size, colour and depth alike: the still layer, and the
// frame's view, which starts as a copy of the layer, takes the moving surfaces, the blended ones,
// the lines and the halos, and is then copied into the window. Both have the same formats, so
// that the copy between them is a plain one on every driver.
class GlStillLayer {
  public:
    GlStillLayer() = default;
    ~GlStillLayer();
    GlStillLayer(const GlStillLayer&) = delete;
    GlStillLayer& operator=(const GlStillLayer&) = delete;

    // Frames a surface must keep one look before it counts as still (half a second at 60 Hz): a
    // pawn resting between two moves stays with what moves, so the layer is not remade at every
    // step.
    static constexpr int kStillAfterFrames = 30;

    // Starts a frame: surfaces not seen since the last one are forgotten.
    void StartFrame(int64_t frame);
    // Whether the surface `id`, which looks like `look` this frame, has looked so for at least
    // kStillAfterFrames frames.
    bool Still(const void* id, uint64_t look);

    // What the frame does with the layer, given the `key` of its still part (the view, the sky,
    // the light and every still surface).
    enum class Use {
        Direct,   // the still part changed since the last frame: draw everything as before
        Rebuild,  // it is as in the last frame but not yet kept: draw it into the layer
        Reuse,    // the layer holds it: copy it
    };
    Use Plan(uint64_t key, int width, int height);

    // Binds the still layer for drawing it anew (Rebuild).
    void BindLayer();
    // The layer is drawn: it now holds the still part of `key`; copies it into the frame's view
    // and binds that for the rest of the 3-D view.
    void Kept(uint64_t key);
    // Copies the layer into the frame's view and binds that (Reuse).
    void CopyToView();
    // Copies the frame's view into the window's framebuffer, which is left bound.
    void ViewToWindow();

    // A driver that could not make the pictures: the layer is not used again.
    bool failed() const { return failed_; }

  private:
    struct Picture {
        GLuint framebuffer = 0, color = 0, depth = 0;
    };
    struct Seen {
        uint64_t look = 0;
        int64_t since = 0;  // the first frame it looked so
        int64_t last = 0;   // the last frame it was seen
    };
    bool Make(int width, int height);
    static bool MakePicture(Picture& p, int width, int height);
    static void Release(Picture& p);
    void Copy(const Picture& from, const Picture& to, GLbitfield mask) const;

    Picture layer_, view_;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
    bool kept_ = false;
    uint64_t keptKey_ = 0;  // the still part the layer holds
    uint64_t lastKey_ = 0;  // the still part of the last frame
    int64_t frame_ = 0;
    std::unordered_map<const void*, Seen> seen_;
};

}  // namespace engine
