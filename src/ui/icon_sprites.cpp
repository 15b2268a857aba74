#include "ui/icon_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.hpp"

namespace tandem::ui_icons {
namespace {

using engine::Vec2;

constexpr int kSize = 128;

// An icon is a signed distance (negative inside) at a point of the unit square, y up.
using Shape = std::function<float(Vec2)>;

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A stroke of `width` from a to b with round ends.
float Stroke(Vec2 p, Vec2 a, Vec2 b, float width) {
    Vec2 ab = b - a, ap = p - a;
    float t = std::clamp(Dot(ap, ab) / std::max(Dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    return Length(ap - ab * t) - width * 0.5f;
}

// A filled triangle.
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float outside = std::min({Stroke(p, a, b, 0), Stroke(p, b, c, 0), Stroke(p, c, a, 0)});
    float s1 = Cross(b - a, p - a), s2 = Cross(c - b, p - b), s3 = Cross(a - c, p - c);
    bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -outside : outside;
}

// A stroke of `width` along the circle of `radius` about `centre`, from angle `from` counter-
// clockwise to `to` (radians, to > from), with round ends.
float Arc(Vec2 p, Vec2 centre, float radius, float from, float to, float width) {
    Vec2 d = p - centre;
    float angle = std::atan2(d.y, d.x);
    while (angle < from) angle += 2 * std::numbers::pi_v<float>;
    if (angle <= to) return std::abs(Length(d) - radius) - width * 0.5f;
    auto end = [&](float a) { return centre + Vec2{std::cos(a), std::sin(a)} * radius; };
    return std::min(Length(p - end(from)), Length(p - end(to))) - width * 0.5f;
}

// An arrowhead with its tip at `tip`, pointing along the unit vector `along`.
float Head(Vec2 p, Vec2 tip, Vec2 along, float length, float halfWidth) {
    Vec2 side{-along.y, along.x};
    Vec2 base = tip - along * length;
    return Triangle(p, tip, base + side * halfWidth, base - side * halfWidth);
}

engine::Sprite& IconSprite(engine::Engine& engine, const std::string& name, Shape shape) {
    if (auto* found = engine.assets().Find<engine::Sprite>(name)) return *found;
    auto& sprite = engine.assets().Create<engine::Sprite>(name);
    sprite.SetLoader(kSize, kSize, [shape = std::move(shape)](engine::Sprite& s) {
        std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4, 255);
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                Vec2 p{(column + 0.5f) / kSize, 1 - (row + 0.5f) / kSize};
                float alpha = std::clamp(0.5f - shape(p) * kSize, 0.0f, 1.0f);
                rgba[(size_t(row) * kSize + column) * 4 + 3] =
                    static_cast<uint8_t>(alpha * 255 + 0.5f);
            }
        }
        s.SetPixels(kSize, kSize, std::move(rgba));
    });
    return sprite;
}

}  // namespace

engine::Sprite& TurnArrowSprite(engine::Engine& engine, bool clockwise) {
    return IconSprite(engine, clockwise ? "icon_turn_clockwise" : "icon_turn_counter_clockwise",
                      [clockwise](Vec2 p) {
                          // Drawn counter-clockwise; the clockwise arrow is its mirror image.
                          if (clockwise) p.x = 1 - p.x;
                          constexpr float kPi = std::numbers::pi_v<float>;
                          const Vec2 centre{0.5f, 0.47f};
                          const float radius = 0.3f, width = 0.11f;
                          // Open at the top: from just left of it all the way round to just right
                          // of it, where the head points on into the gap.
                          const float from = kPi / 2 + 0.55f, to = kPi / 2 + 2 * kPi - 0.95f;
                          Vec2 end = centre + Vec2{std::cos(to), std::sin(to)} * radius;
                          Vec2 along{-std::sin(to), std::cos(to)};
                          float head = Head(p, end + along * 0.15f, along, 0.25f, 0.15f);
                          return std::min(Arc(p, centre, radius, from, to, width), head);
                      });
}

engine::Sprite& MoveHandleSprite(engine::Engine& engine) {
    return IconSprite(engine, "icon_move_handle", [](Vec2 p) {
        const Vec2 centre{0.5f, 0.5f};
        float d = 1e9f;
        for (Vec2 along : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            d = std::min(d, Stroke(p, centre, centre + along * 0.3f, 0.08f));
            d = std::min(d, Head(p, centre + along * 0.45f, along, 0.17f, 0.13f));
        }
        return d;
    });
}

engine::Sprite& PutBackSprite(engine::Engine& engine) {
    return IconSprite(engine, "icon_put_back", [](Vec2 p) {
        const Vec2 centre{0.5f, 0.5f};
        // A ring with four ticks pointing in at a dot: the place it comes back to.
        float d =
            std::min(std::abs(Length(p - centre) - 0.27f) - 0.045f, Length(p - centre) - 0.1f);
        for (Vec2 along : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
            d = std::min(d, Stroke(p, centre + along * 0.33f, centre + along * 0.45f, 0.09f));
        return d;
    });
}

}  // namespace tandem::ui_icons
