#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/wired_board_fixture.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "play/player_object.hpp"

namespace tandem {
namespace {

using engine::Vec3;
using testing::B;
using testing::kDoorColor;
using testing::kFragileColor;
using testing::kRedGoalColor;
using testing::kSwitchColor;
using testing::SpecialBoardFixture;
using testing::W;
using Seen = std::vector<std::string>;

constexpr engine::Color R = testing::kRedStart;
constexpr engine::Color U = testing::kBlueStart;  // blue
constexpr engine::Color D = kDoorColor;
constexpr engine::Color S = kSwitchColor;
constexpr engine::Color F = kFragileColor;
constexpr engine::Color G = kRedGoalColor;

// Red turns around blue on the ring (0, 1) (0, 2) (0, 3) (1, 4) (2, 4) ...: fragile ground to
// its left, a red goal to its right, then a diagonal step that passes the corners of the two
// switches at (0, 4) and (1, 3), and a third switch at (2, 4). The doors sit in the corners,
// off every path; (0, 0) and (2, 3) are holes, for refused moves.
const std::vector<std::vector<engine::Color>> kBoard = {
    {B, F, R, G, S},  //
    {W, W, W, S, W},  //
    {W, W, U, B, S},  //
    {W, W, W, W, W},  //
    {D, W, W, W, D},  //
};

struct PlayTest : SpecialBoardFixture {
    GameEvent& playerStep = assets.Create<GameEvent>("playerStep");
    GameEvent& playerStartedMoving = assets.Create<GameEvent>("playerStartedMoving");
    GameEvent& playerReady = assets.Create<GameEvent>("playerReady");
    GameEvent& playerBusy = assets.Create<GameEvent>("playerBusy");
    GameEvent& playerCantMove = assets.Create<GameEvent>("playerCantMove");
    GameEvent& redForward = assets.Create<GameEvent>("redForward");
    GameEvent& redBackward = assets.Create<GameEvent>("redBackward");
    GameEvent& blueForward = assets.Create<GameEvent>("blueForward");
    GameEvent& blueBackward = assets.Create<GameEvent>("blueBackward");
    PlayerObject* player = nullptr;
    engine::LineRenderer* line = nullptr;

    PlayTest() {
        {
            engine::Engine::ConstructionScope scope(engine);
            auto& o = engine.CreateObject("player");
            line = &o.AddComponent<engine::LineRenderer>();
            player = &o.AddComponent<PlayerObject>();
            player->line = line;
            player->gridManager = &boardHolder;
            player->redRealTime = &redHolder;
            player->blueRealTime = &blueHolder;
            player->playerStep = &playerStep;
            player->playerStartedMoving = &playerStartedMoving;
            player->playerReady = &playerReady;
            player->playerBusy = &playerBusy;
            player->playerCantMove = &playerCantMove;
            player->clearPredictions = &clearPredictions;
        }
        for (GameEvent* e : {&playerStep, &playerStartedMoving, &playerReady, &playerBusy,
                             &playerCantMove, &clearPredictions})
            Listen(*e, [this, e] { seen.push_back(e->name()); });
        Listen(pawnAppeared, [this] { player->CubeReady(); });
        Listen(pawnLeft, [this] { player->ResetPlayer(); });
        Listen(redForward, [this] { player->MoveRed(true); });
        Listen(redBackward, [this] { player->MoveRed(false); });
        Listen(blueForward, [this] { player->MoveBlue(true); });
        Listen(blueBackward, [this] { player->MoveBlue(false); });
    }

    engine::SceneObject& Red() { return *redHolder.held; }
    engine::SceneObject& Blue() { return *blueHolder.held; }
    bool Heard(const std::string& name) const {
        return std::find(seen.begin(), seen.end(), name) != seen.end();
    }

