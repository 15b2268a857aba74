#pragma once

#include <string>

#include "core/game_event.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace tandem {

// Runs its authored response whenever its event is raised. It is registered with the event
// exactly while it is enabled.
class GameEventListener : public engine::Component {
  public:
    engine::Ref<GameEvent> event;
    engine::Response<> response;

    void OnEventRaised();
    // Writes "<event name> to: <s>, <object name>" to the debug log; for wiring checks.
    void DebugTest(const std::string& s);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandem
