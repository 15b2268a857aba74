#pragma once

#include <string>

#include "board/cell_role.hpp"
#include "board/level_draft.hpp"
#include "engine/subsystem.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// What the level editor keeps for the whole run, so that a drawing survives a test-play (which
// loads another scene) and a trip to the menu: the drawing with its undo line, the cell type
// being painted and the name the drawing was last saved under.
class EditorSession : public engine::Subsystem {
  public:
    explicit EditorSession(engine::Engine& /*engine*/) {}

    LevelDraft draft;
    CellRole tool = CellRole::Wall;
    // The name under My levels the drawing was saved as ("" until it is saved).
    std::string savedName;
    // The revision of the drawing when it was saved (a change since asks for a new save).
    uint64_t savedRevision = 0;
};

}  // namespace tandem