    // Builds the board and waits for the pair to be ready.
    void Start(const std::vector<std::vector<engine::Color>>& rows = kBoard) {
        manager.grid = generator.GenerateLevel(Picture(rows));
        ASSERT_TRUE(runner.AdvanceUntil([this] { return Heard("playerReady"); }, 200));
        seen.clear();
    }

    // The request event that turns the pawn onto `to`; null when no request does.
    GameEvent* RequestTo(bool red, CellIndex to) {
        for (bool forward : {true, false}) {
            // Blue turns with its direction flag inverted.
            CellIndex reach = red ? manager.PredictBoxOnGrid(forward, 8, 9)
                                  : manager.PredictBoxOnGrid(!forward, 9, 8);
            if (reach == to)
                return red ? (forward ? &redForward : &redBackward)
                           : (forward ? &blueForward : &blueBackward);
        }
        return nullptr;
    }
    // Raises `request` and runs until the pawns are ready again: what was heard on the way.
    Seen Play(GameEvent* request) {
        EXPECT_NE(request, nullptr);
        if (!request) return {};
        seen.clear();
        request->Raise();
        runner.AdvanceUntil([this] { return Heard("playerStep") || Heard("playerReady"); }, 200);
        runner.AdvanceFrames(1);
        Seen heard = seen;
        seen.clear();
        return heard;
    }
    Seen MoveTo(bool red, CellIndex to) { return Play(RequestTo(red, to)); }
    // A request that is refused: the way that leads nowhere.
    Seen Refused(bool red) { return Play(RequestTo(red, CellIndex::None())); }

    Vec3 PawnPosition(int x, int y) const { return generator.GetPawnPosition(x, y, 1); }
    bool ColliderOn(engine::SceneObject& pawn) const {
        return pawn.GetComponent<engine::BoxCollider>()->enabled();
    }
    // The bond's ends sit YOffset above the pawns, and both pawns' x axes point from blue to red.
    void ExpectBondAndLook() {
        ASSERT_EQ(line->positionCount(), 2);
        Vec3 r = Red().transform().position(), b = Blue().transform().position();
        EXPECT_TRUE(engine::Near(line->GetPosition(0), r + Vec3(0, 0.5f, 0)));
        EXPECT_TRUE(engine::Near(line->GetPosition(1), b + Vec3(0, 0.5f, 0)));
        Vec3 along = Vec3(r.x - b.x, 0, r.z - b.z).Normalized();
        EXPECT_TRUE(engine::Near(Red().transform().right(), along, 1e-3f));
        EXPECT_TRUE(engine::Near(Blue().transform().right(), along, 1e-3f));
    }
};

// ---- Start of a level -----------------------------------------------------------------------

TEST_F(PlayTest, BothPawnsAppearTurnInAndThePairIsReady) {
    manager.grid = generator.GenerateLevel(Picture(kBoard));
    ASSERT_TRUE(runner.AdvanceUntil([this] { return line->positionCount() == 2; }, 200))
        << "both pawns reported ready";
    EXPECT_FALSE(ColliderOn(Red())) << "unseen by the cells while the board settles";
    EXPECT_FALSE(Heard("playerReady"));
    ASSERT_TRUE(runner.AdvanceUntil([this] { return Heard("playerReady"); }, 200));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "playerReady"), 1);
    EXPECT_TRUE(ColliderOn(Red()));
    EXPECT_TRUE(ColliderOn(Blue()));
    ExpectBondAndLook();
    // Red stands two rows above blue: both face up the board (-X).
    EXPECT_TRUE(engine::Near(Red().transform().right(), Vec3(-1, 0, 0), 1e-3f));
}

TEST_F(PlayTest, EverySecondCubeReadyStartsTheTurnIn) {
    Start();
    player->CubeReady();
    runner.AdvanceSeconds(1);
    EXPECT_TRUE(seen.empty()) << "one pawn ready does nothing visible";
    player->CubeReady();
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(seen, Seen{"playerReady"});
    player->CubeReady();
    runner.AdvanceSeconds(1);
    EXPECT_EQ(seen, Seen{"playerReady"}) << "the count went back to 0";
    player->CubeReady();
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(seen, (Seen{"playerReady", "playerReady"}));
}

