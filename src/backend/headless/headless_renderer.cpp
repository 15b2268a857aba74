/*
 * Skips a frame only when drawing is not forced and its signature equals the last shown one;
 * shownAny_ keeps the first frame from matching the initial 0.
 */
#include "backend/headless/headless_renderer.hpp"

#include "engine/canvas/frame_picture.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace engine {

bool HeadlessRenderer::DrawFrame(Engine& engine, bool mustDraw) {
    const Input& input = engine.Get<Input>();
    FramePicture picture = CollectFramePicture(engine, {input.screenWidth(), input.screenHeight()});
    if (!mustDraw && shownAny_ && picture.signature == shownSignature_) return false;
    shownSignature_ = picture.signature;
    shownAny_ = true;
    return true;
}

}  // namespace engine
