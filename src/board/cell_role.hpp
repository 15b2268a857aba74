#pragma once

namespace tandem {

// What a cell type does in play, beyond its grid id.
enum class CellRole {
    Hole,
    Ground,
    RedPawn,
    BluePawn,
    RedGoal,
    BlueGoal,
    Door,
    Switch,
    Fragile,
    Wall
};

}  // namespace tandem
