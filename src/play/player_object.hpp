#pragma once

#include <string>

#include "board/cell_index.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class BoxCollider;
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace tandem {

class GameEvent;
class GridGenerator;
class GridManager;
class ObjectHolder;

// Controls the two pawns and the bond drawn between them: turns both along the bond when a
// level begins, answers the move requests by asking the grid model for the pawn's next cell,
// animates the pawn there and announces every phase through events.
//
// Events of one request:
//   accepted: playerBusy, ClearPredictions, playerStartedMoving, then after moveDuration
//             playerStep;
//   refused:  playerBusy, playerCantMove, then after noMoveShakeDuration playerReady.
//
// What the cells see (their triggers hear the pawns' colliders): the pawns' colliders come on
// when the turn-in ends; during a move the mover's collider is off, so its old cell hears it
// leave as the move starts and no cell it passes near hears anything; at the end its collider
// is on again and its new cell hears it arrive before playerStep is raised. A shaking pawn's
// collider stays where the pawn rests.
//
// One move at a time, with one pending: a request that arrives while a move runs waits and runs
// as soon as that move ends (a later one takes its place); a request during the shake of a
// refused move is dropped, and a refused move drops what was pending. ClearPendingMove (a win, a
// restart, an undo, a new level) drops it too.
class PlayerObject : public engine::Component {
  public:
    // The bond: a line with two points.
    engine::Ref<engine::LineRenderer> line;
    // Holder of the object that carries the GridManager.
    engine::Ref<ObjectHolder> gridManager;
    // Holders of the pawns' objects.
    engine::Ref<ObjectHolder> redRealTime;
    engine::Ref<ObjectHolder> blueRealTime;
    // Height added to both ends of the bond above the pawns.
    float yOffset = 0.5f;
    float moveDuration = 0.7f;
    engine::Ease moveEasing = engine::Ease::InBack;
    // The shake of a refused move.
    float noMoveShakeDuration = 0.4f;
    int noMoveShakeVibrate = 1;
    float noMoveStrength = 0.7f;
    float noMoveRandomness = 50;
    engine::Ref<GameEvent> playerStep;
    engine::Ref<GameEvent> playerStartedMoving;
    engine::Ref<GameEvent> playerReady;
    engine::Ref<GameEvent> playerBusy;
    engine::Ref<GameEvent> playerCantMove;
    engine::Ref<GameEvent> clearPredictions;
    // The turn-in of a level start.
    engine::Ease initRotationEase = engine::Ease::Linear;
    float initRotationTime = 0.4f;

    // Counts one pawn ready; the second call starts the pair.
    void CubeReady();
    // Fetches the pawns, turns both to lie along the bond, raises playerReady at the end.
    void InitPlayerObject();
    // Turns the red pawn around the blue one.
    void MoveRed(bool forward);
    // Turns the blue pawn around the red one.
    void MoveBlue(bool forward);
    // Redraws the bond and points both pawns' x axis from blue to red.
    void UpdateModelLook();
    // Redraws the bond (only while it has its two points and both pawns exist).
    void UpdateLineLook();
    // The shake of a refused move; raises playerReady at its end.
    void ShakeObject(engine::SceneObject& object, float duration, float strength, int vibrato,
                     float randomness);
    // The move tween.
    void AnimateObject(engine::SceneObject& object, engine::Vec3 position, float duration);
    // End of a move: colliders on, then playerStep.
    void OnMoveAnimationComplete();
    void EnableColliders();
    void DisableColliders();
    // The bond gets no points.
    void HideLine();
    // Prepares for the next level: no pawn counted, the bond hidden, the turn-in and any move
    // or shake still running stopped, no move pending.
    void ResetPlayer();
    void ClearPendingMove() { pending_ = Pending::None; }

    // Seconds a pawn takes to glide to its cell when the board is put back into a position.
    float placeDuration = 0.3f;
    // Puts the pawns on `red` and `blue` (an undo, a redo): each pawn whose cell changes glides
    // there unheard (its collider off and its tag taken away, so no cell takes the glide for a
    // step), and no move is pending any more. FinishPlacing, once the glides and the board's
    // cells are done, lets the cells hear the pawns again without telling them anything: a pawn
    // standing on a cell is then simply there, as if it had always been.
    void PlacePawns(CellIndex red, CellIndex blue);
    bool placing() const { return placeTweens_[0].IsPlaying() || placeTweens_[1].IsPlaying(); }
    void FinishPlacing();

    bool moving() const { return moveTween_.IsPlaying(); }
    bool hasPendingMove() const { return pending_ != Pending::None; }

    int cubesReadyCount() const { return cubesReady_; }
    engine::SceneObject* redPawn() const { return red_.get(); }
    engine::SceneObject* bluePawn() const { return blue_.get(); }

  protected:
    void Update() override;

  private:
    GridManager* Manager();
    GridGenerator* Board();
    // Shared body of MoveRed and MoveBlue.
    void Move(bool forward, int colorID, int anchorID, engine::Ref<engine::SceneObject>& pawn,
              const engine::Ref<ObjectHolder>& holder);
    static void SetCollider(engine::SceneObject* pawn, bool on);
    // A move request: run now, wait for the running move, or dropped during a shake.
    enum class Pending { None, RedForward, RedBackward, BlueForward, BlueBackward };
    bool Queued(Pending request);
    void RunPending();

    Pending pending_ = Pending::None;

    engine::Ref<engine::SceneObject> red_;
    engine::Ref<engine::SceneObject> blue_;
    int cubesReady_ = 0;
    engine::Ref<GridManager> cachedGridManager_;
    engine::SequenceHandle startRotationSequence_;
    engine::TweenHandle moveTween_;
    engine::TweenHandle shakeTween_;
    // PlacePawns: the glides (red, blue), and the tags the gliding pawns had.
    engine::TweenHandle placeTweens_[2];
    std::string placedTags_[2];
    bool untagged_[2] = {false, false};
};

}  // namespace tandem
