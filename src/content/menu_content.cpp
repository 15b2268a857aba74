/*
 * Gathers the menu's texts and pictures into one MenuContent. Each item is first looked up in the
 * engine's assets under a prefixed name and read from disk only when it is not there, so a second
 * load in the same run shares what the first one created. The first item that fails ends the load
 * with its error and no content.
 */
#include "content/menu_content.hpp"

#include "content/picture_sprite.hpp"
#include "content/text_loader.hpp"
#include "engine/engine.hpp"

namespace tandem {
namespace {

// Each name serves as the key in texts, as the asset name behind "menu_text_" and as the file name
// under texts/. A name added here needs its file, or the whole load fails.
constexpr const char* kTexts[] = {
    "credit_line",
    "credits_design",
    "credits_fonts",
    "credits_sound",
    "palettes_how_to",
    "splash_bond",
    "splash_move",
    "splash_steps",
    "menu_options",
    "menu_music",
    "menu_delete_progress",
    "menu_bonus_world",
    "menu_sound_effects",
    "menu_language",
    "world_locked",
    "editor_create",
    "my_levels",
    "my_level_best",
    "my_level_not_won",
    "level_link_bad",
    "code_problem_empty",
    "code_problem_character",
    "code_problem_version",
    "code_problem_size",
    "code_problem_short",
    "code_problem_long",
    "code_problem_checksum",
    "code_problem_cells",
    "code_problem_pawns",
    "code_problem_bond",
};

}  // namespace

// Gives null for a name that is not in texts. The map's transparent comparison lets find take the
// string_view without building a string.
LocalizedTextObject* MenuContent::Text(std::string_view name) const {
    auto it = texts.find(name);
    return it == texts.end() ? nullptr : it->second.get();
}

MenuContentLoad LoadMenuContent(engine::Engine& engine, const std::string& contentDir,
                                const LanguageList& languages) {
    MenuContent content;
    for (const char* name : kTexts) {
        std::string asset = std::string("menu_text_") + name;
        if (auto* known = engine.assets().Find<LocalizedTextObject>(asset)) {
            content.texts[name] = known;  // loaded by an earlier start in this run
            continue;
        }
        TextLoad load = LoadLocalizedText(engine.assets(), contentDir + "/texts/" + name + ".json",
                                          asset, languages);
        if (!load.text) return {std::nullopt, load.error};
        content.texts[name] = load.text;
    }
    auto picture = [&](const std::string& file, engine::Ref<engine::Sprite>& out) -> std::string {
        std::string asset = "menu_sprite_" + file;
        if (auto* known = engine.assets().Find<engine::Sprite>(asset)) {
            out = known;
            return "";
        }
        PictureSpriteLoad load =
            CreatePictureSprite(engine.assets(), asset, contentDir + "/images/" + file);
        out = load.sprite;
        return load.error;
    };
    // The pairs point into content, so it must stay in place until the loop is done. A subfolder
    // becomes part of the asset name, as in "menu_sprite_splash/logo.png".
    for (auto [file, out] :
         {std::pair{"lock.png", &content.lock}, std::pair{"palette.png", &content.palette},
          std::pair{"splash/logo.png", &content.splashLogo},
          std::pair{"splash/pawns.png", &content.splashPawns}})
        if (std::string error = picture(file, *out); !error.empty()) return {std::nullopt, error};
    return {std::move(content), ""};
}

}  // namespace tandem
