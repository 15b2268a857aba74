// The canvas half of GlRenderer: upright quads of images and text runs, in screen pixels, drawn
// over the 3-D view with the same program and state.
#include <epoxy/gl.h>

#include "backend/shared/gl_renderer.hpp"
#include "backend/shared/ttf_fonts.hpp"
#include "engine/canvas/canvas_draw_list.hpp"
#include "engine/canvas/text.hpp"

namespace engine {
namespace {

// Texture coordinates of the corners (lower left, upper left, upper right, lower right) of a
// picture stored top row first, filling `u` x `v` of its texture.
std::array<Vec2, 4> TopDownUv(float u = 1, float v = 1) {
    return {{{0, v}, {0, 0}, {u, 0}, {u, v}}};
}

}  // namespace

void GlRenderer::DrawCanvas(const std::vector<CanvasDrawItem>& items, size_t first, int width,
                            int height) {
    if (first >= items.size()) return;
    // Screen pixels, origin at the bottom left; every quad at the same depth, so with the depth
    // buffer cleared each one passes and lands over what was drawn before it.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    if (!UseProgram(Pass::Canvas)) return;
    glUniform1i(u_.texture, 0);
    ResetUniforms();
    Mat4 screen = Mat4::Orthographic(0, float(width), 0, float(height), -1, 1);
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, screen.data());
    glBindVertexArray(stripVao_);
    glBindBuffer(GL_ARRAY_BUFFER, stripVbo_);
    uiTexture_ = whiteTexture_;
    for (size_t i = first; i < items.size(); ++i) {
        if (items[i].kind == CanvasDrawItem::Kind::Image)
            DrawImageItem(items[i]);
        else
            DrawTextItem(items[i]);
    }
    FlushUi();
}

void GlRenderer::PrepareHiddenTextures(const std::vector<CanvasDrawItem>& items, size_t end) {
    for (size_t i = 0; i < end && i < items.size(); ++i) {
        if (items[i].kind == CanvasDrawItem::Kind::Image) {
            if (items[i].ImageColor().a > 0) ImageTexture(items[i]);
        } else {
            ForEachTextRun(items[i], [](const TextLayoutLine&, const TextLayoutRun&,
                                        const GlTexture&, Color, float) {});
        }
    }
}

const GlTexture* GlRenderer::ImageTexture(const CanvasDrawItem& item) {
    return item.sprite ? sprites_.Get(*item.sprite, frame_) : nullptr;
}

void GlRenderer::DrawImageItem(const CanvasDrawItem& item) {
    Color color = item.ImageColor();
    if (color.a <= 0) return;
    const GlTexture* texture = ImageTexture(item);
    AddQuad(item.corners, color, texture ? texture->id : whiteTexture_,
            texture ? TopDownUv(texture->u, texture->v) : TopDownUv());
}

void GlRenderer::ForEachTextRun(const CanvasDrawItem& item, const TextRunUse& use) {
    if (!item.textLayout || !item.text) return;
    float ppu = item.pixelsPerUnit();
    if (ppu <= 0) return;
    const Font* font = item.text->font.get();
    std::vector<const GlTexture*> textures;
    std::vector<Color> colors;
    std::vector<float> widths;
    for (const TextLayoutLine& line : item.textLayout->lines) {
        size_t n = line.runs.size();
        textures.assign(n, nullptr);
        colors.resize(n);
        widths.assign(n, -1);
        for (size_t i = 0; i < n; ++i) {
            const TextLayoutRun& run = line.runs[i];
            colors[i] = item.RunColor(run);
            if (colors[i].a <= 0) continue;
            int pixels = static_cast<int>(std::lround(run.size * ppu));
            textures[i] = text_.Get(run.text, font, pixels, run.rightToLeft, frame_);
            if (textures[i]) widths[i] = textures[i]->width / ppu;
        }
        std::vector<float> xs = PlaceRunPictures(line, widths, item.text->rightToLeft);
        for (size_t i = 0; i < n; ++i)
            if (textures[i]) use(line, line.runs[i], *textures[i], colors[i], xs[i]);
    }
}

void GlRenderer::DrawTextItem(const CanvasDrawItem& item) {
    float ppu = item.pixelsPerUnit();
    ForEachTextRun(item, [&](const TextLayoutLine& line, const TextLayoutRun&, const GlTexture& t,
                             Color color, float x) {
        // The picture's own size, its baseline on the line's.
        float w = t.width / ppu, h = t.height / ppu;
        float top = line.baseline - t.ascent / ppu;
        std::array<Vec2, 4> corners{item.FromTopLeft({x, top + h}), item.FromTopLeft({x, top}),
                                    item.FromTopLeft({x + w, top}),
                                    item.FromTopLeft({x + w, top + h})};
        AddQuad(corners, color, t.id, TopDownUv(t.u, t.v));
    });
}

void GlRenderer::AddQuad(const std::array<Vec2, 4>& c, Color color, GLuint texture,
                         const std::array<Vec2, 4>& uv) {
    if (texture != uiTexture_) {
        FlushUi();
        uiTexture_ = texture;
    }
    auto v = [&](int i) { uiVertices_.push_back(FlatVertex({c[i].x, c[i].y, 0}, uv[i], color)); };
    v(0), v(1), v(2), v(0), v(2), v(3);
}

void GlRenderer::FlushUi() {
    if (uiVertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, uiTexture_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uiVertices_.size() * sizeof(GlVertex)),
                 uiVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(uiVertices_.size()));
    uiVertices_.clear();
}

}  // namespace engine
