/*
 * Takes a level code from a page link to the scene the game should open with. One function cuts
 * the code out of the link's fragment and another decodes it. A good code fills the
 * OneLevelRequest that the one-level scene plays; a bad one leaves a MenuNotice, whose reason is
 * chosen by matching words of the decoder's message. Request or notice must be set before the
 * returned scene is opened.
 */
#include "scenes/level_code_link.hpp"

#include <array>
#include <utility>

#include "content/level_code_image.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "localization/placeholders.hpp"
#include "scenes/game_start.hpp"
#include "scenes/menu_notice.hpp"
#include "scenes/one_level_request.hpp"
#include "scenes/scene_index.hpp"

namespace tandem {

// Walks the "&"-separated fields and returns the first that starts with "level=". For
// "#lang=en&level=ABC" it drops the '#', passes over "lang=en" and returns "ABC". An empty value,
// as in "#level=", gives an empty string, not nothing.
std::optional<std::string> LevelCodeOfFragment(std::string_view fragment) {
    if (fragment.starts_with('#')) fragment.remove_prefix(1);
    constexpr std::string_view kField = "level=";
    while (!fragment.empty()) {
        const size_t end = fragment.find('&');
        std::string_view field = fragment.substr(0, end);
        if (field.starts_with(kField)) return std::string(field.substr(kField.size()));
        if (end == std::string_view::npos) break;
        fragment.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::string CodeProblemText(std::string_view problem) {
    // The decoder's reasons, by the words that tell them apart (most particular first).
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kKinds = {{
        {"the code is empty", "empty"},
        {"(character ", "character"},
        {"is unknown (this game reads", "version"},
        {"no board within", "size"},
        {"declares a board of", "size"},
        {"cut short", "short"},
        {"too long", "long"},
        {"wrong checksum", "checksum"},
        {"are not bonded", "bond"},
        {" pawn", "pawns"},
    }};
    // The first match wins, so the order of the table matters: a reason that has both "are not
    // bonded" and " pawn" must give "code_problem_bond". The words have to follow the decoder's
    // messages, since a reason that matches none falls through to the general
    // "code_problem_cells".
    for (const auto& [words, kind] : kKinds)
        if (problem.find(words) != std::string_view::npos)
            return "code_problem_" + std::string(kind);
    return "code_problem_cells";
}

int OpenLevelCode(engine::Engine& e, const GameContent& content, std::string_view code) {
    LevelCodeImage level = ImageOfLevelCode(code, content.board.catalogue);
    if (level.image) {
        OneLevelRequest& request = e.Get<OneLevelRequest>();
        request.level = LevelImage(level.image->width, level.image->height, level.image->pixels);
        // The request is shared by the whole engine, so a name left in it would be taken for this
        // level's.
        request.myLevelName.clear();
        request.returnScene = kMenuSceneIndex;
        return kOneLevelSceneIndex;
    }
    engine::Log::Warning("the page's level link cannot be played: " + level.error);
    const LocalizedTextObject* headline = content.menu.Text("level_link_bad");
    const LocalizedTextObject* reason = content.menu.Text(CodeProblemText(level.error));
    const std::string fallback = level.error;
    // The text is made when the notice is shown, in the language given then. The reason is copied,
    // but the two text objects are held by pointer and must live until then. If either is missing,
    // the decoder's own words are shown.
    e.Get<MenuNotice>().text = [headline, reason, fallback](const Language& language) {
        if (!headline || !reason) return fallback;
        return FillPlaceholders(headline->GetCorrespondingText(language.languageCode),
                                {{"reason", reason->GetCorrespondingText(language.languageCode)}});
    };
    return kMenuSceneIndex;
}

}  // namespace tandem
