// The real menu scene, headless, on the shipped content: what a new and a returning player see,
// the page moves and the ways back, relabelling on a language change and the options page's
// actions. Buttons are pressed with the pointer at their place on the screen, so a button out
// of view, hidden or under the dialogue box cannot be pressed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "backend/desktop/sqlite_store.hpp"
#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/game_start.hpp"
#include "scenes/menu/chosen_ring.hpp"
#include "scenes/menu_style.hpp"
#include "support/temp_dir.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/keyboard_navigator.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/language_selector.hpp"
#include "ui/screens/world_entity.hpp"

namespace tandem {
namespace {

using engine::KeyValueStore;

// A returning player half-way through the first world.
void ReturningPlayer(KeyValueStore& store) {
    store.SetInt("RecentWorld", 0);
    store.SetInt("FarthestWorld", 1);
    store.SetInt("Meadow", 6);
    store.SetInt("MeadowCurrent", 6);
    for (int level = 1; level <= 5; ++level) store.SetInt("Meadow" + std::to_string(level), 7);
}

// The game headless from its first scene, the menu; the play scene only counts its loads.
struct MenuRun {
    engine::LogCapture log;
    testing_support::TempDir dir;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    KeyValueStore* store = nullptr;
    engine::HeadlessInput* input = nullptr;
    GameContent content;
    int playLoads = 0;

    explicit MenuRun(void (*seed)(KeyValueStore&) = nullptr, bool realPlayScene = false,
                     const GameLinks* links = nullptr) {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        input = &e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        store =
            &e.Install<KeyValueStore>(std::make_unique<engine::SqliteStore>(dir.File("save.db")));
        if (seed) seed(*store);
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        GameContentLoad load = LoadGameContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
        if (!load.content) {
            ADD_FAILURE() << load.error;
            return;
        }
        content = std::move(*load.content);
        if (links) content.links = *links;
        StartGame(e, content, PlaySceneOptions{}, false, 0);
        if (!realPlayScene) e.scenes().Register(1, [this](engine::Engine&) { ++playLoads; });
        // The splash (the first visit of a run shows it) is over and the menu takes input.
        runner.AdvanceSeconds(9);
    }

    ProgressKit& kit() { return *content.progress; }
    HomeUI* Home() { return e.FindObjectOfType<HomeUI>(); }
    Language& LanguageNamed(const std::string& code) {
        for (const engine::Ref<Language>& language : kit().languages->items)
            if (language && language->languageCode == code) return *language;
        throw std::runtime_error("no language " + code);
    }

    // The object named `name` with an ancestor named `within` (anywhere when empty).
    engine::SceneObject* Find(const std::string& within, const std::string& name) {
        for (auto* rect : e.FindObjectsOfType<engine::RectTransform>(true)) {
            engine::SceneObject& o = rect->gameObject();
            if (o.name != name) continue;
            if (within.empty()) return &o;
            for (engine::Transform* up = o.transform().parent(); up; up = up->parent())
                if (up->gameObject().name == within) return &o;
        }
        return nullptr;
    }
    template <class T>
    T& Control(const std::string& within, const std::string& name) {
        engine::SceneObject* o = Find(within, name);
        T* control = o ? o->GetComponent<T>() : nullptr;
        if (!control) throw std::runtime_error("no control " + within + "/" + name);
        return *control;
    }
    engine::Button& ButtonOf(const std::string& within, const std::string& name) {
        return Control<engine::Button>(within, name);
    }
    std::string Label(const std::string& within, const std::string& name) {
        engine::Text* text =
            ButtonOf(within, name).gameObject().GetComponentInChildren<engine::Text>();
        return text ? text->text : "";
    }

