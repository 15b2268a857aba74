/*
 * Gives UI tests a small scene without a real display, in which languages can be made and switched
 * and callbacks recorded. Event listeners and plain recorders append to the same `calls`, so one
 * comparison checks their order across both kinds.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "core/asset_holder.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "localization/language.hpp"
#include "localization/localization_manager.hpp"

namespace tandem::testing {

// A headless scene with a canvas, a localisation manager with a current language, and a
// recorder of what happened, in order.
struct UiScene {
    // Comes first because the runner and the language holder are initialized from it.
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 64};
    std::vector<std::string> calls;
    AssetHolder& currentLanguage = engine.assets().Create<AssetHolder>("CurrentLanguage");
    engine::Transform* canvas = nullptr;

    UiScene() {
        engine::SceneObject& root = engine.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        canvas = &root.transform();
        engine::Engine::ConstructionScope scope(engine);
        engine.Get<LocalizationManager>().currentLanguage = currentLanguage;
    }

    // `abr` names everything: "he" gives the code "he", the font asset "heFont" and the path
    // "/fonts/he.ttf". Without a font, fontAsset is left as created.
    Language& MakeLanguage(const std::string& abr, bool rtl, bool withFont = true) {
        Language& language = engine.assets().Create<Language>(abr);
        language.languageCode = abr;
        language.rightToLeft = rtl;
        if (withFont) {
            engine::Font& font = engine.assets().Create<engine::Font>(abr + "Font");
            font.path = "/fonts/" + abr + ".ttf";
            language.fontAsset = font;
        }
        return language;
    }
    // Swaps the content of the holder that the localization manager was given, so the manager's
    // own reference stays as it is. Nothing is refreshed here.
    void Use(Language& language) { currentLanguage.held = language; }

    // An event whose raises are written to `calls` as `name`.
    GameEvent& RecordedEvent(const std::string& name) {
        GameEvent& event = engine.assets().Create<GameEvent>(name);
        engine::Engine::ConstructionScope scope(engine);
        auto& listener = engine.CreateObject(name + "Listener").AddComponent<GameEventListener>();
        listener.event = event;
        listener.response.Add([this, name] { calls.push_back(name); });
        return event;
    }
    // The returned function keeps a pointer to this scene, so it must not be called once the scene
    // is gone.
    std::function<void()> Recorder(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
};

}  // namespace tandem::testing
