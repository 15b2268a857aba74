#pragma once

#include <string>

#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/non_interactive_message.hpp"
#include "ui/scene_transitions.hpp"

namespace tandem {

// The swatches of the dialogue box's icon.
inline constexpr int kDialogueSwatches = 5;

// Builds the dialogue box under `canvas` (a canvas's transform or a rectangle under one): a
// full-screen window, hidden, with a backdrop that blocks input, a panel holding the icon
// (hidden; a row of kDialogueSwatches colour swatches), the message text and a row with the
// confirm and cancel buttons. Every canvas field of the returned component is wired;
// buttonClickEvent, iconMaterial and swatchLabels are left to the scene.
// Open a ConstructionScope around the call to set further fields before the component awakes.
DialogueBox& BuildDialogueBox(engine::Engine& engine, engine::Transform& canvas);

// Builds the notice under `canvas`: a bar near the top of the screen, transparent until shown,
// with its icon and text in a row, pressable as a whole, and its Timer. Every canvas field and
// timer are wired; ButtonClickEvent is left to the scene.
NonInteractiveMessage& BuildNonInterativeMessage(engine::Engine& engine, engine::Transform& canvas);

// Builds the scene-change cover on a canvas of its own, drawn above every other canvas: a
// full-screen image that starts covering the screen and blocks the pointer while shown, with two
// pictures (a disc, and a rounded square turned at random). The component uncovers the scene when
// it first starts.
SceneTransitions& BuildSceneTransitions(engine::Engine& engine);

// A white picture of the shape |x|^p + |y|^p <= 1 with a soft edge (p = 2 a disc, 4 a rounded
// square), made once per run under `name` and shared by every scene.
engine::Sprite& ShapeSprite(engine::Engine& engine, const std::string& name, float power);

}  // namespace tandem
