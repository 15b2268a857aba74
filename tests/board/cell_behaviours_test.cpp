/*
 * Drives the special cells of a built board and checks how they react: trigger relays, goals,
 * doors with their switches, fragile ground and tinted guide tiles. Most tests build a small
 * picture through the fixture, act on a cell with a tagged box or a direct call, and advance time
 * so that triggers and animations run. They then compare the manager's grid, the objects and the
 * entries collected in `seen`. Several clear the board, wait for the cells to reach their pools
 * and build another, because a pooled cell must not carry old state to its next place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/render_settings.hpp"
#include "wired_board_fixture.hpp"

namespace tandem {
namespace {

using engine::Vec3;
using testing::B;
using testing::kBlueGoalColor;
using testing::kDoorColor;
using testing::kDoorID;
using testing::kFragileColor;
using testing::kRedGoalColor;
using testing::kSwitchColor;
using testing::SpecialBoardFixture;
using testing::W;

constexpr engine::Color D = kDoorColor;
constexpr engine::Color S = kSwitchColor;
constexpr engine::Color F = kFragileColor;

// Visitors are plain tagged boxes, not the board's own pawns, so moving one tests a cell's trigger
// without writing a pawn id to the grid. StepOnto and StepAway run a frame after the move, since a
// contact is noticed in the trigger pass and not when the position changes.
struct SpecialCellsTest : SpecialBoardFixture {
    // A tagged box the size of a pawn's collider, standing away from every cell.
    engine::SceneObject& Visitor(const std::string& tag) {
        auto& o = engine.CreateObject("visitor " + tag);
        o.tag = tag;
        o.transform().localPosition = {50, 0, 50};
        o.AddComponent<engine::BoxCollider>().size = kPawnColliderSize;
        return o;
    }
    // Puts `visitor` where a pawn stands on cell (x, y) and runs the trigger pass.
    void StepOnto(engine::SceneObject& visitor, int x, int y) {
        visitor.transform().localPosition = generator.GetPawnPosition(x, y, 1);
        runner.AdvanceFrames(1);
    }
    void StepAway(engine::SceneObject& visitor) {
        visitor.transform().localPosition = {50, 0, 50};
        runner.AdvanceFrames(1);
    }
};

// ---- Trigger relay --------------------------------------------------------------------------

TEST_F(SpecialCellsTest, RelayCountsOnlyListedTagsAndEachContactOnce) {
    struct Case {
        std::vector<std::string> tags;
        std::string visitor;
        bool fires;
    };
    const std::vector<Case> cases = {
        {{"RedPawn"}, "RedPawn", true},
        {{"RedPawn", "RedPawn"}, "RedPawn", true},  // listed twice, fires once
        {{"BluePawn", "RedPawn"}, "RedPawn", true},
        {{"BluePawn"}, "RedPawn", false},
        {{}, "RedPawn", false},  // an empty list never fires
    };
    // One pair of events and listeners serves the relays of all five cases, so `seen` has to be
    // emptied for each case.
    GameEvent& entered = assets.Create<GameEvent>("entered");
    GameEvent& left = assets.Create<GameEvent>("left");
    Listen(entered, [this] { seen.push_back("enter event"); });
    Listen(left, [this] { seen.push_back("exit event"); });
    int n = 0;
    for (const Case& c : cases) {
        auto& cell = engine.CreateObject("relay cell");
        // The counter puts the cells at z = 10, 20 and so on up to 50. Earlier cells stay in the
        // scene, and the spacing keeps their triggers away from the next visitor. The parking
        // place at x = 50 is also clear of the fifth cell, which has the same z but stands at x =
        // 0.
        cell.transform().localPosition = {0, 0, 10.0f * ++n};
        AddCellTrigger(cell);
        auto& relay = cell.AddComponent<TriggerShootEvent>();
        relay.tagToCheck = c.tags;
        relay.onEnterEvent = &entered;
        relay.onExitEvent = &left;
        relay.enterFunctions.Add([this] { seen.push_back("enter functions"); });
        relay.exitFunctions.Add([this] { seen.push_back("exit functions"); });
        auto& visitor = Visitor(c.visitor);
        seen.clear();
        visitor.transform().localPosition = cell.transform().localPosition + Vec3(0, 1, 0);
        // The contact lasts for two frames, so a relay that fired on each frame of contact instead
        // of on entry would leave extra entries in `seen`.
        runner.AdvanceFrames(2);
        StepAway(visitor);
        std::vector<std::string> expected;
        // The order matters too: on entry and on exit the event is raised before the relay's own
        // functions run.
        if (c.fires) expected = {"enter event", "enter functions", "exit event", "exit functions"};
        EXPECT_EQ(seen, expected) << "case " << n;
    }
}

TEST_F(SpecialCellsTest, RelayWithoutEventsStillRunsItsFunctions) {
    auto& cell = engine.CreateObject("relay cell");
    AddCellTrigger(cell);
    // Both event pointers stay unset here, so the relay has to skip them and still reach its
    // function lists.
    auto& relay = cell.AddComponent<TriggerShootEvent>();
    relay.tagToCheck = {std::string(kRedPawnTag)};
    relay.enterFunctions.Add([this] { seen.push_back("in"); });
    relay.exitFunctions.Add([this] { seen.push_back("out"); });
    auto& visitor = Visitor(std::string(kRedPawnTag));
    visitor.transform().localPosition = {0, 1, 0};
    runner.AdvanceFrames(1);
    StepAway(visitor);
    EXPECT_EQ(seen, (std::vector<std::string>{"in", "out"}));
}

// ---- Goals ----------------------------------------------------------------------------------

struct GoalTest : SpecialCellsTest {
    GoalCell* goal = nullptr;
    engine::AudioSource* source = nullptr;
    engine::SceneObject* blinkObject = nullptr;

    void SetUp() override {
        // The red goal lands at (0, 0) and the blue one at (0, 2), with plain ground between them.
        Build(Picture({{kRedGoalColor, W, kBlueGoalColor}}));
        goal = At<GoalCell>(0, 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `goal`
        // and `source` without checking them again.
        ASSERT_NE(goal, nullptr);
        source = goal->audioSource.get();
        ASSERT_NE(source, nullptr);
        blinkObject = goal->blinkObject.get();
    }
};

TEST_F(GoalTest, StartsHiddenAndSilentWithTheSourcesVolumeAsItsOwn) {
    EXPECT_FLOAT_EQ(goal->EffectVolume(), 0.5f);
    EXPECT_FALSE(blinkObject->activeSelf());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(goal->IsOccupied());
}

TEST_F(GoalTest, ThePawnOfItsColourShowsAndSoundsIt) {
    auto& red = Visitor(std::string(kRedPawnTag));
    auto& blue = Visitor(std::string(kBluePawnTag));
    // Blue goes first, while the goal is still free; after red had stepped on, an occupied goal
    // would no longer show whether blue was ignored.
    StepOnto(blue, 0, 0);
    EXPECT_FALSE(goal->IsOccupied()) << "the blue pawn does not count on a red goal";
    StepAway(blue);
    seen.clear();
    StepOnto(red, 0, 0);
    EXPECT_TRUE(goal->IsOccupied());
    EXPECT_TRUE(blinkObject->activeSelf());
    // The blink material tells the two states apart by its frequency: 2 while a pawn stands on its
    // goal, 6 after a win.
    EXPECT_FLOAT_EQ(blink.GetFloat(engine::kFrequency), 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"red goal reached"}));
}

TEST_F(GoalTest, LeavingFadesTheSoundAndComingBackCutsTheFadeShort) {
    // The goal is driven directly here, so the fade starts at the second call and not at a later
    // trigger pass.
    goal->CurrentlyOccupied(true);
    goal->CurrentlyOccupied(false);
    EXPECT_FALSE(blinkObject->activeSelf());
    // 0.3 s is half of the 0.6 s fade, so the volume has to lie strictly between silence and the
    // full 0.5.
    runner.AdvanceSeconds(0.3f);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 0.5f);
    EXPECT_TRUE(source->isPlaying()) << "still fading";

    goal->CurrentlyOccupied(true);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    // One second is longer than the whole fade. Had the old one kept running beside the new
    // occupation, it would have silenced the source by now.
    runner.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f) << "the old fade was stopped";
    EXPECT_TRUE(source->isPlaying());

    goal->CurrentlyOccupied(false);
    // The two waits enclose the end of the fade: 0.55 s is just before 0.6 s, and 0.55 + 0.1 =
    // 0.65 s is just after it.
    runner.AdvanceSeconds(0.55f);
    EXPECT_TRUE(source->isPlaying());
    runner.AdvanceSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying()) << "stopped once faded out after 0.6 s";
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(GoalTest, AWinMakesEveryGoalBlinkAndFadesTheSound) {
    GoalCell* other = At<GoalCell>(0, 2);
    goal->CurrentlyOccupied(true);
    // Only the red goal is occupied, so `other` shows that the win reaches goals without a pawn as
    // well.
    winEvent.Raise();
    for (GoalCell* g : {goal, other}) EXPECT_TRUE(g->blinkObject->activeSelf());
    EXPECT_FLOAT_EQ(blink.GetFloat(engine::kFrequency), 6);
    EXPECT_TRUE(goal->IsOccupied()) << "celebrating does not free the goal";
    runner.AdvanceSeconds(0.7f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(GoalTest, APooledGoalComesBackFreeHiddenAndQuiet) {
    goal->CurrentlyOccupied(true);
    // The win starts a fade and the blinking just before the board is cleared, so the goal goes to
    // its pool with both under way.
    winEvent.Raise();
    generator.ClearGrid();
    EXPECT_FALSE(goal->IsOccupied()) << "cleared when it went back to its pool";
    // The wait gives the cells time to finish leaving; the next board can then take this goal from
    // the pool instead of making a new one.
    runner.AdvanceSeconds(1);
    Build(Picture({{W, kRedGoalColor}}));
    ASSERT_EQ(At<GoalCell>(0, 1), goal) << "the same pooled goal";
    EXPECT_FALSE(blinkObject->activeSelf());
    EXPECT_FALSE(source->isPlaying());
    // The first board had two goals, so a count of one shows that the generator dropped the old
    // entries.
    EXPECT_EQ(generator.goalCells.size(), 1u);
}

// ---- Doors and switches ---------------------------------------------------------------------

TEST_F(SpecialCellsTest, ASwitchOpensEveryDoorOnceAndGlowsNoMore) {
    // The doors stand at (0, 0), (0, 4) and (1, 2), the switches at (0, 1) and (0, 3). One press
    // has to open doors in both rows.
    Build(Picture({{D, S, W, S, D}, {W, W, D, W, W}}));
    ASSERT_EQ(doors.items.size(), 3u);
    DoorSwitch* first = At<DoorSwitch>(0, 1);
    DoorSwitch* second = At<DoorSwitch>(0, 3);
    engine::SceneObject& part = *first->switchObject;
    auto& pawn = Visitor(std::string(kBluePawnTag));
    // The count is taken before the press because only its growth matters, not how many updates
    // building the board caused.
    const int lightUpdates = engine.Get<engine::RenderSettings>().environmentUpdateCount();

    StepOnto(pawn, 0, 1);
    EXPECT_TRUE(first->IsOn());
    // The grid changes at once, before the doors have finished their animation, so a pawn can
    // enter a door's cell straight away. A switch's cell is ground from the start.
    EXPECT_EQ(manager.grid, Grid::FromRows({{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}));
    EXPECT_EQ(doors.items.size(), 3u) << "doors stay listed while they leave";
    runner.AdvanceSeconds(0.5f);
    EXPECT_TRUE(doors.items.empty()) << "back in their pool";
    EXPECT_NEAR(part.transform().position().y, 0.5f, 1e-5f);
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    // The part's renderer must hold a material of its own: switching the keyword off on the shared
    // `glow` would darken the other switch too.
    EXPECT_FALSE(renderer->sharedMaterial->IsKeywordEnabled(engine::kEmissionKeyword));
    EXPECT_TRUE(glow.IsKeywordEnabled(engine::kEmissionKeyword)) << "only its own copy changed";
    EXPECT_GT(engine.Get<engine::RenderSettings>().environmentUpdateCount(), lightUpdates);

    // Pressing again, or pressing the other switch, changes nothing on the grid.
    StepAway(pawn);
    // The second switch has not been pressed yet, but its doors are already gone, so it turns on
    // with nothing left to open.
    StepOnto(pawn, 0, 1);
    StepOnto(pawn, 0, 3);
    EXPECT_TRUE(second->IsOn());
    EXPECT_EQ(manager.grid, Grid::FromRows({{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}));
}

TEST_F(SpecialCellsTest, PooledDoorsAndSwitchesActOnTheBoardTheyArePlacedOn) {
    Build(Picture({{D, S}}));
    Door* door = At<Door>(0, 0);
    DoorSwitch* doorSwitch = At<DoorSwitch>(0, 1);
    // The press leaves the switch lowered and dark and the door gone, which is the state the pool
    // must not hand on.
    doorSwitch->SwitchPressed();
    runner.AdvanceSeconds(0.5f);
    generator.ClearGrid();
    runner.AdvanceSeconds(1);

    // The same objects, elsewhere on a bigger board.
    Build(Picture({{W, W, W}, {W, S, W}, {W, W, D}}));
    ASSERT_EQ(At<Door>(2, 2), door);
    ASSERT_EQ(At<DoorSwitch>(1, 1), doorSwitch);
    // The door has to look up its cell again. With the old index (0, 0), the press below would
    // leave the door's id at (2, 2) and that cell closed.
    EXPECT_EQ(door->doorIndex, (CellIndex{2, 2}));
    EXPECT_FALSE(doorSwitch->IsOn());
    EXPECT_EQ(doorSwitch->switchObject->transform().localPosition, Vec3::Zero());
    auto* renderer = doorSwitch->switchObject->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(renderer->sharedMaterial->IsKeywordEnabled(engine::kEmissionKeyword))
        << "the glow is back";
    doorSwitch->SwitchPressed();
    EXPECT_EQ(manager.grid.at(2, 2), 1);
    EXPECT_EQ(manager.grid.at(0, 0), 1) << "the old cell of the door is plain ground anyway";
}

TEST_F(SpecialCellsTest, AResetDuringThePressLeavesTheSwitchUnpressed) {
    Build(Picture({{S}}));
    DoorSwitch* doorSwitch = At<DoorSwitch>(0, 0);
    doorSwitch->SwitchPressed();
    // Three frames are enough to start the press but not to finish it, so the reset meets a
    // movement that is still running.
    runner.AdvanceFrames(3);
    doorSwitch->ResetSwitch();
    doorSwitch->SwitchEmission(true);
    // The press would have ended within this time; the part staying at zero shows that the reset
    // stopped the movement and did not just move the part back once.
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(doorSwitch->switchObject->transform().localPosition, Vec3::Zero());
    auto* renderer = doorSwitch->switchObject->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(renderer->sharedMaterial->IsKeywordEnabled(engine::kEmissionKeyword));
}

TEST_F(SpecialCellsTest, DoorsWithoutABoardSayWhatIsMissing) {
    engine::LogCapture log;
    engine::SceneObject* made = nullptr;
    Door* lonely = nullptr;
    {
        engine::Engine::ConstructionScope scope(engine);  // listed once enabled
        made = &engine.CreateObject("lonely door");
        lonely = &made->AddComponent<Door>();
        // The list has to be set inside the scope, because the door enters it on being enabled,
        // when the scope ends.
        lonely->doorsList = &doors;
    }
    engine::SceneObject& o = *made;
    Door& door = *lonely;
    runner.AdvanceFrames(1);
    door.Open();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"lonely door: no board to find the door's cell on",
                                        "lonely door: no board to open the door on"}));
    // An opening that fails for want of a board leaves the door listed; disabling its object is
    // what takes it out.
    EXPECT_EQ(doors.items.size(), 1u);
    o.SetActive(false);
    EXPECT_TRUE(doors.items.empty());
}

// ---- Fragile ground -------------------------------------------------------------------------

TEST_F(SpecialCellsTest, FragileGroundBreaksWhenThePawnLeavesAndCannotBeEnteredAgain) {
    // Red on the fragile cell's ring around blue: red at (0, 2), blue at (2, 2), fragile (0, 1).
    Build(Picture({{W, F, testing::kRedStart}, {W, W, W}, {W, W, testing::kBlueStart}}));
    FragileGround* fragile = At<FragileGround>(0, 1);
    engine::SceneObject& element = fragile->gameObject();
    EXPECT_EQ(fragile->gridPosition, (CellIndex{0, 1}));
    // Red is straight above blue, so forward leads to (0, 1). Backward leads to column 3, outside
    // this board of three columns, and gives none. The check accepts either direction, as long as
    // one reaches the fragile cell.
    const CellIndex reach[] = {
        manager.PredictBoxOnGrid(true, GridManager::kRed, GridManager::kBlue),
        manager.PredictBoxOnGrid(false, GridManager::kRed, GridManager::kBlue)};
    ASSERT_TRUE(reach[0] == (CellIndex{0, 1}) || reach[1] == (CellIndex{0, 1}));
    auto& pawn = Visitor(std::string(kRedPawnTag));
    seen.clear();
    StepOnto(pawn, 0, 1);
    EXPECT_TRUE(fragile->currentlyOccupied);
    EXPECT_EQ(seen, (std::vector<std::string>{"crack on"}));
    EXPECT_EQ(manager.grid.at(0, 1), 1) << "still ground while stood on";

    StepAway(pawn);
    // The cell turns into a hole in the same frame as the exit, while the element is still playing
    // its leaving animation.
    EXPECT_EQ(manager.grid.at(0, 1), 0);
    EXPECT_FALSE(fragile->currentlyOccupied);
    EXPECT_EQ(seen, (std::vector<std::string>{"crack on", "crack off"}));
    runner.AdvanceSeconds(0.5f);
    EXPECT_FALSE(element.activeSelf()) << "left with its animation, back in its pool";
    EXPECT_EQ(generator.gridGroundCells.get(0, 1), &element) << "the ground entry stays";

    // Red's only way led onto the fragile cell; now it is a hole, both ways are refused.
    for (bool forward : {true, false})
        EXPECT_TRUE(manager.MoveBoxOnGrid(forward, GridManager::kRed, GridManager::kBlue).IsNone());
    // The red pawn never moved on the grid; it was the tagged visitor that broke the cell, and the
    // refused moves wrote nothing.
    EXPECT_EQ(manager.grid.at(0, 2), GridManager::kRed);
}

TEST_F(SpecialCellsTest, APooledFragileCellBreaksItsNewCell) {
    Build(Picture({{F, W}}));
    FragileGround* fragile = At<FragileGround>(0, 0);
    auto& pawn = Visitor(std::string(kBluePawnTag));
    StepOnto(pawn, 0, 0);
    StepAway(pawn);
    runner.AdvanceSeconds(0.5f);
    generator.ClearGrid();
    // The broken element must be back in its pool before the next board is built, or the pointer
    // check below would meet a different object.
    runner.AdvanceSeconds(1);

    Build(Picture({{W, W}, {W, F}}));
    ASSERT_EQ(At<FragileGround>(1, 1), fragile);
    EXPECT_EQ(fragile->gridPosition, (CellIndex{1, 1}));
    EXPECT_FALSE(fragile->currentlyOccupied);
    StepOnto(pawn, 1, 1);
    EXPECT_TRUE(fragile->currentlyOccupied) << "its trigger hears pawns again";
    StepAway(pawn);
    // Only (1, 1) becomes a hole. A cell that kept its old position would have broken (0, 0)
    // instead.
    EXPECT_EQ(manager.grid, Grid::FromRows({{1, 1}, {1, 0}}));
}

TEST_F(SpecialCellsTest, IndicationAloneLeavesTheOccupationAsItIs) {
    Build(Picture({{F}}));
    FragileGround* fragile = At<FragileGround>(0, 0);
    seen.clear();
    fragile->IndicateOccupation(true);
    fragile->IndicateOccupation(false);
    EXPECT_FALSE(fragile->currentlyOccupied);
    // OccupyCell raises the third entry, \"crack on\", itself and also sets the flag; the
    // indication after it adds \"crack off\" but leaves the flag set.
    fragile->OccupyCell();
    fragile->IndicateOccupation(false);
    EXPECT_TRUE(fragile->currentlyOccupied);
    EXPECT_EQ(seen, (std::vector<std::string>{"crack on", "crack off", "crack on", "crack off"}));
}

// ---- Guide cells ----------------------------------------------------------------------------

TEST_F(SpecialCellsTest, GuideCellsTintAndComeBackNeutral) {
    Build(Picture({{W, W}}));
    auto* renderer = GroundAt(0, 0)->GetComponent<engine::MeshRenderer>();
    auto* recolorer = GroundAt(0, 0)->GetComponent<CellRecolorer>();
    recolorer->ToRed(true);
    // Materials are compared by address, so the tile must use the shared tint itself and not a
    // copy that looks the same.
    EXPECT_EQ(renderer->sharedMaterial.get(), &redTint);
    recolorer->ToRed(false);
    EXPECT_EQ(renderer->sharedMaterial.get(), &blueTint);
    clearPredictions.Raise();
    EXPECT_EQ(renderer->sharedMaterial.get(), &neutral);

    // A tinted tile that goes back to its pool comes back neutral.
    recolorer->ToRed(true);
    generator.ClearGrid();
    runner.AdvanceSeconds(1);
    // The renderer pointer is still valid after the clearing because a pooled tile is switched
    // off, not destroyed.
    EXPECT_EQ(renderer->sharedMaterial.get(), &neutral);
}

TEST_F(SpecialCellsTest, ATintBeforeTheFirstStartIsNotTakenForTheCellsOwnLook) {
    // The grid is generated directly, so no frame has run yet when the tint is applied.
    manager.grid = generator.GenerateLevel(Picture({{W}}));
    auto* recolorer = GroundAt(0, 0)->GetComponent<CellRecolorer>();
    recolorer->ToRed(true);  // before the tile's first frame
    // The tile's first start falls into these frames. If it took the current material for its own
    // look, clearing would bring back red instead of neutral.
    runner.AdvanceFrames(2);
    recolorer->ClearMaterial();
    EXPECT_EQ(GroundAt(0, 0)->GetComponent<engine::MeshRenderer>()->sharedMaterial.get(), &neutral);
}

}  // namespace
}  // namespace tandem
