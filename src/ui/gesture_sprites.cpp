#include "ui/gesture_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Vec2;

// The pictures are drawn from signed distances (negative inside) in a square of -1..1 each way,
// y up, and smoothed over one pixel.
using Distance = std::function<float(Vec2)>;

constexpr int kSize = 256;
const Color kInk{0.13f, 0.15f, 0.22f, 1};

float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
    Vec2 d = pa - ba * h;
    return std::sqrt(d.x * d.x + d.y * d.y) - radius;
}

float RoundedBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    float qx = std::abs(p.x - centre.x) - half.x + radius;
    float qy = std::abs(p.y - centre.y) - half.y + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(Vec2 p, Vec2 centre, float radius) {
    return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

// A triangle pointing up (apex on top) or down, symmetric about x = 0.
float ArrowHead(Vec2 p, float apexY, float baseY, float halfWidth) {
    bool up = apexY > baseY;
    float y = up ? p.y : -p.y, apex = up ? apexY : -apexY, base = up ? baseY : -baseY;
    // The two slanted sides and the base, each as a signed distance to its line.
    float height = apex - base;
    float slant = std::hypot(halfWidth, height);
    float side = (height * std::abs(p.x) + halfWidth * (y - apex)) / slant;
    return std::max(side, base - y);
}

// One pixel in units of the picture's square.
constexpr float kPixel = 2.0f / kSize;

float Coverage(float distance) {
    return std::clamp(0.5f - distance / kPixel, 0.0f, 1.0f);
}

// The hand pointing up, drawn about `centre` at `scale` (1: the fingertip at the top of the
// square and the cuff at its bottom).
struct Hand {
    Vec2 centre;
    float scale;

    Vec2 Local(Vec2 p) const { return (p - centre) * (1 / scale); }
    float Finger(Vec2 p) const {
        Vec2 q = Local(p);
        return Capsule(q, {0.02f, 0.05f}, {0.02f, 0.78f}, 0.16f) * scale;
    }
    float Thumb(Vec2 p) const {
        Vec2 q = Local(p);
        return Capsule(q, {-0.30f, -0.30f}, {-0.42f, 0.02f}, 0.12f) * scale;
    }
    float Fist(Vec2 p) const {
        Vec2 q = Local(p);
        return RoundedBox(q, {0.08f, -0.35f}, {0.32f, 0.32f}, 0.16f) * scale;
    }
    float Cuff(Vec2 p) const {
        Vec2 q = Local(p);
        return RoundedBox(q, {0.08f, -0.86f}, {0.24f, 0.14f}, 0.05f) * scale;
    }
    float Whole(Vec2 p) const { return std::min({Finger(p), Thumb(p), Fist(p), Cuff(p)}); }
};

// Paints the hand over `rgba` (straight alpha), ink outline and white inside, with the thumb's
// and the cuff's edges drawn across the palm.
void PaintHand(std::vector<float>& rgba, const Hand& hand) {
    const float outline = 0.055f * hand.scale;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Vec2 p{(x + 0.5f) * kPixel - 1, 1 - (y + 0.5f) * kPixel};
            float whole = hand.Whole(p);
            float alpha = Coverage(whole);
            if (alpha <= 0) continue;
            // Inner edges: where one part meets another inside the outline.
            float inner = std::min({std::abs(hand.Thumb(p)), std::abs(hand.Cuff(p)),
                                    std::abs(std::max(hand.Finger(p), -hand.Fist(p)))});
            float white = Coverage(whole + outline) * (1 - Coverage(inner - outline * 0.45f));
            Color c = kInk * (1 - white) + Color::White() * white;
            float* px = &rgba[(size_t(y) * kSize + x) * 4];
            float under = px[3] * (1 - alpha);
            float out = alpha + under;
            for (int k = 0; k < 3; ++k) {
                float channel = k == 0 ? c.r : k == 1 ? c.g : c.b;
                px[k] = out > 0 ? (channel * alpha + px[k] * under) / out : 0;
            }
            px[3] = out;
        }
}