TEST_F(PlayTest, ANewTurnInReplacesTheOneStillPlaying) {
    Start();
    Red().transform().SetEulerAngles({0, 90, 0});
    player->InitPlayerObject();
    runner.AdvanceSeconds(0.2f);
    player->InitPlayerObject();  // from the half-turned orientation
    runner.AdvanceSeconds(0.3f);
    EXPECT_TRUE(seen.empty()) << "the first turn-in was killed, not completed";
    runner.AdvanceSeconds(0.2f);
    EXPECT_EQ(seen, Seen{"playerReady"});
    ExpectBondAndLook();
}

TEST_F(PlayTest, AHiddenBondStaysHiddenUntilTheNextStart) {
    Start();
    player->ResetPlayer();
    EXPECT_EQ(line->positionCount(), 0);
    Red().transform().SetPosition({9, 9, 9});
    runner.AdvanceFrames(3);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(player->cubesReadyCount(), 0);
}

// ---- Moves ----------------------------------------------------------------------------------

TEST_F(PlayTest, AnAcceptedMoveAnnouncesItsPhasesAndLandsOnTheNewCell) {
    Start();
    GameEvent* request = RequestTo(true, {0, 3});
    ASSERT_NE(request, nullptr);
    request->Raise();
    EXPECT_EQ(seen, (Seen{"playerBusy", "ClearPredictions", "playerStartedMoving"}));
    EXPECT_EQ(manager.grid.at(0, 3), GridManager::kRed) << "the model moves at once";
    EXPECT_EQ(manager.grid.at(0, 2), GridManager::kGround);

    // The bond follows the moving pawn every frame; the other pawn stays put.
    const Vec3 bluePosition = Blue().transform().position();
    seen.clear();
    runner.AdvanceSeconds(0.6875f);  // 44 frames of 1/64 s: one short of the end
    EXPECT_TRUE(seen.empty());
    for (int frame = 0; frame < 3 && seen.empty(); ++frame) {
        runner.AdvanceFrames(1);
        ExpectBondAndLook();
        EXPECT_EQ(Blue().transform().position(), bluePosition);
    }
    // The goal hears the pawn before the step is announced.
    EXPECT_EQ(seen, (Seen{"red goal reached", "playerStep"}));
    EXPECT_EQ(Red().transform().position(), PawnPosition(0, 3));
    EXPECT_TRUE(ColliderOn(Red()));
}

TEST_F(PlayTest, ARefusedMoveShakesOnlyThatPawnAndComesBackReady) {
    Start();
    const Grid before = manager.grid;
    const Vec3 red = Red().transform().position(), blue = Blue().transform().position();
    GameEvent* request = RequestTo(false, CellIndex::None());  // blue toward the hole (2, 3)
    ASSERT_NE(request, nullptr);
    request->Raise();
    EXPECT_EQ(seen, (Seen{"playerBusy", "playerCantMove"}));
    float furthest = 0;
    int frames = 0;
    while (frames < 60 && !Heard("playerReady")) {
        runner.AdvanceFrames(1);
        ++frames;
        furthest = std::max(furthest, engine::Distance(Blue().transform().position(), blue));
        EXPECT_EQ(Red().transform().position(), red);
    }
    EXPECT_EQ(seen, (Seen{"playerBusy", "playerCantMove", "playerReady"}));
    EXPECT_EQ(frames, 26) << "0.4 s of 1/64 s frames, rounded up";
    EXPECT_GT(furthest, 0.05f) << "it did shake";
    EXPECT_EQ(Blue().transform().position(), blue);
    EXPECT_EQ(manager.grid, before);
}

// ---- A move pressed during another --------------------------------------------------------------

