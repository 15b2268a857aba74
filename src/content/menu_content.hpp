#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/canvas/sprite.hpp"
#include "engine/ref.hpp"
#include "localization/localized_text_object.hpp"

namespace engine {
class Engine;
}

namespace tandem {

class LanguageList;

// What the menu scene shows besides the worlds and palettes: its localised texts (credits,
// splash lines, labels) and its pictures (lock, splash pictures).
struct MenuContent {
    // Texts by file name without ".json" under texts/: "credit_line", "credits_design",
    // "credits_fonts", "credits_sound", "palettes_how_to", "splash_bond", "splash_move",
    // "splash_steps", "menu_options", "menu_delete_progress", "menu_bonus_world", "menu_music",
    // "menu_sound_effects", "menu_language", "editor_create" (the home screen's button to the level
    // editor), "my_levels", "my_level_best", "my_level_not_won" (the player's own levels),
    // "level_link_bad" and "code_problem_..." (why a level link cannot be played).
    std::map<std::string, engine::Ref<LocalizedTextObject>, std::less<>> texts;
    engine::Ref<engine::Sprite> lock, palette, splashLogo, splashPawns;

    LocalizedTextObject* Text(std::string_view name) const;
};

struct MenuContentLoad {
    std::optional<MenuContent> content;
    std::string error;  // "FILE: problem" when there is no content
};

// Reads the menu's texts and pictures from `contentDir`. A missing or broken file is an error
// naming it.
MenuContentLoad LoadMenuContent(engine::Engine& engine, const std::string& contentDir,
                                const LanguageList& languages);

}  // namespace tandem