    // A click at the control's centre on the screen, then time for the page to settle.
    void Click(engine::Component& control, float settle = 1.2f) {
        engine::Vec2 at = engine::RequireRectTransform(control.gameObject()).screenRect().center();
        input->PointerDown(at);
        runner.AdvanceFrames(1);
        input->PointerUp(at);
        runner.AdvanceFrames(1);
        runner.AdvanceSeconds(settle);
    }
    void Click(const std::string& within, const std::string& name, float settle = 1.2f) {
        Click(ButtonOf(within, name), settle);
    }
    // A finger drawn sideways from the control's centre over a few frames.
    void Swipe(engine::Component& control, float dx) {
        engine::Vec2 at = engine::RequireRectTransform(control.gameObject()).screenRect().center();
        input->PointerDown(at);
        runner.AdvanceFrames(1);
        for (int step = 1; step <= 4; ++step) {
            input->PointerMove({at.x + dx * float(step) / 4, at.y});
            runner.AdvanceFrames(1);
        }
        input->PointerUp({at.x + dx, at.y});
        runner.AdvanceFrames(1);
        runner.AdvanceSeconds(1.2f);
    }
    void Key(engine::Key key) {
        input->KeyDown(key);
        runner.AdvanceFrames(1);
        input->KeyUp(key);
        runner.AdvanceFrames(1);
        runner.AdvanceSeconds(1.2f);
    }

    // The world card in view (the cards take turns; each is named after its world).
    engine::Button& WorldCard() {
        for (auto* card : e.FindObjectsOfType<WorldEntity>())
            if (card->canvasGroup && card->canvasGroup->alpha > 0.99f)
                return *card->GetComponent<engine::Button>();
        throw std::runtime_error("no world card in view");
    }