// Red starts the move onto (0, 3); 0.4 s into it (of 0.7 s) the case presses more, then the moves
// play out: the steps counted and where red ends.
TEST_F(PlayTest, OneMovePressedDuringAnotherWaitsAndRunsWhenItEnds) {
    struct Case {
        const char* name;
        std::function<void(PlayTest&)> during;
        int steps;
        CellIndex red;
    };
    const Case cases[] = {
        {"a press runs when the move ends",
         [](PlayTest& t) {
             t.RequestTo(true, {1, 4})->Raise();
         },
         2,
         {1, 4}},
        {"a later press takes the place of the pending one",
         [](PlayTest& t) {
             GameEvent* on = t.RequestTo(true, {1, 4});
             GameEvent* back = t.RequestTo(true, {0, 2});
             on->Raise();
             back->Raise();
         },
         2,
         {0, 2}},
        {"a refused pending move shakes, and a press during the shake is dropped",
         [](PlayTest& t) {
             GameEvent* nowhere = t.RequestTo(false, CellIndex::None());
             ASSERT_NE(nowhere, nullptr);
             GameEvent* on = t.RequestTo(true, {1, 4});
             nowhere->Raise();
             ASSERT_TRUE(t.runner.AdvanceUntil([&] { return t.Heard("playerCantMove"); }, 60));
             on->Raise();
         },
         1,
         {0, 3}},
        {"a win drops it",
         [](PlayTest& t) {
             t.RequestTo(true, {1, 4})->Raise();
             t.player->ClearPendingMove();
         },
         1,
         {0, 3}},
        {"a new board drops it",
         [](PlayTest& t) {
             t.RequestTo(true, {1, 4})->Raise();
             t.generator.ClearGrid();
         },
         0, CellIndex::None()},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            generator.ClearGrid();
            runner.AdvanceSeconds(1);
        }
        first = false;
        Start();
        RequestTo(true, {0, 3})->Raise();
        runner.AdvanceSeconds(0.4f);
        c.during(*this);
        runner.AdvanceSeconds(2.5f);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "playerStep"), c.steps);
        EXPECT_FALSE(player->hasPendingMove());
        if (c.red != CellIndex::None()) {
            EXPECT_EQ(manager.FindIndexInGrid(GridManager::kRed), c.red);
        }
    }
}

// ---- What the cells hear ----------------------------------------------------------------------

TEST_F(PlayTest, FragileGroundHoldsUnderTheStandingPawnAndBreaksWhenItsPawnLeaves) {
    Start();
    EXPECT_EQ(MoveTo(true, {0, 1}), (Seen{"playerBusy", "ClearPredictions", "playerStartedMoving",
                                          "crack on", "playerStep"}))
        << "arriving starts the indication, before the step";
    Seen heard = MoveTo(false, {2, 1});  // blue turns around red standing on the fragile cell
    EXPECT_EQ(heard, (Seen{"playerBusy", "ClearPredictions", "playerStartedMoving", "playerStep"}));
    heard = Refused(true);  // red shakes on it: (0, 0) is a hole
    EXPECT_EQ(heard, (Seen{"playerBusy", "playerCantMove", "playerReady"}));
    EXPECT_EQ(manager.grid.at(0, 1), GridManager::kRed);
    EXPECT_TRUE(At<FragileGround>(0, 1)->currentlyOccupied);

    MoveTo(false, {2, 2});
    heard = MoveTo(true, {0, 2});
    // It breaks as the pawn sets off; the indication ends then, once (not again when the broken
    // element is back in its pool).
    EXPECT_EQ(heard, (Seen{"playerBusy", "ClearPredictions", "playerStartedMoving", "crack off",
                           "playerStep"}));
    EXPECT_EQ(manager.grid.at(0, 1), GridManager::kHole);
    EXPECT_EQ(RequestTo(true, {0, 1}), nullptr) << "no way back onto the hole";
}

