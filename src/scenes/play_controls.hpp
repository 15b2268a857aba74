#pragma once

#include <string_view>

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace tandem {

// The event that asks for the options to be stored (the four-key box's place among them).
inline constexpr std::string_view kSaveOptionsName = "SaveOptions";
// The event the options page raises after every change of an option.
inline constexpr std::string_view kOptionChangedName = "SaveGameOptions";

struct BoardKit;
struct ProgressKit;
class ControlsSetter;

// The input schemes of the play scene under `canvas`, wired to the kit's move requests and to
// the pawns' busy and ready signals through the returned controls setter:
//  - the tap scheme: four quarter-screen buttons (right half red, left half blue, top forward,
//    bottom backward), each outlined and marked with its turn arrow, with the growing circle and
//    the idle hint's words for each quarter;
//  - the swipe scheme: the two half-screen side indicators;
//  - the four-key box near the bottom of the screen (E, D on the right for red, Q, A on the left
//    for blue; turn arrows unless the keyboard was used last), dragged by its handle, with its
//    reset button; its place is kept with the options;
//  - the keyboard (E, D, Q, A; a gamepad through the keys the backend maps it to), always there
//    and locked like the active scheme.
// The saved input type picks the scheme; a change of the options switches scheme at once.
ControlsSetter& BuildPlayControls(engine::Engine& engine, engine::Transform& canvas, BoardKit& kit,
                                  ProgressKit& progress, bool keyboard);

}  // namespace tandem
