#include "play/player_object.hpp"

#include "board/cell_index.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "core/game_event.hpp"
#include "core/object_holder.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

namespace {

engine::SceneObject* Held(const engine::Ref<ObjectHolder>& holder) {
    return holder ? holder->held.get() : nullptr;
}

}  // namespace

void PlayerObject::Update() {
    UpdateLineLook();
}

// ---- Pair start -----------------------------------------------------------------------------

void PlayerObject::CubeReady() {
    ++cubesReady_;
    if (cubesReady_ > 1) InitPlayerObject();
}

void PlayerObject::InitPlayerObject() {
    red_ = Held(redRealTime);
    blue_ = Held(blueRealTime);
    if (engine::LineRenderer* bond = line.get()) bond->SetPositionCount(2);
    cubesReady_ = 0;
    Manager();
    if (!red_ || !blue_) {
        engine::Log::Warning(gameObject().name + ": both pawns are needed to start the pair");
        return;
    }
    engine::Transform& r = red_->transform();
    engine::Transform& b = blue_->transform();
    const engine::Vec3 redFrom = r.eulerAngles();
    const engine::Vec3 blueFrom = b.eulerAngles();
    UpdateModelLook();
    const engine::Vec3 redTo = r.eulerAngles();
    const engine::Vec3 blueTo = b.eulerAngles();
    r.SetEulerAngles(redFrom);
    b.SetEulerAngles(blueFrom);

    if (startRotationSequence_.IsPlaying()) startRotationSequence_.Kill();
    startRotationSequence_.reset();

    engine::Ref<PlayerObject> self(this);
    auto sequence = engine().Get<engine::TweenManager>().CreateSequence();
    sequence.Append(engine::TweenRotation(r, redTo, initRotationTime).SetEase(initRotationEase));
    sequence.Join(engine::TweenRotation(b, blueTo, initRotationTime).SetEase(initRotationEase));
    sequence.SetTarget(*this).OnComplete([self] {
        if (!self) return;
        // Cells hear the pawns only from now on: nothing still animating onto the board
        // brushes them.
        self->EnableColliders();
        RaiseIfSet(self->playerReady);
    });
    startRotationSequence_ = sequence;
}

// ---- Moves ----------------------------------------------------------------------------------

bool PlayerObject::Queued(Pending request) {
    if (shakeTween_.IsPlaying()) return true;  // dropped: the refusal is still being shown
    if (!moveTween_.IsPlaying()) return false;
    pending_ = request;
    return true;
}

void PlayerObject::RunPending() {
    Pending next = pending_;
    pending_ = Pending::None;
    switch (next) {
        case Pending::None:
            break;
        case Pending::RedForward:
            MoveRed(true);
            break;
        case Pending::RedBackward:
            MoveRed(false);
            break;
        case Pending::BlueForward:
            MoveBlue(true);
            break;
        case Pending::BlueBackward:
            MoveBlue(false);
            break;
    }
}

void PlayerObject::MoveRed(bool forward) {
    if (Queued(forward ? Pending::RedForward : Pending::RedBackward)) return;
    Move(forward, GridManager::kRed, GridManager::kBlue, red_, redRealTime);
}

void PlayerObject::MoveBlue(bool forward) {
    if (Queued(forward ? Pending::BlueForward : Pending::BlueBackward)) return;
    // Blue turns around red with the direction flag inverted.
    Move(!forward, GridManager::kBlue, GridManager::kRed, blue_, blueRealTime);
}

void PlayerObject::Move(bool forward, int colorID, int anchorID,
                        engine::Ref<engine::SceneObject>& pawn,
                        const engine::Ref<ObjectHolder>& holder) {
    GridManager* manager = Manager();
    if (!manager) {
        engine::Log::Warning(gameObject().name + ": no grid manager to move the pawns on");
        return;
    }
    const StepCheck move = manager->TryMove(forward, colorID, anchorID);
    if (!pawn) pawn = Held(holder);
    engine::SceneObject* mover = pawn.get();
    if (!mover) {
        engine::Log::Warning(gameObject().name + ": no pawn to move");
        return;
    }
    RaiseIfSet(playerBusy);
    if (!move.allowed()) {
        pending_ = Pending::None;
        RaiseIfSet(playerCantMove);
        ShakeObject(*mover, noMoveShakeDuration, noMoveStrength, noMoveShakeVibrate,
                    noMoveRandomness);
        return;
    }
    RaiseIfSet(clearPredictions);
    GridGenerator* board = Board();
    if (!board) {
        engine::Log::Warning(gameObject().name + ": no board to place the pawn on");
        return;
    }
    const engine::Vec3 position = board->GetPawnPosition(move.to.x, move.to.y, 1);
    RaiseIfSet(playerStartedMoving);
    AnimateObject(*mover, position, moveDuration);
}

