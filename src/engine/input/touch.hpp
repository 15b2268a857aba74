#pragma once

#include "engine/math/vector.hpp"

namespace engine {

// Where a touch is in its life, as seen in one frame: Began in the frame its finger went down,
// Moved when its position changed since the last frame, Stationary when it did not, Ended in the
// frame its finger went up and Canceled in the frame it was taken away (focus lost); after Ended
// or Canceled the touch is gone.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are window pixels with the origin at
// the bottom left (a larger y is nearer the top).
struct Touch {
    Vec2 position;
    Vec2 deltaPosition;  // position minus the position of the previous frame; zero when it began
    TouchPhase phase = TouchPhase::Canceled;
    int fingerId = -1;
};

}  // namespace engine
