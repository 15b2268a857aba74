#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/cell_catalogue.hpp"
#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace engine {
class AudioMixerGroup;
class Engine;
class Material;
class Sprite;
class Template;
}  // namespace engine

namespace tandem {

class AnimationSet;
class DataAssetsList;
class GameEvent;
class GridCells;
class LocalizedTextObject;
class ObjectHolder;
class AssetHolder;
class IntValue;
class Sound;
class DoorsList;
class GroundLooks;

// Every shared asset a board and its pawns meet through: events, holders, materials, animation
// sets, cell types and their templates. Created once per run in the asset registry (templates
// refer to it, so it never moves); the scenes wire their components to these.
struct BoardKit : engine::Asset {
    // Move requests of the input schemes.
    engine::Ref<GameEvent> redForward, redBackward, blueForward, blueBackward;
    // Pawn phases.
    engine::Ref<GameEvent> playerBusy, playerReady, playerStep, playerStartedMoving, playerCantMove,
        clearPredictions;
    // Board and level flow.
    engine::Ref<GameEvent> levelReady, winEvent;
    // Raised by the level flow whenever input must wait (a restart, the win); the level flow's
    // PlayerBusy. Not the pawns' playerBusy, which only covers one move request.
    engine::Ref<GameEvent> flowBusy;
    // Raised by the board when no move is left and some goal is still free (the stuck notice).
    engine::Ref<GameEvent> playerStuck;
    // Raised by the level flow on a win over the optimum, and on one within it (their sounds).
    engine::Ref<GameEvent> sfxWinEvent, sfxWinEventPerfect;
    // Raised by the pawns' cells: a pawn has finished appearing; a pawn has left the board.
    engine::Ref<GameEvent> pawnAppeared, pawnLeft;
    // Raised by the goal cells' relays: the pawn of the goal's colour came onto / left it.
    engine::Ref<GameEvent> redOnGoal, redOffGoal, blueOnGoal, blueOffGoal;

    // Holders: the board's object, each pawn, the current language, the level's animation set.
    engine::Ref<ObjectHolder> gridObject, redPawn, bluePawn;
    engine::Ref<AssetHolder> currentLanguage, animationSet;
    engine::Ref<IntValue> numberOfSteps;
    engine::Ref<DoorsList> doors;

    // The sets a level may be built with (a drop, a pop, a spin).
    engine::Ref<DataAssetsList> animationSets;
    // The quick set a restart rebuilds the same board with.
    engine::Ref<AnimationSet> restartAnimationSet;
    engine::Ref<GridCells> cells;
    // The icon shown with the notice that no move is left.
    engine::Ref<engine::Sprite> restartIcon;
    // "Solved in {steps} steps", in every language.
    engine::Ref<LocalizedTextObject> levelSolvedText;
    // The play scene's own texts by file name under texts/ (the level-complete notice, the first
    // steps' lessons), in every language.
    std::map<std::string, engine::Ref<LocalizedTextObject>, std::less<>> texts;
    LocalizedTextObject* Text(std::string_view name) const;
    // What a goal plays while its pawn rests on it, and the bus its sound goes through (the
    // effects option silences it); none: a goal is silent.
    engine::Ref<Sound> goalSound;
    engine::Ref<engine::AudioMixerGroup> effectsMixer;
    // Materials by look name ("ground", "red_goal", "guide_red", "bond", ...).
    std::map<std::string, engine::Ref<engine::Material>> materials;
    // The look of plain ground in each world (the scene says which world is played).
    engine::Ref<GroundLooks> groundLooks;
};

// Builds the kit from the cell catalogue: one cell type and one template per non-built-in entry,
// and the ground template for white cells.
BoardKit& CreateBoardKit(engine::Engine& engine, const CellCatalogue& catalogue);

}  // namespace tandem