    // The screen fully in view (the pages fade with their distance from it).
    std::string InView() {
        std::string shown;
        for (const char* name : {"Home", "WorldSelectScreen", "LevelSelectScreen", "OptionsScreen",
                                 "PalettesScreen"}) {
            engine::SceneObject* screen = Find("Pages", name);
            auto* group = screen ? screen->GetComponent<engine::CanvasGroup>() : nullptr;
            if (group && group->alpha > 0.99f)
                shown += (shown.empty() ? "" : "+") + std::string(name);
        }
        return shown;
    }
};

TEST(MenuScene, NewPlayerIsOfferedPlayAndOptionsOnly) {
    MenuRun run;
    ASSERT_NE(run.Home(), nullptr);
    EXPECT_EQ(run.InView(), "Home");
    Language& english = run.LanguageNamed("en");
    EXPECT_EQ(run.Label("MainButtons", "Play"), english.playButton);
    EXPECT_FALSE(run.Find("MainButtons", "Worlds")->activeInHierarchy());
    EXPECT_FALSE(run.Find("MainButtons", "Colors")->activeInHierarchy());
    EXPECT_TRUE(run.Find("MainButtons", "Options")->activeInHierarchy());

    // Play opens the play scene behind the transition, once however often it is pressed.
    engine::Button& play = run.ButtonOf("MainButtons", "Play");
    run.Click(play, 0.1f);
    run.Click(play, 3);
    EXPECT_EQ(run.playLoads, 1);
}

TEST(MenuScene, ReturningPlayerIsOfferedContinueWorldsAndColors) {
    MenuRun run(ReturningPlayer);
    EXPECT_EQ(run.Label("MainButtons", "Play"), run.LanguageNamed("en").continueButton);
    EXPECT_TRUE(run.Find("MainButtons", "Worlds")->activeInHierarchy());
    EXPECT_TRUE(run.Find("MainButtons", "Colors")->activeInHierarchy());
}

TEST(MenuScene, ContinueFollowsTheStoredProgressNotTheWorldsBrowsed) {
    MenuRun run(ReturningPlayer);
    run.Click("MainButtons", "Worlds");
    run.Click("WorldSelectScreen", "NextWorld");
    run.Click(run.WorldCard());  // Castle's level select, only looked at
    run.Key(engine::Key::Escape);
    run.Key(engine::Key::Escape);
    run.Click("MainButtons", "Play", 3);
    EXPECT_EQ(run.playLoads, 1);
    EXPECT_EQ(run.kit().currentWorld->value, 0);
    EXPECT_FALSE(run.kit().bonusWorld->value);
    EXPECT_EQ(run.kit().currentLevel->value, 6);
}

TEST(MenuScene, ALinkWithoutAnAddressIsNotShown) {
    MenuRun shipped;
    for (const char* link : {"MoreGames", "Maker", "Artist"})
        EXPECT_FALSE(shipped.Find("Home", link)->activeInHierarchy()) << link;

    GameLinks links{"https://more.invalid/", "", "https://artist.invalid/"};
    MenuRun some(nullptr, false, &links);
    EXPECT_TRUE(some.Find("Home", "MoreGames")->activeInHierarchy());
    EXPECT_FALSE(some.Find("Home", "Maker")->activeInHierarchy());
    EXPECT_TRUE(some.Find("Home", "Artist")->activeInHierarchy());
}

TEST(MenuScene, ASwipeOnTheWorldCardTurnsTheWorldsInsteadOfOpeningOne) {
    MenuRun run(ReturningPlayer);
    run.Click("MainButtons", "Worlds");
    engine::Button* first = &run.WorldCard();
    run.Swipe(*first, -300);
    EXPECT_EQ(run.InView(), "WorldSelectScreen") << "the swipe opened nothing";
    EXPECT_NE(&run.WorldCard(), first) << "a swipe to the left shows the next world";
    run.Swipe(run.WorldCard(), 300);
    EXPECT_EQ(&run.WorldCard(), first) << "and one to the right the world before";
    run.Swipe(run.WorldCard(), 300);
    EXPECT_EQ(&run.WorldCard(), first) << "nothing before the first world";
    EXPECT_EQ(run.playLoads, 0);
}

TEST(MenuScene, AFinishedGameContinuesWithTheClosingMessageAndTheWorlds) {
    MenuRun run(ReturningPlayer);
    // Every level of every world won, in one step each (within every optimum).
    int last = 0;
    for (const auto& asset : run.kit().worlds->assetsList) {
        auto* world = dynamic_cast<LevelsList*>(asset.get());
        for (LevelsList* w : {world, world->bonusLevels.get()}) {
            if (!w) continue;
            std::string k = w->FallbackWorldTitle();
            for (int n = 1; n <= w->GetNumberOfLevels(); ++n)
                run.store->SetInt(k + std::to_string(n), 1);
            run.store->SetInt(k, w->GetNumberOfLevels() + 1);
            run.store->SetInt(k + "Current", w->GetNumberOfLevels() + 1);
        }
        ++last;
    }
    run.store->SetInt("RecentWorld", last - 1);
    run.store->SetInt("FarthestWorld", last - 1);
    run.Click("MainButtons", "Play", 2);
    EXPECT_EQ(run.playLoads, 0) << "no empty board behind the message";
    DialogueBox* box = FindLive<DialogueBox>(run.e);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->showing());
    const std::string& text = box->messageText->text;
    EXPECT_EQ(text.rfind(run.LanguageNamed("en").thanksForPlaying, 0), 0u) << text;
    EXPECT_NE(text.find("Perfect: "), std::string::npos) << text;
    run.Key(engine::Key::Enter);
    EXPECT_EQ(run.InView(), "WorldSelectScreen");
}

TEST(MenuScene, EveryPageOpensAndEveryWayBackLeadsHome) {
    MenuRun run(ReturningPlayer);
    struct Case {
        const char* button;
        const char* page;
    };
    for (Case c : {Case{"Worlds", "WorldSelectScreen"}, Case{"Options", "OptionsScreen"},
                   Case{"Colors", "PalettesScreen"}}) {
        SCOPED_TRACE(c.button);
        run.Click("MainButtons", c.button);
        EXPECT_EQ(run.InView(), c.page);
        run.Click(c.page, "Back");
        EXPECT_EQ(run.InView(), "Home");
        run.Click("MainButtons", c.button);
        run.Key(engine::Key::Escape);
        EXPECT_EQ(run.InView(), "Home");
    }

    // The level select lies below the world cards: back (button or Escape) goes to the cards
    // first, then home.
    run.Click("MainButtons", "Worlds");
    run.Click(run.WorldCard());
    EXPECT_EQ(run.InView(), "LevelSelectScreen");
    run.Click("LevelSelectScreen", "Back");
    EXPECT_EQ(run.InView(), "WorldSelectScreen");
    run.Click(run.WorldCard());
    run.Key(engine::Key::Escape);
    EXPECT_EQ(run.InView(), "WorldSelectScreen");
    run.Key(engine::Key::Escape);
    EXPECT_EQ(run.InView(), "Home");
    // Escape on the home screen stays there.
    run.Key(engine::Key::Escape);
    EXPECT_EQ(run.InView(), "Home");
}

TEST(MenuScene, ChoosingALanguageRelabelsMirrorsAndSavesIt) {
    MenuRun run(ReturningPlayer);
    run.Click("MainButtons", "Options");
    engine::RectTransform& back = engine::RequireRectTransform(*run.Find("OptionsScreen", "Back"));
    EXPECT_LT(back.anchoredPosition().x, 0);

    Language& arabic = run.LanguageNamed("ar");
    LanguageButton* button = nullptr;
    for (auto* candidate : run.e.FindObjectsOfType<LanguageButton>())
        if (candidate->language.get() == &arabic) button = candidate;
    ASSERT_NE(button, nullptr);
    run.Click(*button->button);

    EXPECT_EQ(run.kit().currentLanguage->held.get(), &arabic);
    EXPECT_EQ(run.store->GetInt("Lang"), 1);
    // The page's own labels, the home screen's and those from the menu's text files.
    EXPECT_EQ(run.Label("OptionsScreen", "Scheme0"), arabic.bigKeysInput);
    EXPECT_EQ(run.Label("MainButtons", "Play"), arabic.continueButton);
    EXPECT_EQ(run.Label("MainButtons", "Worlds"), arabic.worldsButton);
    auto* optionsTitle = run.Find("OptionsScreen", "Title")->GetComponent<engine::Text>();
    EXPECT_EQ(optionsTitle->text,
              run.content.menu.Text("menu_options")->GetCorrespondingText("ar"));
    EXPECT_NE(optionsTitle->text,
              run.content.menu.Text("menu_options")->GetCorrespondingText("en"));
    // Right to left: the back arrow moves to the other side and points the other way.
    EXPECT_GT(back.anchoredPosition().x, 0);
    EXPECT_EQ(run.Label("OptionsScreen", "Back"), "\u2192");
    // The schemes read from the right, each switch row starts with its name on the right, and
    // a switch is on at its left end.
    auto x = [&](const std::string& within, const std::string& name) {
        return engine::RequireRectTransform(*run.Find(within, name)).anchoredPosition().x;
    };
    EXPECT_GT(x("OptionsScreen", "Scheme0"), x("OptionsScreen", "Scheme2"));
    EXPECT_GT(x("menu_music", "Name"), x("menu_music", "Switch"));
    EXPECT_LT(x("menu_music", "Knob"), x("menu_music", "OffKnob"));
    // And it still leads home.
    run.Click("OptionsScreen", "Back");
    EXPECT_EQ(run.InView(), "Home");
}

TEST(MenuScene, OptionsStoreTheSchemeAndTheSwitches) {
    MenuRun run(ReturningPlayer);
    run.Click("MainButtons", "Options");
    ASSERT_EQ(run.kit().inputType->value, 2);
    EXPECT_FALSE(run.ButtonOf("OptionsScreen", "Scheme2").interactable);

    run.Click("OptionsScreen", "Scheme0");
    EXPECT_EQ(run.kit().inputType->value, 0);
    EXPECT_EQ(run.store->GetInt("Input"), 0);
    EXPECT_FALSE(run.ButtonOf("OptionsScreen", "Scheme0").interactable);
    EXPECT_TRUE(run.ButtonOf("OptionsScreen", "Scheme2").interactable);

    struct Case {
        const char* row;
        const char* key;
        engine::Ref<IntValue> value;
    };
    for (Case c : {Case{"menu_music", "Music", run.kit().musicOn},
                   Case{"menu_sound_effects", "SFX", run.kit().sfxOn}}) {
        SCOPED_TRACE(c.row);
        auto& toggle = run.Control<engine::Toggle>(c.row, "Switch");
        ASSERT_TRUE(toggle.isOn());
        run.Click(toggle);
        EXPECT_FALSE(toggle.isOn());
        EXPECT_EQ(c.value->value, 0);
        EXPECT_EQ(run.store->GetInt(c.key), 0);
        run.Click(toggle);
        EXPECT_EQ(c.value->value, 1);
        EXPECT_EQ(run.store->GetInt(c.key), 1);
    }
}

// With the keys alone: from any scheme button, Down reaches the music switch, then the effects
// switch, and Enter flips it.
// The scheme and the language in use look chosen (ringed), not greyed; a long scheme name
// takes two lines at a readable size.
TEST(MenuScene, TheOptionsInUseLookChosenAndLongNamesStayReadable) {
    MenuRun run(ReturningPlayer);
    run.Click("MainButtons", "Options");
    auto ringed = [&](engine::Button& b) {
        auto* look = b.GetComponent<ChosenRing>();
        return look && look->chosen();
    };
    engine::Button& fourKeys = run.ButtonOf("OptionsScreen", "Scheme2");
    EXPECT_TRUE(ringed(fourKeys));
    EXPECT_FALSE(ringed(run.ButtonOf("OptionsScreen", "Scheme0")));
    EXPECT_EQ(fourKeys.colors.disabledColor, engine::Color::White()) << "no grey tint";
    for (auto* language : run.e.FindObjectsOfType<LanguageButton>())
        EXPECT_EQ(ringed(*language->button), language->language->languageCode == "en");

    Language& french = run.LanguageNamed("fr");
    for (auto* candidate : run.e.FindObjectsOfType<LanguageButton>())
        if (candidate->language.get() == &french) run.Click(*candidate->button);
    run.runner.AdvanceFrames(2);
    engine::Text* label = fourKeys.gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_EQ(label->text, french.fourKeyInput);
    EXPECT_GE(label->fontSize, kReadableTextSize);
}

TEST(MenuScene, TheKeysReachEveryOptionInTurn) {
    MenuRun run(ReturningPlayer);
    run.Click("MainButtons", "Options");
    auto* keys = run.e.FindObjectOfType<KeyboardNavigator>();
    ASSERT_NE(keys, nullptr);
    auto& music = run.Control<engine::Toggle>("menu_music", "Switch");
    auto& effects = run.Control<engine::Toggle>("menu_sound_effects", "Switch");
    for (const char* scheme : {"Scheme0", "Scheme1"}) {
        SCOPED_TRACE(scheme);
        keys->Select(&run.ButtonOf("OptionsScreen", scheme));
        run.Key(engine::Key::DownArrow);
        EXPECT_EQ(keys->selected(), &music);
        run.Key(engine::Key::DownArrow);
        EXPECT_EQ(keys->selected(), &effects);
    }
    run.Key(engine::Key::Enter);
    EXPECT_FALSE(effects.isOn());
    EXPECT_EQ(run.store->GetInt("SFX"), 0);
}

TEST(MenuScene, DeletingProgressAsksFirstThenStartsTheMenuAfresh) {
    MenuRun run(ReturningPlayer);
    run.Click("MainButtons", "Options");
    run.Click("OptionsScreen", "Scheme1");

    // Cancelling the question keeps everything.
    run.Click("OptionsScreen", "DeleteProgress");
    run.Click("DialogueBox", "Cancel");
    EXPECT_TRUE(run.store->HasKey("RecentWorld"));
    EXPECT_EQ(run.InView(), "OptionsScreen");

    engine::Ref<HomeUI> before(run.Home());
    run.Click("OptionsScreen", "DeleteProgress");
    run.Click("DialogueBox", "Confirm", 3);
    EXPECT_FALSE(run.store->HasKey("RecentWorld"));
    EXPECT_FALSE(run.store->HasKey("Meadow"));
    EXPECT_EQ(run.kit().inputType->value, 2) << "options are read again";
    EXPECT_EQ(run.kit().currentLevel->value, 1);

    // The menu was built again from the cleared store: a new player's home screen.
    EXPECT_FALSE(before);
    ASSERT_NE(run.Home(), nullptr);
    EXPECT_EQ(run.InView(), "Home");
    EXPECT_EQ(run.Label("MainButtons", "Play"), run.LanguageNamed("en").playButton);
    EXPECT_FALSE(run.Find("MainButtons", "Worlds")->activeInHierarchy());
    EXPECT_EQ(run.playLoads, 0);
}

TEST(MenuScene, VisitsBetweenTheScenesPileNothingUp) {
    MenuRun run(ReturningPlayer, true);
    // What each visit leaves in the engine: its objects, and the objects kept across loads.
    auto visit = [&](int scene) {
        run.e.scenes().Load(scene);
        run.runner.AdvanceSeconds(3);
        return run.e.objectCount();
    };
    std::vector<size_t> menu, play;
    for (int round = 0; round < 3; ++round) {
        play.push_back(visit(1));
        menu.push_back(visit(0));
    }
    // The first visits make what serves the whole run; later visits add nothing to it.
    EXPECT_EQ(play[1], play[2]);
    EXPECT_EQ(menu[1], menu[2]);
    EXPECT_EQ(run.e.FindObjectsOfType<HomeUI>(true).size(), 1u);
}

}  // namespace
}  // namespace tandem
