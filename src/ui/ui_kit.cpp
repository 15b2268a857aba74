#include "ui/ui_kit.hpp"

#include "engine/scene_object.hpp"

namespace tandem::ui_kit {

using engine::Color;
using engine::Vec2;

engine::RectTransform& MakeRect(engine::Engine& engine, const std::string& name,
                                engine::Transform& parent, Vec2 size, Vec2 anchor, Vec2 position) {
    engine::SceneObject& object = engine.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& MakeStretched(engine::Engine& engine, const std::string& name,
                                     engine::Transform& parent) {
    engine::RectTransform& rect = MakeRect(engine, name, parent, {0, 0});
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
    AddText(MakeStretched(engine, "Label", rect.transform()), label, labelSize);
    return button;
}

engine::Text* LabelOf(engine::Button& button) {
    for (engine::Transform* child : button.transform().children())
        if (child->gameObject().name == "Label")
            if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    return nullptr;
}

}  // namespace tandem::ui_kit
