/*
 * Passes frame calls on to a GlRenderer that exists only from a successful Start until Drop;
 * without one, nothing is drawn and no further frame is asked for.
 */
#include "backend/web/web_renderer.hpp"

#include "backend/shared/gl_renderer.hpp"
#include "engine/engine.hpp"

namespace engine {

WebRenderer::WebRenderer(Engine& engine, TtfFonts& fonts, std::function<ScreenSize()> drawableSize)
    : Renderer(engine), fonts_(fonts), drawableSize_(std::move(drawableSize)) {}

// Defined here because destroying gl_ needs the full GlRenderer type, which the header only
// declares.
WebRenderer::~WebRenderer() = default;

bool WebRenderer::Start(std::string* error) {
    auto gl = std::make_unique<GlRenderer>(engine(), fonts_, drawableSize_);
    if (!gl->Init(error)) return false;
    gl_ = std::move(gl);
    engine().RequestRedraw();  // a new context shows nothing until drawn
    return true;
}

void WebRenderer::Drop() {
    gl_.reset();
}

bool WebRenderer::DrawFrame(Engine&, bool mustDraw) {
    if (!gl_) return false;
    if (mustDraw)
        gl_->DrawNow();
    else
        gl_->OnStage(Stage::Render);
    return gl_->drewLastFrame();
}

bool WebRenderer::WantsNextFrame() const {
    return gl_ && gl_->SecondsUntilDue() <= 0;
}

}  // namespace engine
