/*
 * Builds the list of the player's own levels, with a fixed set of rows that are reused for every
 * page of the list, and starts the chosen level. A press on a row goes to MyLevelsList::Choose,
 * and the list's play callback leads to PlayMyLevel, which fills the shared OneLevelRequest and
 * then changes scene. The list's screen is a child of the sliding rectangle, so opening the list
 * moves that rectangle and not the screen itself.
 */
#include "scenes/menu/my_levels_page.hpp"

#include <string>

#include "content/menu_content.hpp"
#include "core/game_event.hpp"
#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "progress/my_levels.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/menu_scene.hpp"
#include "scenes/one_level_request.hpp"
#include "scenes/scene_index.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/scene_transitions.hpp"
#include "ui/screens/my_levels_list.hpp"
#include "ui/ui_kit.hpp"

namespace tandem::menu {
namespace {

using engine::Engine;
using engine::Ref;

constexpr int kRowsPerPage = 5;

void AddRows(MenuBuilder& b, engine::Transform& t, MyLevelsList& list) {
    Ref<MyLevelsList> l(&list);
    for (int i = 0; i < kRowsPerPage; ++i) {
        // Rows stand 235 apart and are 200 high, which leaves gaps of 35: their centres are at
        // 560, 325, 90, -145 and -380.
        engine::Button& button = b.style.Button(t, "MyLevel" + std::to_string(i), {880, 200},
                                                {0, 560.0f - 235.0f * static_cast<float>(i)}, 64);
        engine::Text& name = LabelOf(button);
        engine::RectTransform& nameRect = name.rectTransform();
        nameRect.sizeDelta = {820, 100};
        nameRect.SetAnchoredPosition({0, 35});
        engine::RectTransform& bestRect =
            ui_kit::MakeRect(b.e, "Best", button.transform(), {820, 70}, {0.5f, 0.5f}, {0, -50});
        engine::Text& best = ui_kit::AddText(bestRect, "", 44);
        b.style.ReadableOn(best, "panel");
        best.raycastTarget = false;
        list.rows.push_back({&button, &name, &best});
        // This is the row's place on screen, 0 to 4, and not the number of a saved level.
        const size_t row = static_cast<size_t>(i);
        OnPress(button, [l, row] {
            if (l) l->Choose(row);
        });
    }
}

void AddPageArrows(MenuBuilder& b, engine::Transform& t, MyLevelsList& list) {
    Ref<MyLevelsList> l(&list);
    auto pageSound = b.PageSound();
    engine::Button& previous = b.Arrow(t, "PreviousMyLevels", false, {-200, -780}, {200, 180});
    engine::Button& next = b.Arrow(t, "NextMyLevels", true, {200, -780}, {200, 180});
    // The page turns before the sound is raised, and without a list neither happens.
    OnPress(previous, [l, pageSound] {
        if (!l) return;
        l->PreviousPage();
        pageSound();
    });
    OnPress(next, [l, pageSound] {
        if (!l) return;
        l->NextPage();
        pageSound();
    });
    list.previousButton = previous;
    list.nextButton = next;
    list.pageText = b.style.SkyText(t, "Page", {200, 100}, {0, -780}, 50, "sky_horizon");
    // The swipe gets the same two buttons as the list. The page's object must have a
    // RectTransform, as the pointer is used unchecked.
    AddSwipePager(*t.gameObject().GetComponent<engine::RectTransform>(), previous, next);
}

// Plays the saved level `name` in the one-level scene, which returns to the menu.
void PlayMyLevel(Engine& e, const std::string& name) {
    // A level that cannot be loaded ends the call here, with the request untouched and the menu
    // still showing.
    std::optional<LevelImage> level = e.Get<MyLevels>().Load(name);
    if (!level) return;
    // The request is filled before either way of changing scene, so the one-level scene can find
    // it complete.
    OneLevelRequest& request = e.Get<OneLevelRequest>();
    request.level = std::move(*level);
    request.myLevelName = name;
    request.returnScene = kMenuSceneIndex;
    // With a live transition the scene index is handed to its animation; otherwise the scene is
    // loaded directly.
    if (SceneTransitions* cover = FindLive<SceneTransitions>(e))
        cover->AnimateIn(kOneLevelSceneIndex);
    else
        e.scenes().Load(kOneLevelSceneIndex);
}

}  // namespace

MyLevelsList& BuildMyLevelsPage(MenuBuilder& b, engine::RectTransform& select,
                                engine::Transform& worldsScreen,
                                std::vector<engine::Ref<engine::RectTransform>>& screens) {
    Engine& e = b.e;
    engine::RectTransform& screen = Screen(e, "MyLevelsScreen", select.transform(), {0, kPage.y});
    screens.push_back(&screen);
    auto& list = screen.gameObject().AddComponent<MyLevelsList>();
    list.slider = select;
    list.hiddenPosition = {0, 0};
    // The screen sits 1920 above the slider's centre, so sliding the whole rectangle down by 1920
    // brings it into view, and 0 brings the world select back.
    list.shownPosition = {0, -kPage.y};
    list.bestWords = b.a.menu->Text("my_level_best");
    list.notWonWords = b.a.menu->Text("my_level_not_won");
    // Holds the engine by reference, so the engine has to outlive the list.
    list.play = [&e](const std::string& name) { PlayMyLevel(e, name); };

    Ref<MyLevelsList> l(&list);
    auto pageSound = b.PageSound();
    b.BackButton(screen.transform(), [l, pageSound] {
        if (l) l->Close();
        pageSound();
    });
    b.Label(b.Title(screen.transform()), "my_levels");
    AddRows(b, screen.transform(), list);
    AddPageArrows(b, screen.transform(), list);

    engine::Button& open = b.style.Button(worldsScreen, "MyLevels", {560, 120}, {0, -760}, 50);
    b.Label(LabelOf(open), "my_levels");
    // The open button sits on the worlds screen, outside the list's own screen, and is handed to
    // the list below.
    OnPress(open, [l, pageSound] {
        if (l) l->Open();
        pageSound();
    });
    list.openButton = open;
    // Rows name the best in the current language.
    Listen(b.host, b.kit.localizeLanguage, [l] {
        if (l) l->Refresh();
    });
    return list;
}

}  // namespace tandem::menu
