/*
 * Keeps a picture's pixels, either set outright or made on demand by a stored loader. PixelAt and
 * AlphaAt reach EnsureLoaded through hasPixels, and it runs the loader once; ReleasePixels and
 * Reload arm it again, the first keeping the version and the second raising it.
 */
#include "engine/canvas/sprite.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Sprite::SetPixels(int w, int h, std::vector<uint8_t> rgba) {
    if (!loading_) loader_ = nullptr;  // pixels given outright: no loader makes them now
    width = std::max(w, 0);
    height = std::max(h, 0);
    if (rgba.size() == size_t(width) * height * 4)
        pixels = std::move(rgba);
    else
        pixels.clear();
    ++version_;
}

void Sprite::SetLoader(int w, int h, std::function<void(Sprite&)> loader) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.clear();
    loader_ = std::move(loader);
    loaded_ = released_ = false;
    ++version_;
}

void Sprite::ReleasePixels() {
    if (!loader_ || !loaded_ || loading_) return;
    pixels.clear();
    pixels.shrink_to_fit();
    loaded_ = false;
    released_ = true;
}

void Sprite::Reload() {
    if (!loader_ || loading_) return;
    pixels.clear();
    pixels.shrink_to_fit();
    loaded_ = released_ = false;
    ++version_;
}

void Sprite::EnsureLoaded() const {
    if (!loader_ || loaded_ || loading_) return;
    // Sprites are assets, made non-const; only the reading of their pixels is deferred.
    Sprite& self = const_cast<Sprite&>(*this);
    // SetPixels raises the version while the loader runs, so after a release the saved number is
    // put back: 3 becomes 4, then 3 again.
    uint32_t version = version_;
    auto loader = loader_;  // kept whole while it runs, whatever it sets
    loading_ = true;
    loader(self);
    loading_ = false;
    // Set even when the loader left no pixels, so a failed load is not repeated on every read.
    if (loader_) loaded_ = true;
    if (released_) self.version_ = version;  // the same pixels again
    released_ = false;
}

bool Sprite::opaque() const {
    // The cached answer holds while the version stands, so it survives ReleasePixels.
    if (opaqueVersion_ == version_) return opaque_;
    if (loader_ && !loaded_) return false;
    opaque_ = true;
    for (size_t i = 3; i < pixels.size() && opaque_; i += 4) opaque_ = pixels[i] == 255;
    opaqueVersion_ = version_;
    return opaque_;
}

Color Sprite::PixelAt(int x, int yFromTop) const {
    if (!hasPixels()) return Color::White();
    x = std::clamp(x, 0, width - 1);
    yFromTop = std::clamp(yFromTop, 0, height - 1);
    const uint8_t* p = &pixels[(size_t(yFromTop) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

float Sprite::AlphaAt(float u, float v) const {
    if (!hasPixels()) return 1;
    int x = static_cast<int>(std::floor(u * width));
    // Counts rows from the bottom, flipped below: with height 4, v of 0.3 gives 1, hence row 2
    // from the top.
    int yFromBottom = static_cast<int>(std::floor(v * height));
    return PixelAt(x, height - 1 - yFromBottom).a;
}

}  // namespace engine
