#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/desktop/sqlite_store.hpp"
#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "board/cell_wiring.hpp"
#include "board/grid_generator.hpp"
#include "content/board_kit.hpp"
#include "content/level_image_board.hpp"
#include "core/bool_value.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "play/controls_setter.hpp"
#include "play/game_brain.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/game_start.hpp"
#include "support/temp_dir.hpp"

namespace tandem {

// The game headless on the shipped content, its store a real file in a temporary folder, with
// scene 0 standing for the menu (it counts its builds). Moves go through the move requests, the
// way the input schemes send them.
struct PlayRun {
    engine::LogCapture log;
    testing_support::TempDir dir;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    engine::KeyValueStore* store = nullptr;
    engine::HeadlessInput* input = nullptr;
    GameContent content;
    int menuBuilds = 0;
    std::vector<std::string> raised;

    BoardKit& kit() { return *content.board.kit; }
    ProgressKit& progress() { return *content.progress; }

    // Loads the content into a run whose store holds what `seed` wrote.
    void Load(const std::function<void(engine::KeyValueStore&)>& seed = {}) {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        input = &e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        store = &e.Install<engine::KeyValueStore>(
            std::make_unique<engine::SqliteStore>(dir.File("save.db")));
        if (seed) seed(*store);
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        GameContentLoad load = LoadGameContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
        ASSERT_TRUE(load.content) << load.error;
        content = std::move(*load.content);
        for (auto [event, name] : {std::pair{kit().winEvent, "win"},
                                   {kit().sfxWinEvent, "sfx win"},
                                   {kit().sfxWinEventPerfect, "sfx perfect"},
                                   {kit().levelReady, "level ready"}})
            Record(event, name);
    }
    void Start(float transition = 0.5f) {
        PlaySceneOptions play;
        play.levelTransitionTime = transition;
        StartGame(e, content, play, false, 1);
        e.scenes().Register(0, [this](engine::Engine&) { ++menuBuilds; });
    }
    void Record(const engine::Ref<GameEvent>& event, std::string name) {
        engine::Engine::ConstructionScope scope(e);
        auto& o = e.CreateObject("recorder " + name);
        o.DontDestroyOnLoad();
        auto& listener = o.AddComponent<GameEventListener>();
        listener.event = event;
        listener.response.Add([this, name] { raised.push_back(name); });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), name));
    }

    GameBrain* Brain() { return e.FindObjectOfType<GameBrain>(); }
    ControlsSetter* Controls() { return e.FindObjectOfType<ControlsSetter>(); }
    bool InputOn() {
        ControlsSetter* c = Controls();
        return c && c->inputOn();
    }
    bool WaitForInput(int frames = 60 * 20) {
        return runner.AdvanceUntil([&] { return InputOn(); }, frames);
    }
    int World() { return progress().currentWorld->value; }
    int LevelNumber() { return progress().currentLevel->value; }
    bool Bonus() { return progress().bonusWorld->value; }

    // The rules' view of the level being played, as it starts.
    BoardState Board() {
        EXPECT_TRUE(WaitForInput());
        LevelsList* world = Brain()->levels();
        const LevelImage* image = world->GetLevel(LevelNumber() - 1);
        BoardLoad board = BoardOfLevelImage(*image, content.board.catalogue, "level");
        EXPECT_TRUE(board.board) << board.error;
        return BoardStateOf(*board.board);
    }
    // A shortest solution of the level being played.
    std::vector<MoveToken> Solution() {
        SolveResult solved = Solve(Board());
        EXPECT_TRUE(solved.solved());
        return solved.moves;
    }
    // Sends one move request once input is on, and waits until the pawns are done with it.
    void Move(MoveToken m) {
        ASSERT_TRUE(WaitForInput()) << "input never came on";
        const engine::Ref<GameEvent> requests[] = {kit().redForward, kit().redBackward,
                                                   kit().blueForward, kit().blueBackward};
        requests[static_cast<int>(m)]->Raise();
        runner.AdvanceFrames(1);
    }
    // Plays the moves, and lets the last one finish (input back on, or the level won).
    void Play(const std::vector<MoveToken>& moves) {
        for (MoveToken m : moves) Move(m);
        runner.AdvanceUntil([&] { return InputOn() || Brain()->won(); }, 60 * 5);
    }
    // The active pawns with each tag, and the boards.
    int Pawns(std::string_view tag) {
        int n = 0;
        std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
            if (!t.gameObject().activeInHierarchy()) return;
            if (t.gameObject().tag == tag) ++n;
            for (engine::Transform* child : t.children()) walk(*child);
        };
        for (engine::Transform* root : e.roots()) walk(*root);
        return n;
    }
    int Boards() { return static_cast<int>(e.FindObjectsOfType<GridGenerator>().size()); }
    std::optional<int32_t> Stored(const std::string& key) { return store->GetInt(key); }
};

}  // namespace tandem
