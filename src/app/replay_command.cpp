#include <cstdio>

#include "app/commands.hpp"
#include "backend/headless/headless_runner.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/level_board.hpp"
#include "content/level_solver.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tween/tween_manager.hpp"
#include "play/level_session.hpp"
#include "scenes/level_scene.hpp"

namespace tandem {
namespace {

// Generous bounds: a board builds and a move settles in a few seconds of game time.
constexpr int kMaxFramesToSettle = 60 * 60;

LevelImage ToLevelImage(const RgbaImage& image) {
    return LevelImage(image.width, image.height, image.pixels);
}

// Counts raises of an event while the replay runs.
struct EventCounter {
    int raised = 0;
    void Attach(engine::Engine& e, const engine::Ref<GameEvent>& event) {
        auto& listener = e.CreateObject("replay listener").AddComponent<GameEventListener>();
        listener.Event = event;
        listener.Response.Add([this] { ++raised; });
    }
};

}  // namespace

// `tandem replay FILE.png TOKEN...`: plays the moves on the real board and pawns, headless, and
// prints each move's result, the final grid and the goal states.
int RunReplay(const Options& options) {
    if (options.arguments.empty()) {
        std::fprintf(
            stderr,
            "tandem replay: needs a level image and moves (tandem replay FILE.png R+ B- ...)\n");
        return kExitBadInput;
    }
    std::vector<MoveToken> moves;
    for (size_t i = 1; i < options.arguments.size(); ++i) {
        auto token = ParseToken(options.arguments[i]);
        if (!token) {
            std::fprintf(stderr, "tandem replay: unknown move \"%s\" (moves are R+ R- B+ B-)\n",
                         options.arguments[i].c_str());
            return kExitBadInput;
        }
        moves.push_back(*token);
    }

    engine::Log::SetQuietBelow(engine::LogLevel::Warning);
    engine::Engine e;
    InstallHeadlessBackend(e);
    if (options.seed) e.random().Seed(*options.seed);
    BoardContentLoad content = LoadBoardContent(e, ContentDir(options));
    if (!content.content) {
        std::fprintf(stderr, "tandem: %s\n", content.error.c_str());
        return kExitBadInput;
    }
    const std::string& path = options.arguments.front();
    ImageLoad image = LoadLevelPng(path);
    BoardLoad board = image.image ? DecodeLevelBoard(*image.image, content.content->catalogue, path)
                                  : BoardLoad{std::nullopt, image.error};
    if (!board.board) {
        std::fprintf(stderr, "tandem: %s\n", board.error.c_str());
        return kExitBadInput;
    }

    BoardKit& kit = *content.content->kit;
    LevelSceneOptions sceneOptions;
    sceneOptions.level = ToLevelImage(*image.image);
    sceneOptions.keyboard = false;
    sceneOptions.transitionBetweenLevels = 0;
    SLanguageList& languages = *content.content->languages;
    e.scenes().Register(
        1, [&](engine::Engine& engine) { BuildLevelScene(engine, kit, languages, sceneOptions); });
    e.scenes().LoadImmediately(1);

    EventCounter ready, stepped, refused;
    {
        engine::Engine::ConstructionScope scope(e);
        ready.Attach(e, kit.playerReady);
        stepped.Attach(e, kit.playerStep);
        refused.Attach(e, kit.playerCantMove);
    }
    engine::HeadlessRunner runner(e);
    auto& tweens = e.Get<engine::TweenManager>();
    // Settled: nothing animates any more, and one more frame has passed for the trigger pass.
    auto settle = [&] {
        runner.AdvanceUntil([&] { return tweens.ActiveCount() == 0; }, kMaxFramesToSettle);
        runner.AdvanceFrames(2);
    };
    if (!runner.AdvanceUntil([&] { return ready.raised > 0; }, kMaxFramesToSettle)) {
        std::fprintf(stderr, "tandem: %s: the pawns never became ready\n", path.c_str());
        return kExitBadInput;
    }
    settle();

    GridManager* grid = e.FindObjectOfType<GridManager>();
    const engine::Ref<GameEvent>* requests[] = {&kit.redForward, &kit.redBackward, &kit.blueForward,
                                                &kit.blueBackward};
    for (MoveToken m : moves) {
        int steps = stepped.raised, refusals = refused.raised;
        (*requests[static_cast<int>(m)])->Raise();
        runner.AdvanceUntil([&] { return stepped.raised > steps || refused.raised > refusals; },
                            kMaxFramesToSettle);
        settle();
        bool red = m == MoveToken::RedForward || m == MoveToken::RedBackward;
        CellIndex at = refused.raised > refusals
                           ? CellIndex::None()
                           : grid->FindIndexInGrid(red ? GridManager::kRed : GridManager::kBlue);
        std::printf("%s (%d, %d)\n", TokenText(m), at.x, at.y);
    }
    LevelSession* session = e.FindObjectOfType<LevelSession>();
    std::printf("%s", grid->ToString().c_str());
    std::printf("goals red=%d blue=%d\n", session && session->redOnGoal() ? 1 : 0,
                session && session->blueOnGoal() ? 1 : 0);
    return kExitOk;
}

}  // namespace tandem
