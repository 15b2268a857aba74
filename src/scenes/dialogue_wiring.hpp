#pragma once

#include <functional>

namespace tandem {

class DialogueBox;
class GameBrain;
class SceneTransitions;
class UserSettings;

// The scene's dialogue box and scene cover answer what the game below the UI asks for: the
// rewards to announce, the level flow's closing message and scene changes. Each answer holds
// the box or cover by a reference that reads empty with its scene.

// The palettes `settings` grants are announced in `box` (its icon in the palette's colours), for
// as long as the box lives.
void WireRewardAnnouncements(UserSettings& settings, DialogueBox& box);
// The level flow's closing message is shown in `box`; it changes scenes behind `cover`.
void WireLevelFlowScreens(GameBrain& brain, DialogueBox& box, SceneTransitions& cover);
// True while `box` is on screen (the scene keys wait for it).
std::function<bool()> DialogueShown(DialogueBox& box);

}  // namespace tandem
