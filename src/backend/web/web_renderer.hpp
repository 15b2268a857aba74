#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/renderer.hpp"

namespace engine {

class GlRenderer;
class TtfFonts;
struct ScreenSize;

// The page's renderer: the desktop's GlRenderer on WebGL2, made anew when the context comes
// back after a loss (phones drop it when the page goes to the background or runs short of
// memory). Everything the renderer holds on the GPU, its program, meshes, the sprites' and the
// texts' textures, belongs to the lost context: the old renderer is let go while the context is
// lost (its calls then do nothing), and the new one builds all of it again from the scene, the
// sprites' loaders and the text, as on its first frame.
class WebRenderer : public Renderer {
  public:
    WebRenderer(Engine& engine, TtfFonts& fonts, std::function<ScreenSize()> drawableSize);
    ~WebRenderer() override;

    // Makes the GL renderer on the current context; false, with the reason, when it cannot.
    bool Start(std::string* error);
    // Lets the renderer of a lost context go; nothing is drawn until the next Start.
    void Drop();
    bool drawing() const { return gl_ != nullptr; }

  protected:
    // The GL renderer's own decision: it draws when the picture changed or `mustDraw`.
    bool DrawFrame(Engine& engine, bool mustDraw) override;
    bool WantsNextFrame() const override;

  private:
    TtfFonts& fonts_;
    std::function<ScreenSize()> drawableSize_;
    std::unique_ptr<GlRenderer> gl_;
};

}  // namespace engine
