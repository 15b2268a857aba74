/*
 * Plays a list of moves on a real level scene by running engine frames itself, with no clock or
 * input device involved. ReplayLevel loads the scene, hangs listeners on the kit's events and
 * waits for the pawns to be ready. Each move then follows one pattern: note the event counts,
 * raise the request, run frames until a count grows, let the tweens end and read the grid. The
 * answer is thus found by comparing counts and cells before and after, not by asking the move
 * code.
 */
#include "harness/level_replay.hpp"

#include <memory>

#include "board/grid_manager.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/level_image_board.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_manager.hpp"
#include "play/level_history.hpp"
#include "scenes/level_scene.hpp"
#include "scenes/scene_index.hpp"

namespace tandem {
namespace {

// Generous bounds: a board builds and a move settles within a few seconds of game time.
constexpr int kMaxFramesToSettle = 60 * 60;
// At this step the bound of 3600 frames comes to 60 seconds of game time, however fast the frames
// really run.
constexpr float kFrameStep = 1.0f / 60.0f;

// Runs frames until `done` holds (true) or the bound is reached (false).
template <class Pred>
bool RunUntil(engine::Engine& e, Pred done) {
    for (int i = 0; i < kMaxFramesToSettle; ++i) {
        // Tested before each frame, so a condition that already holds costs no frame; the test
        // after the loop covers the last frame run.
        if (done()) return true;
        e.Frame(kFrameStep);
    }
    return done();
}

// Counts the raises of an event.
class EventCounter {
  public:
    EventCounter(engine::Engine& e, const engine::Ref<GameEvent>& event) {
        engine::Engine::ConstructionScope scope(e);
        auto& listener = e.CreateObject("replay counter").AddComponent<GameEventListener>();
        listener.event = event;
        listener.response.Add([this] { ++raised_; });
    }
    // The count only grows and is not reset between moves, so callers keep the old value and wait
    // for a larger one.
    int raised() const { return raised_; }

  private:
    int raised_ = 0;
};

}  // namespace

std::vector<ReplayMove> AsReplayMoves(const std::vector<MoveToken>& moves) {
    // Each token converts through ReplayMove's constructor, so none of the entries is an undo.
    return {moves.begin(), moves.end()};
}

ReplayResult ReplayLevel(engine::Engine& e, BoardContent& content, const LevelImage& level,
                         const std::vector<ReplayMove>& moves) {
    ReplayResult result;
    BoardKit& kit = *content.kit;
    LevelSceneOptions options;
    options.level = level;
    options.keyboard = false;
    options.transitionBetweenLevels = 0;
    LanguageList& languages = *content.languages;
    // The options are local and so are copied into the builder; the kit and the languages are held
    // by reference and must live as long as the scene can be built.
    e.scenes().Register(kPlaySceneIndex, [&kit, &languages, options](engine::Engine& en) {
        BuildLevelScene(en, kit, languages, options);
    });
    e.scenes().LoadImmediately(kPlaySceneIndex);
    // The count the level was won with (the flow moves on after its victory pause).
    auto solvedInSteps = std::make_shared<int>(-1);
    {
        engine::Engine::ConstructionScope scope(e);
        auto& listener = e.CreateObject("replay win").AddComponent<GameEventListener>();
        listener.event = kit.winEvent;
        engine::Ref<IntValue> steps = kit.numberOfSteps;
        // Only the first win is kept: wins at 12 and then 15 steps leave 12. The value -1 stands
        // for no win recorded. The shared pointer keeps the number alive for as long as the
        // listener holds it.
        listener.response.Add([solvedInSteps, steps] {
            if (*solvedInSteps < 0 && steps) *solvedInSteps = steps->value;
        });
    }

    // In place before the first frame is run below, since a raise that came earlier would not be
    // counted.
    EventCounter ready(e, kit.playerReady), stepped(e, kit.playerStep),
        refused(e, kit.playerCantMove);
    auto& tweens = e.Get<engine::TweenManager>();
    // Settled: nothing animates any more, and the trigger pass has seen the final positions.
    auto settle = [&] {
        RunUntil(e, [&] { return tweens.ActiveCount() == 0; });
        e.Frame(kFrameStep);
        e.Frame(kFrameStep);
    };
    if (!RunUntil(e, [&] { return ready.raised() > 0; })) {
        result.error = "the pawns never became ready";
        return result;
    }
    settle();

    GridManager* grid = e.FindObjectOfType<GridManager>();
    // Indexed by the number of the move token, so the order here must match the order of
    // MoveToken.
    const engine::Ref<GameEvent> requests[] = {kit.redForward, kit.redBackward, kit.blueForward,
                                               kit.blueBackward};
    LevelHistory* history = e.FindObjectOfType<LevelHistory>();
    auto pawnCells = [grid] {
        return std::pair{grid->FindIndexInGrid(GridManager::kRed),
                         grid->FindIndexInGrid(GridManager::kBlue)};
    };
    for (const ReplayMove& move : moves) {
        if (move.undo) {
            const auto before = pawnCells();
            const int readies = ready.raised();
            // With nothing to undo no frame is run, and the step is recorded without a cell.
            if (!history || !history->Undo()) {
                result.steps.push_back({move.token, CellIndex::None(), true});
                continue;
            }
            RunUntil(e, [&] { return ready.raised() > readies; });
            settle();
            const auto after = pawnCells();
            // The pawn that moved is found by comparison: if red stood on (2,1) and now stands on
            // (1,1), the step reports (1,1); if red's cell is unchanged, blue's is reported. The
            // token of an undo is only a filler.
            result.steps.push_back(
                {move.token, after.first != before.first ? after.first : after.second, true});
            continue;
        }
        const MoveToken m = move.token;
        // Noted before the raise, because a listener may answer within Raise itself.
        int steps = stepped.raised(), refusals = refused.raised();
        requests[static_cast<int>(m)]->Raise();
        RunUntil(e, [&] { return stepped.raised() > steps || refused.raised() > refusals; });
        settle();
        bool red = m == MoveToken::RedForward || m == MoveToken::RedBackward;
        CellIndex at = refused.raised() > refusals
                           ? CellIndex::None()
                           : grid->FindIndexInGrid(red ? GridManager::kRed : GridManager::kBlue);
        result.steps.push_back({m, at});
    }
    result.grid = grid->ToString();
    result.solved = *solvedInSteps >= 0;
    // The final board, whatever happened on the way: a pawn that left its goal after a win is
    // not on it.
    BoardLoad roles = BoardOfLevelImage(level, content.catalogue, "the level");
    // The goals are read from the level image again, not from the scene. If no board comes out of
    // it, both pawns are reported as off their goals.
    auto onGoal = [&](int pawn, CellRole goal) {
        CellIndex at = grid->FindIndexInGrid(pawn);
        return roles.board && !at.IsNone() && roles.board->role(at.x, at.y) == goal;
    };
    result.redOnGoal = onGoal(GridManager::kRed, CellRole::RedGoal);
    result.blueOnGoal = onGoal(GridManager::kBlue, CellRole::BlueGoal);
    result.solvedInSteps = *solvedInSteps;
    result.stepCount = kit.numberOfSteps ? kit.numberOfSteps->value : 0;
    // Says that the replay ran to its end, also when moves were refused or the level was not
    // solved.
    result.ok = true;
    return result;
}

}  // namespace tandem
