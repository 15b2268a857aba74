#pragma once

#include <functional>

#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "scenes/menu_style.hpp"

namespace tandem {

class OptionsPage;
struct MenuContent;
struct ProgressKit;

// The options page (the home screen's, with languages, credits and version) or the shorter
// in-game panel (with a way home instead), under `parent`, as a card. Options are saved as
// soon as they change; after a deletion they are read again.
OptionsPage& BuildOptionsPage(engine::Engine& engine, MenuStyle& style, const MenuContent* menu,
                              engine::Transform& parent, bool inGameOptions);

// The play scene's options panel: hidden over the whole canvas until the returned call opens
// it; its own button closes it.
std::function<void()> BuildInGameOptions(engine::Engine& engine, ProgressKit& kit,
                                         const MenuContent* menu, engine::Transform& canvas);

}  // namespace tandem
