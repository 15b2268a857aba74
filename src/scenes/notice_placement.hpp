#pragma once

namespace engine {
class RectTransform;
}

namespace tandem {

class CameraController;

// Puts the scene's notice in the free space beside the board as `camera` framed it last: clear
// of the board, of the UI above and below it (the HUD, the four-key box) and of the level
// title's place, scaled down when the space is small; where even a readable size fits nowhere,
// it covers the board's lower edge rather than a button. Before the first framing the notice
// stays where it is.
void PlaceNoticeBesideBoard(engine::RectTransform& notice, const CameraController& camera);

}  // namespace tandem