void PlayerObject::ShakeObject(engine::SceneObject& object, float duration, float strength,
                               int vibrato, float randomness) {
    // The old shake has to end first: while it runs, the collider's center is shifted, and reading
    // it below would take that shifted value for the one at rest.
    shakeTween_.Kill();
    // The shake swings the pawn well into its neighbours' cells; its collider stays pinned
    // where the pawn rests, so no cell hears the shake.
    engine::Ref<engine::BoxCollider> box(object.GetComponent<engine::BoxCollider>());
    const engine::Vec3 restCenter = box ? box->center : engine::Vec3{};
    // The place at rest is kept in world space, because the local center has to change whenever
    // the pawn moves.
    const engine::Vec3 restWorld = object.transform().TransformPoint(restCenter);
    engine::Ref<engine::SceneObject> shaken(object);
    engine::Ref<PlayerObject> self(this);
    shakeTween_ = engine::ShakePosition(object.transform(), duration, strength, vibrato, randomness,
                                        false, true)
                      .OnUpdate([self, shaken, box, restWorld] {
                          // Cancels the swing: for an unrotated, unscaled pawn resting at x = 2
                          // with center 0, a swing to 2.3 gives a center of -0.3, which is still 2
                          // in the world.
                          if (box && shaken)
                              box->center = shaken->transform().InverseTransformPoint(restWorld);
                          if (self) self->UpdateLineLook();
                      })
                      .OnComplete([self] {
                          if (self) RaiseIfSet(self->playerReady);
                      })
                      .OnKill([box, restCenter] {
                          // Gives the collider its own center back, also when the shake is cut
                          // short.
                          if (box) box->center = restCenter;
                      });
}

void PlayerObject::AnimateObject(engine::SceneObject& object, engine::Vec3 position,
                                 float duration) {
    // The mover is unseen while it travels: its old cell hears it leave now, and no cell it
    // passes near (InBack first swings it backwards) hears anything.
    SetCollider(&object, false);
    // Two moves at once would pull the pawn to different places and each announce a step.
    moveTween_.Kill();
    engine::Ref<PlayerObject> self(this);
    moveTween_ = engine::TweenPosition(object.transform(), position, duration)
                     .SetEase(moveEasing)
                     .OnUpdate([self] {
                         // The direction between the pawns changes along the way, so both are
                         // turned again on each update.
                         if (self) self->UpdateModelLook();
                     })
                     .OnComplete([self] {
                         if (self) self->OnMoveAnimationComplete();
                     });
}

void PlayerObject::OnMoveAnimationComplete() {
    // The move is over, even while its tween is still finishing this call.
    moveTween_.reset();
    EnableColliders();
    // The new cell hears the pawn arrive before the step is announced, so the step's listeners
    // (the win check among them) see the goal reports of this move.
    if (auto* physics = engine().Find<engine::Physics>()) physics->Step();
    RaiseIfSet(playerStep);
    // The step's listeners may have won the level (which drops the pending move).
    RunPending();
}

// ---- Put into a position --------------------------------------------------------------------

void PlayerObject::PlacePawns(CellIndex red, CellIndex blue) {
    pending_ = Pending::None;
    GridGenerator* board = Board();
    if (!board) return;
    const CellIndex cells[2] = {red, blue};
    engine::SceneObject* pawns[2] = {red_.get(), blue_.get()};
    engine::Ref<PlayerObject> self(this);
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* pawn = pawns[i];
        if (!pawn || cells[i].IsNone()) continue;
        const engine::Vec3 to = board->GetPawnPosition(cells[i].x, cells[i].y, 1);
        if (engine::Distance(pawn->transform().position(), to) < 1e-3f) continue;
        // Untagged first: switching the collider off is heard by the cell the pawn leaves.
        if (!untagged_[i]) {
            placedTags_[i] = pawn->tag;
            pawn->tag.clear();
            untagged_[i] = true;
        }
        SetCollider(pawn, false);
        placeTweens_[i].Kill();
        placeTweens_[i] = engine::TweenPosition(pawn->transform(), to, placeDuration)
                              .SetEase(engine::Ease::OutQuad)
                              .OnUpdate([self] {
                                  if (self) self->UpdateModelLook();
                              });
    }
}

