#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace tandem {

struct ProgressKit;
class GameEvent;
class AssetHolder;
class IntValue;
class LanguageList;

struct ProgressContentLoad {
    ProgressKit* kit = nullptr;  // null when loading failed
    std::string error;           // "FILE: field: problem" when kit is null
    std::string timeServiceUrl;  // game.json's date service address ("" for none)
};

// Reads DIR/game.json and what it names: the colour labels, the palettes, the worlds (with their
// bonus worlds, level images, pictures and skies) and the reward-message text, into a new
// ProgressKit (see CreateProgressKit for the shared assets it makes or takes). Every problem is
// found here, with the file and the field: a world file that does not parse, an image that is
// missing, a level without an optimum, an unknown palette or label, two worlds with one key name.
ProgressContentLoad LoadProgressContent(engine::Engine& engine, const std::string& contentDir,
                                        LanguageList& languages,
                                        AssetHolder* currentLanguage = nullptr,
                                        GameEvent* localizeLanguage = nullptr,
                                        IntValue* stepCount = nullptr);

}  // namespace tandem
