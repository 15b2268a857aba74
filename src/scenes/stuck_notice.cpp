/*
 * Adds a listener component to the host whose response looks up the live notice and the current
 * language when the event is raised. Only the event, the icon and the holder are fixed at wiring
 * time, so a language put in the holder later is used for the next notice.
 */
#include "scenes/stuck_notice.hpp"

#include <string>

#include "core/asset_holder.hpp"
#include "core/game_event_listener.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "localization/language.hpp"
#include "ui/non_interactive_message.hpp"

namespace tandem {

void WireStuckNotice(engine::SceneObject& host, const engine::Ref<GameEvent>& stuck,
                     engine::Ref<AssetHolder> language, engine::Ref<engine::Sprite> icon) {
    auto& listener = host.AddComponent<GameEventListener>();
    listener.event = stuck;
    // The response runs after this function has returned, so it captures copies and the engine
    // pointer, not the `host` reference.
    const std::string name = host.name;
    engine::Engine* e = &host.engine();
    listener.response.Add([language, icon, name, e] {
        Language* current = language ? language->As<Language>() : nullptr;
        NonInteractiveMessage* notice = FindLive<NonInteractiveMessage>(*e);
        if (!current || !notice) {
            engine::Log::Warning(name +
                                 ": no move is left, but there is no notice or language to say so");
            return;
        }
        notice->SetupFont(*current);
        notice->ShowMessage(current->youSeemStuckRestart, current->rightToLeft, icon);
    });
}

}  // namespace tandem
