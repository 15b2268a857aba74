/*
 * Puts a collider into the trigger pass on enable and takes it out on disable.
 */
#include "engine/physics/collider.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

void Collider::OnEnable() {
    engine().Get<Physics>().Add(*this);
}

void Collider::OnDisable() {
    // Find can come back null, and then there is nothing to leave.
    if (Physics* physics = engine().Find<Physics>()) physics->Remove(*this);
}

}  // namespace engine
