#pragma once

#include <cstdint>

#include "engine/render/renderer.hpp"

namespace engine {

// The headless renderer: it draws no pixels, but decides frame by frame what a window would
// draw, exactly as the OpenGL renderer does (a frame that would show nothing new is not drawn),
// and counts what it would have submitted. Tests install it to see which frames draw:
// `auto& r = engine.Install<Renderer>(std::make_unique<HeadlessRenderer>(engine));`. The
// picture's size is the screen the Input subsystem reports.
class HeadlessRenderer : public Renderer {
  public:
    explicit HeadlessRenderer(Engine& engine) : Renderer(engine) {}

  protected:
    bool DrawFrame(Engine& engine, bool mustDraw) override;

  private:
    uint64_t shownSignature_ = 0;
    bool shownAny_ = false;
};

}  // namespace engine
