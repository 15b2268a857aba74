/*
 * Loads what a board needs in order of dependency: the cell catalogue, the languages, the sounds,
 * the kit built from the catalogue, then the texts and the icon that go into that kit. The
 * languages come before the texts because each text is loaded against the language list. The first
 * step that fails ends the load, and its error is returned with no content.
 */
#include "content/board_content.hpp"

#include "content/board_kit.hpp"
#include "content/json_file.hpp"
#include "content/language_loader.hpp"
#include "content/picture_sprite.hpp"
#include "content/sound_loader.hpp"
#include "content/text_loader.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "localization/localized_text_object.hpp"

namespace tandem {

namespace {

// The play scene's texts, by file name under texts/.
const char* const kPlayTexts[] = {
    "level_perfect",   "level_over",    "level_best",       "level_better", "tip_tap",
    "tip_swipe",       "tip_four_keys", "tip_door",         "tip_switch",   "tip_fragile",
    "tap_red_forward", "tap_red_back",  "tap_blue_forward", "tap_blue_back"};

}  // namespace

BoardContentLoad LoadBoardContent(engine::Engine& engine, const std::string& contentDir) {
    const std::string cellsPath = contentDir + "/cells.json";
    JsonRead cellsFile = ReadJsonFile(cellsPath);
    if (!cellsFile.json) return {std::nullopt, cellsFile.error};
    CatalogueLoad cells = ReadCellCatalogue(*cellsFile.json, cellsPath);
    if (!cells.catalogue) return {std::nullopt, cells.error};
    LanguagesLoad languages = LoadLanguages(engine.assets(), contentDir + "/languages");
    if (!languages.list) return {std::nullopt, languages.error};
    SoundsLoad sounds = LoadSounds(engine.assets(), contentDir + "/audio/sounds.json");
    if (!sounds.ok) return {std::nullopt, sounds.error};
    BoardContent content;
    content.catalogue = std::move(*cells.catalogue);
    content.languages = languages.list;
    // The JSON is moved, not copied, so this has to come after ReadCellCatalogue has read it.
    content.cellsFile = std::make_shared<const nlohmann::json>(std::move(*cellsFile.json));
    content.cellsPath = cellsPath;
    content.kit = &CreateBoardKit(engine, content.catalogue);
    TextLoad solved = LoadLocalizedText(engine.assets(), contentDir + "/texts/level_solved.json",
                                        "LevelSolvedText", *languages.list);
    if (!solved.text) return {std::nullopt, solved.error};
    content.kit->levelSolvedText = solved.text;
    for (const char* name : kPlayTexts) {
        // The prefix belongs to the asset name only: "tip_tap" is registered as
        // "play_text_tip_tap" but stays "tip_tap" in kit.texts, which is the name BoardKit::Text
        // looks up.
        std::string asset = std::string("play_text_") + name;
        if (auto* known = engine.assets().Find<LocalizedTextObject>(asset)) {
            content.kit->texts[name] = known;  // loaded by an earlier start in this run
            continue;
        }
        TextLoad text = LoadLocalizedText(engine.assets(), contentDir + "/texts/" + name + ".json",
                                          asset, *languages.list);
        if (!text.text) return {std::nullopt, text.error};
        content.kit->texts[name] = text.text;
    }
    PictureSpriteLoad icon =
        CreatePictureSprite(engine.assets(), "sprite_restart", contentDir + "/images/restart.png");
    if (!icon.sprite) return {std::nullopt, icon.error};
    content.kit->restartIcon = icon.sprite;
    // An empty error goes with filled content; the failing returns above give the opposite pair.
    return {std::move(content), ""};
}

}  // namespace tandem
