#pragma once

namespace engine {
class Engine;
class Sprite;
}  // namespace engine

namespace tandem {

// Pictures of touch gestures, drawn in code the first time they are shown (one asset each).

// A hand pointing up with its index finger: white, outlined in dark ink, so it reads on a
// bright sky, a dark one and a tinted half of the screen alike. Shown untinted.
engine::Sprite& FingerSprite(engine::Engine& engine);

// A vertical arrow with a head at each end (swipe up or down), white on a soft dark shadow:
// tinted with a pawn's colour, the arrow takes the colour and the shadow stays dark.
engine::Sprite& SwipeArrowSprite(engine::Engine& engine);

// The swipe gesture in one picture, for a notice's icon: the white up-and-down arrow with the
// hand beside it.
engine::Sprite& SwipeGestureSprite(engine::Engine& engine);

// The tap gesture in one picture, for a notice's icon: the finger pressing in a ring.
engine::Sprite& TapGestureSprite(engine::Engine& engine);

}  // namespace tandem
