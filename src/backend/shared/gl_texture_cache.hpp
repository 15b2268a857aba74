#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/ref.hpp"

namespace engine {

class Font;
class Sprite;
class TtfFonts;

// An uploaded picture. Textures are allocated at power-of-two sizes (so every one is sampled by
// the same shader variant on drivers that specialise on it); the picture fills the top-left
// `width` x `height` texels, `u` and `v` being where it ends in texture coordinates.
struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    int ascent = 0;  // text: the baseline's distance below the top row
    float u = 1, v = 1;
};

// Uploads 8-bit RGBA rows (top row first) into a new power-of-two texture, the edge texels
// repeated into the padding next to the picture so filtering at its edges stays clean (the rest
// of the padding is never sampled, and never written).
GlTexture UploadRgba(int width, int height, const uint8_t* rgba, bool smooth);

// Textures of sprites, uploaded on first use and again when a sprite's pixels change; freed
// when the sprite is gone or has not been drawn for a while. Once uploaded, the pixels of a
// sprite that has a loader are dropped (Sprite::ReleasePixels): no copy is kept beside the
// texture.
class SpriteTextures {
  public:
    ~SpriteTextures();
    // The texture of `sprite`, or null when it has no pixels.
    const GlTexture* Get(const Sprite& sprite, int64_t frame);
    void Sweep(int64_t frame);
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Ref<Sprite> sprite;
        uint32_t version = 0;
        GlTexture texture;
        int64_t lastUsed = 0;
    };
    std::map<const Sprite*, Entry> entries_;
};

// Shaped stretches of text, drawn once in white at a pixel size and kept as textures, so a text
// is rasterised again only when its string, font, size or direction changes. Colours (and
// colour tweens) only tint the texture when drawn.
class TextTextures {
  public:
    static constexpr size_t kMaxEntries = 1024;
    static constexpr int64_t kIdleFrames = 600;

    explicit TextTextures(TtfFonts& fonts) : fonts_(fonts) {}
    ~TextTextures();
    // Null for an empty string or a string that could not be drawn.
    const GlTexture* Get(const std::string& text, const Font* font, int pixelSize, bool rightToLeft,
                         int64_t frame);
    void Sweep(int64_t frame);
    size_t size() const { return entries_.size(); }
    // How many strings have been rasterised since start-up (for tests of the cache).
    int64_t rasterised() const { return rasterised_; }

  private:
    using Key = std::tuple<std::string, int, int, bool, std::string>;  // path, face, size, rtl
    struct Entry {
        GlTexture texture;
        int64_t lastUsed = 0;
    };
    void EvictOldest();

    TtfFonts& fonts_;
    std::map<Key, Entry> entries_;
    int64_t rasterised_ = 0;
};

}  // namespace engine
