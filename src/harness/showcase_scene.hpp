#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// Where the showcase puts things, in canvas units (1080 x 1920, origin at the bottom left), and
// the colours it uses, so an end-to-end check can find them in a screenshot.
struct ShowcaseLayout {
    static constexpr engine::Color kSkyTop{0.22f, 0.42f, 0.85f, 1};
    static constexpr engine::Color kSkyHorizon{0.72f, 0.62f, 0.86f, 1};
    static constexpr engine::Color kSkyBottom{0.96f, 0.72f, 0.42f, 1};
    static constexpr engine::Color kPanel{0.09f, 0.09f, 0.14f, 1};

    static constexpr engine::Rect kPanelRect{40, 1340, 1000, 540};
    // One line each, over the panel: Latin left-aligned, Arabic and Hebrew right-aligned.
    static constexpr engine::Rect kLatinBox{80, 1620, 920, 110};
    static constexpr engine::Rect kArabicBox{80, 1500, 920, 110};
    static constexpr engine::Rect kHebrewBox{80, 1380, 920, 110};

    static constexpr engine::Rect kButtonRect{120, 240, 380, 130};
    static constexpr engine::Rect kToggleRect{620, 245, 120, 120};
    static constexpr engine::Rect kGroupRect{120, 430, 840, 150};
};

// The desktop backend's own scene: a small board of tiles with a glowing and a blinking tile,
// two cubes joined by a bond line, a sky gradient, and a canvas with a button, a toggle, a
// half-transparent group and text in Latin, Arabic and Hebrew with colour and size markup.
// The button logs "showcase button pressed"; the toggle logs "showcase toggle: on" / "off".
void BuildShowcaseScene(engine::Engine& engine);

// Registers the showcase under `index` (for --scene showcase).
void RegisterShowcaseScene(engine::Engine& engine, int index);

}  // namespace tandem
