#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/asset.hpp"
#include "engine/math/color.hpp"

namespace engine {

// A picture for UI images: its size in pixels and, when loaded, its pixels as 8-bit RGBA, rows
// from the top of the picture down (the order image files use). The pixels serve hit tests on
// transparent parts and the backend's texture upload; a sprite without pixels is drawn by name
// only and counts as opaque everywhere.
class Sprite : public Asset {
  public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, or empty
    // Every point within this distance of the picture's centre, measured in half-sizes along each
    // axis (1 reaches the middle of each edge), is known to draw opaque white, smooth scaling
    // included: there the picture leaves the image's own colour as it is. 0 when nothing is
    // known. Set by whoever makes the picture, so that an image scaled past the screen hides
    // what lies below it, and is painted as its plain colour, before its pixels are ever read.
    float opaqueWhiteRadius = 0;

    // Whether the pixels are there; a sprite with a loader reads them first.
    bool hasPixels() const {
        EnsureLoaded();
        return width > 0 && height > 0 && pixels.size() == size_t(width) * height * 4;
    }
    // Sets size and pixels together; pixels must hold width * height * 4 bytes (else they are
    // dropped and the sprite keeps only its size).
    void SetPixels(int w, int h, std::vector<uint8_t> rgba);
    // A picture read only when something first asks for its pixels (drawing it, a hit test):
    // the size is set at once, and `loader` runs then, to SetPixels (or to leave the sprite
    // empty, saying why), and again after ReleasePixels. A screen that never shows the picture
    // never decodes it. Pixels set outright afterwards replace the loader.
    void SetLoader(int w, int h, std::function<void(Sprite&)> loader);
    // Drops the pixels of a picture whose loader can make them again, as a backend does once it
    // has uploaded them; the next read of them runs the loader again (the version stays, the
    // pixels being the same). Does nothing to pixels set outright.
    void ReleasePixels();
    // The picture behind the loader has changed (its file was replaced): the pixels are made
    // again when next asked for, as a new version, so a backend uploads them again. Does
    // nothing to pixels set outright.
    void Reload();
    // The pixel at column x, row y counted from the top; clamped to the picture.
    Color PixelAt(int x, int yFromTop) const;
    // The alpha under texture coordinates (u, v) in 0..1 from the lower-left corner; 1 without
    // pixels.
    float AlphaAt(float u, float v) const;
    // Whether every pixel is fully opaque (true without pixels: such a sprite draws as plain
    // white). False while a loader has still to run, which this does not run.
    bool opaque() const;
    // Bumped on every SetPixels, so a backend knows when to upload again.
    uint32_t version() const { return version_; }
    // Runs the loader now if it has still to make the pixels: for a screen about to show the
    // picture, or a check that decodes every picture.
    void EnsureLoaded() const;

  private:
    uint32_t version_ = 0;
    mutable int64_t opaqueVersion_ = -1;  // the version `opaque_` was found for
    mutable bool opaque_ = false;
    mutable std::function<void(Sprite&)> loader_;
    mutable bool loaded_ = false;    // the loader has made the pixels there are
    mutable bool loading_ = false;   // the loader is running
    mutable bool released_ = false;  // the loader's pixels were dropped
};

}  // namespace engine
