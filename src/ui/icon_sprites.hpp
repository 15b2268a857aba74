#pragma once

#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"

namespace tandem::ui_icons {

// Small white icons on a transparent ground, drawn in code (anti-aliased, 128 x 128 pixels, one
// asset each, its pixels made when a screen first draws it). Tint them with the image's colour.

// A circle of arrow, open at the top, turning clockwise or counter-clockwise as seen on the
// screen: what one press of a pawn's button does to it.
engine::Sprite& TurnArrowSprite(engine::Engine& engine, bool clockwise);
// Four arrows pointing out from a centre: this can be dragged.
engine::Sprite& MoveHandleSprite(engine::Engine& engine);
// Cross hairs around a dot: put it back in its place.
engine::Sprite& PutBackSprite(engine::Engine& engine);

}  // namespace tandem::ui_icons
