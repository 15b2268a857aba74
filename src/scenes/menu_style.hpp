#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {
class Material;
}

namespace tandem {

class MaterialColorLerp;
class DialogueBox;
struct ProgressKit;

// The menu's look in every palette: panels and buttons take the palette's "panel" colour,
// highlights its "accent", texts stay readable on whatever they sit on (dark on bright, bright
// on dark), titles over the sky follow the sky's colour.
class MenuStyle {
  public:
    // Finds (or makes) the shared materials; FollowPalette registers them on their labels, once
    // per scene.
    MenuStyle(engine::Engine& engine, ProgressKit& kit, engine::SceneObject& host);
    void FollowPalette();

    engine::Engine& engine;
    ProgressKit& kit;
    engine::SceneObject& host;  // carries the recolour components of the shared materials
    engine::Ref<MaterialColorLerp> skyLerp;
    engine::Material* panel = nullptr;
    engine::Material* accent = nullptr;
    engine::Material* shade = nullptr;  // the panel colour, for a card's backdrop

    // Registers `material`'s colours (colour property, label name) on their labels.
    void FollowLabels(engine::SceneObject& on, engine::Material& material,
                      const std::vector<std::pair<std::string, std::string>>& colors);
    void Panel(engine::Image& image) const;
    void Accent(engine::Image& image) const;
    // The text stays readable on the label's colour.
    void ReadableOn(engine::Text& text, const std::string& label) const;

    // A rounded panel of `size` under `parent` with a soft shadow: an object `name` holding
    // the shadow and the face (its first two children); the face is returned.
    engine::Image& Card(engine::Transform& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 position, float radius = 48, bool accented = false) const;
    // The object a Card's face belongs to (moving or hiding it takes the shadow along).
    static engine::SceneObject& CardOf(engine::Image& face);
    // A rounded button with a centred label (shrunk to fit, wrapped on two lines when long).
    engine::Button& Button(engine::Transform& parent, const std::string& name, engine::Vec2 size,
                           engine::Vec2 position, float labelSize, bool accented = false) const;
    // A text of `size` in a box, readable on the sky.
    engine::Text& SkyText(engine::Transform& parent, const std::string& name, engine::Vec2 box,
                          engine::Vec2 position, float size, const std::string& skyLabel) const;

    void DialogueLook(DialogueBox& box) const;
};

// The smallest size (in the canvas's 1080-wide units) a label is drawn at: smaller reads badly
// on a phone.
inline constexpr float kReadableTextSize = 30;

// Shrinks the text's size until it fits its box (wrapping at spaces first), never below
// `smallest`. Long translations stay inside their buttons. A single line only needs the box's
// width: taller scripts may reach a little beyond its height.
class FitText : public engine::Component {
  public:
    engine::Ref<engine::Text> text;
    float largest = 60;
    float smallest = 24;

  protected:
    void LateUpdate() override;

  private:
    std::string fitted_;
    bool fittedRtl_ = false;
    engine::Vec2 fittedBox_;
};

// The text shrinks from its size to fit its box, never below `smallest`.
void ShrinkToFit(engine::Text& text, float smallest);
// The dialogue's message shrinks to fit its box (down to a readable size) when a long text in a
// tall script would run under the buttons.
void FitDialogueMessage(DialogueBox& box);

}  // namespace tandem
