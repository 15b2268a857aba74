#pragma once

namespace tandem {

class SaveLoadManager;

// Where Continue takes the player: the first level not yet won, looking from where they last
// played (the stored recent world, bonus flag and current level) onwards in the order of play
// (a world, then its bonus world once it is open, then the next world). A level the player
// replayed, or a world they only browsed, does not move it back.
struct ContinuePoint {
    // Every level of every world is won, the open bonus worlds' among them.
    bool finished = false;
    int world = 0;
    bool bonus = false;
    int level = 1;
};

// Reads the stored progress into the manager's kit (LoadWorldLevelsData) and finds the point
// among the kit's worlds.
ContinuePoint FindContinuePoint(SaveLoadManager& saves);

}  // namespace tandem
