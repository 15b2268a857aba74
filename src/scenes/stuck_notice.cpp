/*
 * Adds a listener to the host whose response looks up the language and the notice afresh on each
 * raise. A language switched after wiring is therefore picked up, and the notice need not exist
 * yet when this runs.
 */
#include "scenes/stuck_notice.hpp"

#include <string>

#include "core/game_event_listener.hpp"
#include "core/realtime_s_object.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "localization/language.hpp"
#include "ui/ui_non_interative_message.hpp"

namespace tandem {

void WireStuckNotice(engine::SceneObject& host, const engine::Ref<GameEvent>& stuck,
                     engine::Ref<RealtimeSObject> language, engine::Ref<engine::Sprite> icon) {
    auto& listener = host.AddComponent<GameEventListener>();
    listener.Event = stuck;
    // Copied into the response, so the warning can name the host without reaching back to it.
    const std::string name = host.name;
    listener.Response.Add([language, icon, name] {
        Language* current = language ? language->As<Language>() : nullptr;
        UI_NonInterativeMessage* notice = UI_NonInterativeMessage::Instance();
        if (!current || !notice) {
            engine::Log::Warning(name +
                                 ": no move is left, but there is no notice or language to say so");
            return;
        }
        notice->SetupFont(*current);
        notice->ShowMessage(current->YouSeemStuckRestart, current->rightToLeft, icon);
    });
}

}  // namespace tandem
