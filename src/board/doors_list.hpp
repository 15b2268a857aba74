#pragma once

#include "core/runtime_list.hpp"
#include "engine/ref.hpp"

namespace tandem {

class Door;

// The doors present on the board, in the order they were placed; shared by every door and
// switch. A door already listed is not added twice; removing an unlisted one does nothing.
class DoorsList : public RuntimeList<engine::Ref<Door>> {};

}  // namespace tandem