void PlayerObject::FinishPlacing() {
    for (engine::TweenHandle& glide : placeTweens_) glide.Kill(true);
    UpdateModelLook();
    EnableColliders();
    // The cells the pawns stand on now take them in while they are still untagged: they hear
    // nothing of it, and the next move leaves them as any move does.
    if (auto* physics = engine().Find<engine::Physics>()) physics->Step();
    engine::SceneObject* pawns[2] = {red_.get(), blue_.get()};
    for (int i = 0; i < 2; ++i) {
        if (!untagged_[i]) continue;
        if (pawns[i]) pawns[i]->tag = placedTags_[i];
        untagged_[i] = false;
    }
}

// ---- Look -----------------------------------------------------------------------------------

void PlayerObject::UpdateModelLook() {
    UpdateLineLook();
    if (!red_ || !blue_) return;
    engine::Vec3 r = red_->transform().position();
    engine::Vec3 b = blue_->transform().position();
    r.y = 1;
    b.y = 1;
    const engine::Vec3 direction = (r - b).Normalized();
    if (direction == engine::Vec3{}) return;  // on top of each other: no direction to face
    const engine::Quat look = engine::Quat::FromToRotation(engine::Vec3::Right(), direction);
    red_->transform().SetRotation(look);
    blue_->transform().SetRotation(look);
}

void PlayerObject::UpdateLineLook() {
    engine::LineRenderer* bond = line.get();
    if (!bond || bond->positionCount() != 2 || !red_ || !blue_) return;
    const engine::Vec3 up{0, yOffset, 0};
    bond->SetPosition(0, red_->transform().position() + up);
    bond->SetPosition(1, blue_->transform().position() + up);
}

void PlayerObject::HideLine() {
    if (engine::LineRenderer* bond = line.get()) bond->SetPositionCount(0);
}

// ---- Colliders and reset --------------------------------------------------------------------

void PlayerObject::EnableColliders() {
    SetCollider(red_ ? red_.get() : Held(redRealTime), true);
    SetCollider(blue_ ? blue_.get() : Held(blueRealTime), true);
}

void PlayerObject::DisableColliders() {
    SetCollider(red_ ? red_.get() : Held(redRealTime), false);
    SetCollider(blue_ ? blue_.get() : Held(blueRealTime), false);
}

void PlayerObject::SetCollider(engine::SceneObject* pawn, bool on) {
    if (!pawn) return;
    if (auto* collider = pawn->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

void PlayerObject::ResetPlayer() {
    cubesReady_ = 0;
    HideLine();
    if (startRotationSequence_.IsPlaying()) startRotationSequence_.Kill();
    startRotationSequence_.reset();
    // A move or shake left running would go on moving a pooled pawn, perhaps already placed on
    // the next board, and announce a step there.
    moveTween_.Kill();
    shakeTween_.Kill();
    pending_ = Pending::None;
    // A pawn taken off mid-glide gets its tag back before its next board.
    for (engine::TweenHandle& glide : placeTweens_) glide.Kill();
    engine::SceneObject* pawns[2] = {red_ ? red_.get() : Held(redRealTime),
                                     blue_ ? blue_.get() : Held(blueRealTime)};
    for (int i = 0; i < 2; ++i) {
        if (untagged_[i] && pawns[i]) pawns[i]->tag = placedTags_[i];
        untagged_[i] = false;
    }
}

// ---- Board ----------------------------------------------------------------------------------

GridManager* PlayerObject::Manager() {
    if (!cachedGridManager_)
        if (engine::SceneObject* holder = Held(gridManager))
            cachedGridManager_ = holder->GetComponentInChildren<GridManager>();
    return cachedGridManager_.get();
}

GridGenerator* PlayerObject::Board() {
    GridManager* manager = Manager();
    if (!manager) return nullptr;
    // The manager's own reference comes first; the component on the same object serves only when
    // that is unset.
    if (GridGenerator* board = manager->gridGen.get()) return board;
    return manager->GetComponent<GridGenerator>();
}

}  // namespace tandem