TEST_F(PlayTest, PassingBesideSwitchesPressesNothingAndStoppingOnOneOpensEveryDoor) {
    Start();
    MoveTo(true, {0, 3});
    // Diagonal: the pawn's path runs between the switches at (0, 4) and (1, 3).
    Seen heard = MoveTo(true, {1, 4});
    EXPECT_EQ(heard, (Seen{"playerBusy", "ClearPredictions", "playerStartedMoving", "red goal left",
                           "playerStep"}));
    EXPECT_EQ(manager.grid.at(4, 0), testing::kDoorID);
    EXPECT_EQ(manager.grid.at(4, 4), testing::kDoorID);
    for (CellIndex c : {CellIndex{0, 4}, CellIndex{1, 3}})
        EXPECT_FALSE(At<DoorSwitch>(c.x, c.y)->IsOn()) << c;

    MoveTo(true, {2, 4});
    EXPECT_TRUE(At<DoorSwitch>(2, 4)->IsOn());
    EXPECT_EQ(manager.grid.at(4, 0), GridManager::kGround);
    EXPECT_EQ(manager.grid.at(4, 4), GridManager::kGround);
}

TEST_F(PlayTest, AShakeIsHeardByNoCellItSwingsInto) {
    // Red stands on fragile ground among switches; strong shakes swing it well past its cell.
    Start({{S, F, R, S}, {S, S, S, S}, {W, W, U, W}});
    MoveTo(true, {0, 1});
    FragileGround* fragile = At<FragileGround>(0, 1);
    std::vector<DoorSwitch*> switches;
    for (CellIndex c : {CellIndex{0, 0}, CellIndex{1, 0}, CellIndex{1, 1}, CellIndex{1, 2}})
        switches.push_back(At<DoorSwitch>(c.x, c.y));
    const Vec3 rest = Red().transform().position();
    float furthest = 0;
    for (int shake = 0; shake < 5; ++shake) {
        player->ShakeObject(Red(), 0.4f, 3, 1, 50);
        for (int frame = 0; frame < 30; ++frame) {
            runner.AdvanceFrames(1);
            Vec3 off = Red().transform().position() - rest;
            furthest = std::max({furthest, std::fabs(off.x), std::fabs(off.z)});
        }
    }
    ASSERT_GT(furthest, 1.0f) << "the shakes did reach into other cells";
    EXPECT_TRUE(fragile->currentlyOccupied);
    EXPECT_EQ(manager.grid.at(0, 1), GridManager::kRed);
    for (DoorSwitch* s : switches) EXPECT_FALSE(s->IsOn()) << s->gameObject().name;
    EXPECT_EQ(Red().GetComponent<engine::BoxCollider>()->center, Vec3::Zero());
}

TEST_F(PlayTest, CellsArrivingAcrossAPawnDoNotHearIt) {
    // The switch beside red slides in from three cells to the left, across red's cell.
    auto& slide = assets.Create<MoveAnimation>("slide across");
    slide.animationVariance = &variance;
    slide.movementDirection = {0, 0, -3.6f};
    slide.easing = engine::Ease::Linear;
    switchArrival = &slide;
    Start({{W, W, R, S}, {W, W, W, W}, {D, W, U, W}});
    EXPECT_FALSE(At<DoorSwitch>(0, 3)->IsOn());
    EXPECT_EQ(manager.grid.at(2, 0), testing::kDoorID);
}

TEST_F(PlayTest, ResetDuringAMoveStopsItWithoutAStep) {
    Start();
    RequestTo(true, {0, 3})->Raise();
    runner.AdvanceSeconds(0.3f);
    generator.ClearGrid();  // the pawns go back to their pools
    runner.AdvanceSeconds(1);
    EXPECT_FALSE(Heard("playerStep"));
    EXPECT_EQ(line->positionCount(), 0);

    // The same pooled pawns start the next board where it places them.
    seen.clear();
    Start();
    EXPECT_EQ(Red().transform().position(), PawnPosition(0, 2));
}

}  // namespace
}  // namespace tandem
