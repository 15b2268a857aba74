/*
 * Tells the player how a won level went, compared with the optimum and with their earlier best. A
 * win event gathers the result, turns it into words in the current language and shows them in the
 * scene's message; the next levelReady event takes that message down if it is still up. The two
 * listeners share the last shown text, which is how the second recognises its own message.
 */
#include "scenes/level_complete_notice.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "content/board_kit.hpp"
#include "core/asset_holder.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "localization/placeholders.hpp"
#include "play/game_brain.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/non_interactive_message.hpp"

namespace tandem {
namespace {

// Returns an empty string when the kit has no such text, and fills in all three numbers whether or
// not the text uses them.
std::string Words(const BoardKit& kit, const char* name, const Language& language,
                  const LevelResult& r, int best) {
    const LocalizedTextObject* text = kit.Text(name);
    if (!text) return "";
    return FillPlaceholders(text->GetCorrespondingText(language.languageCode),
                            {{"steps", std::to_string(r.steps)},
                             {"optimum", std::to_string(r.optimum)},
                             {"best", std::to_string(best)}});
}

// The level just won, read as the win is announced (before it is saved).
LevelResult ResultOf(engine::Engine& e, const BoardKit& kit, const GameBrain& brain) {
    LevelResult r;
    const LevelsList* world = brain.levels();
    int level = brain.currentLevelNumber ? brain.currentLevelNumber->value : 1;
    r.steps = kit.numberOfSteps ? kit.numberOfSteps->value : 0;
    // Levels are numbered from 1 but indexed from 0 in the list, hence level - 1. Without a world
    // or such a level, only the steps are filled in.
    if (!world || !world->CheckLevelExists(level - 1)) return r;
    r.optimum = world->GetOptimumNumberOfSteps(level - 1);
    // The earlier best is looked up only when this brain saves progress. The store takes the
    // number counted from 1, unlike the list above.
    if (brain.saveProgress)
        r.previousBest =
            e.Get<SaveLoadManager>().LoadNumberOfSteps(world->FallbackWorldTitle(), level);
    return r;
}

}  // namespace

// Reaching the optimum gives only the "perfect" text. Otherwise, with an optimum of 10 and 12
// steps now: an earlier 11 gives all three texts; an earlier 10 leaves out "level_better", as
// there is nothing left to improve; and no earlier win (0) makes 12 the best, which leaves out
// "level_best".
std::string LevelCompleteText(const BoardKit& kit, const Language& language, const LevelResult& r) {
    if (r.steps <= r.optimum) return Words(kit, "level_perfect", language, r, r.steps);
    int best = r.previousBest > 0 ? std::min(r.previousBest, r.steps) : r.steps;
    std::string text = Words(kit, "level_over", language, r, best);
    // The best so far, when an earlier win did better than this one.
    if (best < r.steps) text += " " + Words(kit, "level_best", language, r, best);
    if (best > r.optimum) text += "\n" + Words(kit, "level_better", language, r, best);
    return text;
}

void WireLevelCompleteNotice(engine::SceneObject& host, BoardKit& kit, GameBrain& brain) {
    // The listeners run long after this function returns. The engine and the kit are held by plain
    // pointer and must outlive them, while the brain is held by a Ref that is checked at each win.
    engine::Engine* e = &host.engine();
    BoardKit* k = &kit;
    engine::Ref<GameBrain> b(&brain);
    // The words of the last win while they may still be up: they belong to the level won, so
    // they leave when the next board is ready rather than stay over it.
    auto said = std::make_shared<std::string>();
    Listen(host, kit.levelReady, [e, said] {
        NonInteractiveMessage* notice = FindLive<NonInteractiveMessage>(*e);
        // The message object may have been used for something else since, so it is faded only if
        // it still shows exactly the words of the last win.
        if (notice && !said->empty() && notice->showing() && notice->textMessage &&
            notice->textMessage->text == *said)
            notice->FadeAway();
        // Forgotten either way, so a later board can't fade a message because of an older win.
        said->clear();
    });
    Listen(host, kit.winEvent, [e, k, b, said] {
        if (!b) return;
        Language* language = k->currentLanguage ? k->currentLanguage->As<Language>() : nullptr;
        NonInteractiveMessage* notice = FindLive<NonInteractiveMessage>(*e);
        if (!language || !notice) return;
        std::string text = LevelCompleteText(*k, *language, ResultOf(*e, *k, *b));
        if (text.empty()) return;
        // The font has to suit the language before the text in it is shown.
        notice->SetupFont(*language);
        notice->ShowMessage(text, language->rightToLeft, engine::Ref<engine::Sprite>());
        *said = text;
    });
}

}  // namespace tandem
