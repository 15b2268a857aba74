#include "backend/web/web_renderer.hpp"

#include "backend/sdl/gl_renderer.hpp"

namespace engine {

WebRenderer::WebRenderer(Engine& engine, TtfFonts& fonts, std::function<ScreenSize()> drawableSize)
    : Renderer(engine), fonts_(fonts), drawableSize_(std::move(drawableSize)) {}

WebRenderer::~WebRenderer() = default;

bool WebRenderer::Start(std::string* error) {
    auto gl = std::make_unique<GlRenderer>(engine(), fonts_, drawableSize_);
    if (!gl->Init(error)) return false;
    gl_ = std::move(gl);
    return true;
}

void WebRenderer::Drop() {
    gl_.reset();
}

void WebRenderer::DrawFrame(Engine&) {
    if (gl_) gl_->OnStage(Stage::Render);
}

}  // namespace engine
