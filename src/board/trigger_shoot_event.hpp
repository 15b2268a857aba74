#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace tandem {

class GameEvent;

// Turns a pawn's contact with a cell's trigger into events and responses. Only objects whose
// tag is listed count; with an empty list the relay never fires.
class TriggerShootEvent : public engine::Component {
  public:
    // Tags of the objects that count, tested in this order.
    std::vector<std::string> tagToCheck;
    // Raised when a counted object enters / leaves (optional).
    engine::Ref<GameEvent> onEnterEvent;
    engine::Ref<GameEvent> onExitEvent;
    // Run when a counted object enters / leaves, after the event.
    engine::Response<> enterFunctions;
    engine::Response<> exitFunctions;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    // True when the object's tag matches an entry; a tag listed twice still counts once.
    bool Counts(const engine::SceneObject& object) const;
    static void Fire(GameEvent* event, const engine::Response<>& functions);
};

}  // namespace tandem