// Paints the shape `d` in `colour` over `rgba`.
void PaintShape(std::vector<float>& rgba, const Distance& d, Color colour) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Vec2 p{(x + 0.5f) * kPixel - 1, 1 - (y + 0.5f) * kPixel};
            float alpha = Coverage(d(p)) * colour.a;
            if (alpha <= 0) continue;
            float* px = &rgba[(size_t(y) * kSize + x) * 4];
            float under = px[3] * (1 - alpha);
            float out = alpha + under;
            const float channels[] = {colour.r, colour.g, colour.b};
            for (int k = 0; k < 3; ++k) px[k] = (channels[k] * alpha + px[k] * under) / out;
            px[3] = out;
        }
}

std::vector<uint8_t> Bytes(const std::vector<float>& rgba) {
    std::vector<uint8_t> bytes(rgba.size());
    for (size_t i = 0; i < rgba.size(); ++i)
        bytes[i] = static_cast<uint8_t>(std::clamp(rgba[i], 0.0f, 1.0f) * 255 + 0.5f);
    return bytes;
}

engine::Sprite& Drawn(engine::Engine& engine, const std::string& name,
                      std::function<void(std::vector<float>&)> paint) {
    if (auto* found = engine.assets().Find<engine::Sprite>(name)) return *found;
    auto& sprite = engine.assets().Create<engine::Sprite>(name);
    sprite.SetLoader(kSize, kSize, [paint = std::move(paint)](engine::Sprite& s) {
        std::vector<float> rgba(size_t(kSize) * kSize * 4, 0);
        paint(rgba);
        s.SetPixels(kSize, kSize, Bytes(rgba));
    });
    return sprite;
}

// The double-headed arrow about `at`, at `scale` (1: from the top of the square to its bottom).
float Arrow(Vec2 p, Vec2 at, float scale) {
    Vec2 q = (p - at) * (1 / scale);
    float shaft = RoundedBox(q, {0, 0}, {0.09f, 0.62f}, 0.04f);
    float top = ArrowHead(q, 0.96f, 0.42f, 0.40f);
    float bottom = ArrowHead(q, -0.96f, -0.42f, 0.40f);
    return std::min({shaft, top, bottom}) * scale;
}

}  // namespace

engine::Sprite& FingerSprite(engine::Engine& engine) {
    return Drawn(engine, "gesture_finger", [](std::vector<float>& rgba) {
        PaintHand(rgba, Hand{{0.04f, 0.02f}, 0.95f});
    });
}

engine::Sprite& SwipeArrowSprite(engine::Engine& engine) {
    return Drawn(engine, "gesture_swipe_arrow", [](std::vector<float>& rgba) {
        // The shadow first: a little larger and lower, half transparent.
        PaintShape(
            rgba,
            [](Vec2 p) {
                return Arrow(p, {0.02f, -0.03f}, 0.98f) - 0.045f;
            },
            Color(0, 0, 0, 0.4f));
        PaintShape(
            rgba,
            [](Vec2 p) {
                return Arrow(p, {0, 0}, 0.95f);
            },
            Color::White());
    });
}

engine::Sprite& SwipeGestureSprite(engine::Engine& engine) {
    return Drawn(engine, "gesture_swipe", [](std::vector<float>& rgba) {
        PaintShape(
            rgba,
            [](Vec2 p) {
                return Arrow(p, {-0.45f, 0}, 0.9f);
            },
            Color::White());
        PaintHand(rgba, Hand{{0.22f, -0.12f}, 0.72f});
    });
}

engine::Sprite& TapGestureSprite(engine::Engine& engine) {
    return Drawn(engine, "gesture_tap", [](std::vector<float>& rgba) {
        PaintShape(
            rgba,
            [](Vec2 p) {
                return std::abs(Circle(p, {0, 0.48f}, 0.36f)) - 0.05f;
            },
            Color::White());
        PaintHand(rgba, Hand{{0, -0.18f}, 0.76f});
    });
}

}  // namespace tandem
