/*
 * Shared ground for tests of the level scene: a test passes a picture of a level to Build, which
 * registers and loads the scene around it, then steers it with Press and reads the results from
 * the engine and the content. A listener placed in the scene counts playerReady events, and
 * WaitReady runs frames until that count rises. Build or LoadContent has to come before Press,
 * since the key source is null until then.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "core/game_event_listener.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "scenes/level_scene.hpp"

namespace tandem {

inline const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";
inline const engine::Color W = engine::Color::White();
inline const engine::Color Red = engine::Color::FromBytes(255, 0, 0);
inline const engine::Color Blue = engine::Color::FromBytes(0, 0, 255);
inline const engine::Color RedGoal = engine::Color::FromBytes(255, 128, 128);
inline const engine::Color BlueGoal = engine::Color::FromBytes(128, 128, 255);

// The level scene, played through the keyboard as a player would, headless, with the shipped
// content.
struct LevelSceneFixture : ::testing::Test {
    engine::LogCapture log;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    // Owned by the engine; null until LoadContent, which also takes it as the sign that its work
    // is done.
    engine::HeadlessInput* keys = nullptr;
    BoardContent content;
    int ready = 0;

    // The headless backend and the shipped content, once.
    void LoadContent() {
        if (keys) return;
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        keys = &e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        content = *LoadBoardContent(e, kContent).content;
    }
    // Builds the scene playing `level`.
    void Build(const LevelImage& level) {
        LoadContent();
        LevelSceneOptions options;
        options.level = level;
        // The options are captured by value because the registered builder outlives this call; the
        // listener is created inside it, so each run of the builder adds its own.
        e.scenes().Register(1, [this, options](engine::Engine& en) {
            BuildLevelScene(en, *content.kit, *content.languages, options);
            auto& listener = en.CreateObject("ready counter").AddComponent<GameEventListener>();
            listener.event = content.kit->playerReady;
            listener.response.Add([this] { ++ready; });
        });
        e.scenes().LoadImmediately(1);
    }
    void Press(engine::Key key) {
        keys->KeyDown(key);
        runner.AdvanceFrames(1);
        keys->KeyUp(key);
        runner.AdvanceFrames(1);
    }
    // Runs until the pawns are ready for input again (at most twenty seconds).
    bool WaitReady() {
        // Counts from the moment of the call: an event raised earlier does not end the wait.
        int before = ready;
        return runner.AdvanceUntil([&] { return ready > before; }, 60 * 20);
    }
};

}  // namespace tandem
