/*
 * Turns sprites and strings into OpenGL textures and keeps them between frames. Both caches upload
 * through UploadRgba, which sets the picture in a corner of a power-of-two texture. Each
 * successful lookup stamps its entry with the caller's frame number, and Sweep measures idleness
 * against that stamp, so both need the same running count. A returned pointer leads into the map
 * and holds only until its entry is erased, by a sweep or, for text, by an eviction during a later
 * Get. Freeing calls OpenGL, so the destructors need the context current as well.
 */
#include "backend/shared/gl_texture_cache.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "backend/shared/ttf_fonts.hpp"
#include "engine/canvas/font.hpp"
#include "engine/canvas/sprite.hpp"

namespace engine {
namespace {

constexpr int64_t kSpriteIdleFrames = 600;

// Leaves the id zero, which the caches read as no texture, so freeing an empty entry does nothing.
void Free(GlTexture& t) {
    if (t.id) glDeleteTextures(1, &t.id);
    t.id = 0;
}

// The smallest power of two not below `n`: 100 gives 128, and 128 stays 128.
int PowerOfTwo(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

// Repeats the last column and row of a `width` x `height` picture into the texels just past it in
// the bound `w` x `h` texture: smooth sampling inside the picture reads at most one texel beyond
// its edge, and no further texel is ever read.
void PadEdges(int width, int height, int w, int h, const uint8_t* rgba) {
    // Needs a width and height of at least 1, or this would point before the picture.
    const uint8_t* last = rgba + (size_t(height) * width - 1) * 4;  // the lower-right pixel
    if (w > width) {
        // One texel longer when there is also a row below, to fill the corner that smooth sampling
        // reads at the lower right. A 100 x 50 picture in a 128 x 64 texture gets a column of 51
        // texels at x = 100 and a row of 100 at y = 50.
        std::vector<uint8_t> column(size_t(height + (h > height ? 1 : 0)) * 4);
        for (int y = 0; y < height; ++y)
            std::memcpy(&column[size_t(y) * 4], rgba + (size_t(y) * width + width - 1) * 4, 4);
        if (h > height) std::memcpy(&column[size_t(height) * 4], last, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, width, 0, 1, GLsizei(column.size() / 4), GL_RGBA,
                        GL_UNSIGNED_BYTE, column.data());
    }
    if (h > height)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba + size_t(height - 1) * width * 4);
}

}  // namespace

GlTexture UploadRgba(int width, int height, const uint8_t* rgba, bool smooth) {
    int w = PowerOfTwo(width), h = PowerOfTwo(height);
    GlTexture t;
    t.width = width;
    t.height = height;
    // Quads must stop here rather than at 1: a width of 100 in 128 texels gives 0.78125.
    t.u = float(width) / w;
    t.v = float(height) / h;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (w == width && h == height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        PadEdges(width, height, w, h, rgba);
    }
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Must be set: the default minifying filter expects mipmaps, and with only level 0 uploaded
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, e] : entries_) Free(e.texture);
}

const GlTexture* SpriteTextures::Get(const Sprite& sprite, int64_t frame) {
    auto it = entries_.find(&sprite);
    // A different sprite may have been made at the address of one that is gone.
    bool fresh = it != entries_.end() && it->second.sprite.get() == &sprite &&
                 it->second.version == sprite.version() && it->second.texture.id;
    if (!fresh) {
        // Only an upload needs pixels; a fresh entry is served even after they were released.
        // Returning here adds no entry and leaves a stale one as it was.
        if (!sprite.hasPixels()) return nullptr;
        Entry& e = entries_[&sprite];
        Free(e.texture);
        e.sprite = Ref<Sprite>(const_cast<Sprite*>(&sprite));
        e.version = sprite.version();
        e.texture = UploadRgba(sprite.width, sprite.height, sprite.pixels.data(), true);
        // The texture is the picture now; a loader makes the pixels again if they are needed.
        e.sprite->ReleasePixels();
        // `it` is still end() if the entry was only just added.
        it = entries_.find(&sprite);
    }
    it->second.lastUsed = frame;
    return &it->second.texture;
}

void SpriteTextures::Sweep(int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        // An entry last used at frame 100 survives the sweep of frame 700 and goes at 701.
        if (!e.sprite || frame - e.lastUsed > kSpriteIdleFrames) {
            Free(e.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextTextures::~TextTextures() {
    for (auto& [key, e] : entries_) Free(e.texture);
}

const GlTexture* TextTextures::Get(const std::string& text, const Font* font, int pixelSize,
                                   bool rightToLeft, int64_t frame) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // The font counts by path and face, not by address, so two Font objects for the same face
    // share textures.
    Key key{font ? font->path : std::string(), font ? font->faceIndex : 0, pixelSize, rightToLeft,
            text};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Making room before the insertion keeps the map within kMaxEntries.
        if (entries_.size() >= kMaxEntries) EvictOldest();
        TextImage image = fonts_.Render(text, font, pixelSize, rightToLeft);
        ++rasterised_;
        // Stored even when the image is empty, so a string that cannot be drawn is not rasterised
        // again on every frame; its zero id makes Get return null.
        Entry e;
        if (image.width > 0 && image.height > 0) {
            e.texture = UploadRgba(image.width, image.height, image.rgba.data(), true);
            e.texture.ascent = image.ascent;
        }
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture.id ? &it->second.texture : nullptr;
}

// Scans every entry, which happens only when a new string meets a full cache. Among equally old
// entries the first in key order goes.
void TextTextures::EvictOldest() {
    auto oldest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest == entries_.end()) return;
    Free(oldest->second.texture);
    entries_.erase(oldest);
}

void TextTextures::Sweep(int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.lastUsed > kIdleFrames) {
            Free(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
