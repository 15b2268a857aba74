/*
 * Builds canvas pieces from code: each factory attaches a component to a scene object and returns
 * a reference for the caller to go on adjusting. Text, image and button helpers work on top of a
 * rectangle made first. Rounded sprites are found again by a name built from their measurements,
 * so equal requests share one asset whose pixels are computed later, in its loader.
 */
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene_object.hpp"

namespace tandem::ui_kit {

using engine::Color;
using engine::Vec2;

engine::RectTransform& MakeRect(engine::Engine& engine, const std::string& name,
                                engine::Transform& parent, Vec2 size, Vec2 anchor, Vec2 position) {
    engine::SceneObject& object = engine.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, `position` runs between matching points: anchor (1, 1) and
    // position (-10, -10) put the rectangle's own (1, 1) corner 10 units inside the parent's.
    rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& MakeStretched(engine::Engine& engine, const std::string& name,
                                     engine::Transform& parent) {
    engine::RectTransform& rect = MakeRect(engine, name, parent, {0, 0});
    // Once the anchors span the parent, the size delta counts from the parent's size, so the zero
    // passed above means an exact fit.
    rect.SetAnchors({0, 0}, {1, 1});
    return rect;
}

engine::Text& AddText(engine::RectTransform& rect, const std::string& text, float size) {
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

engine::Image& AddImage(engine::RectTransform& rect, Color color) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Button& MakeButton(engine::Engine& engine, const std::string& name,
                           engine::Transform& parent, const std::string& label, Color color,
                           Vec2 size, float labelSize) {
    engine::RectTransform& rect = MakeRect(engine, name, parent, size);
    engine::Image& face = AddImage(rect, color);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = face;
    // LabelOf finds this child by the name "Label", so the two must change together.
    AddText(MakeStretched(engine, "Label", rect.transform()), label, labelSize);
    return button;
}

engine::Text* LabelOf(engine::Button& button) {
    // Looks at direct children only, and gives null when none has both the name and a text.
    for (engine::Transform* child : button.transform().children())
        if (child->gameObject().name == "Label")
            if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    return nullptr;
}

namespace {

// The white pixels of a rounded rectangle (or of its outline, `border` pixels wide), its edge
// smoothed over one pixel in the alpha. The shape is symmetric about both centre lines (pixel
// centres mirror exactly in floats), so one quarter is computed and mirrored into the others.
std::vector<uint8_t> RoundedRectPixels(int width, int height, float r, int border) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4, 255);
    const float halfWidth = width * 0.5f, halfHeight = height * 0.5f;
    // Rounding up takes in the middle line of an odd size: for width 5, x runs 0 to 2, and column
    // 2 mirrors onto itself.
    for (int y = 0; y < (height + 1) / 2; ++y) {
        for (int x = 0; x < (width + 1) / 2; ++x) {
            // Distance outside the rounded rectangle (negative inside), at the pixel's centre.
            float ax = std::abs(x + 0.5f - halfWidth) - (halfWidth - r);
            float ay = std::abs(y + 0.5f - halfHeight) - (halfHeight - r);
            float qx = std::max(ax, 0.0f), qy = std::max(ay, 0.0f);
            float inner = std::min(std::max(ax, ay), 0.0f);
            // For 10x10 with r = 3, pixel (1, 0) has ax = 1.5 and ay = 2.5, so the distance is
            // 2.915 - 3 = -0.085, alpha 0.585 and the byte 149.
            float distance = std::sqrt(qx * qx + qy * qy) + inner - r;
            float alpha = std::clamp(0.5f - distance, 0.0f, 1.0f);
            // Fades out again towards the inside: with a border of 2 the factor is 1 at distance
            // -1.5, 0.5 at -2 and 0 at -2.5.
            if (border > 0) alpha *= std::clamp(distance + border + 0.5f, 0.0f, 1.0f);
            auto byte = static_cast<uint8_t>(alpha * 255 + 0.5f);
            for (int row : {y, height - 1 - y})
                for (int column : {x, width - 1 - x})
                    rgba[(size_t(row) * width + column) * 4 + 3] = byte;
        }
    }
    return rgba;
}

}  // namespace

engine::Sprite& RoundedRectSprite(engine::Engine& engine, int width, int height, int radius,
                                  int border) {
    std::string name = "ui_rounded_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
                       std::to_string(radius) + "_" + std::to_string(border);
    if (auto* found = engine.assets().Find<engine::Sprite>(name)) return *found;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A radius of 200 on 300x140 becomes 70, which makes the short ends half circles. The sizes
    // are raised to 1 first, so the upper bound cannot fall below the lower one.
    float r = std::clamp(static_cast<float>(radius), 0.0f, std::min(width, height) * 0.5f);
    // Drawn only when first shown: the pages a screen does not show cost nothing at start-up.
    auto& sprite = engine.assets().Create<engine::Sprite>(name);
    sprite.SetLoader(width, height, [width, height, r, border](engine::Sprite& s) {
        s.SetPixels(width, height, RoundedRectPixels(width, height, r, border));
    });
    return sprite;
}

}  // namespace tandem::ui_kit
