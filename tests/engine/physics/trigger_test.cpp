#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes "<own name> enter|exit <other object's tag>" for every notification it gets.
struct TriggerLog : Component {
    Log* log = nullptr;
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        log->push_back(gameObject().name + " enter " + other.gameObject().tag);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        log->push_back(gameObject().name + " exit " + other.gameObject().tag);
    }
};

struct TriggerTest : ::testing::Test {
    Log log;  // outlives the engine, whose shutdown may still report exits
    Engine engine;
    HeadlessRunner runner{engine, 1.0f / 64.0f};

    BoxCollider& MakeBox(const std::string& name, Vec3 position, Vec3 size, bool trigger,
                         const std::string& tag = "Untagged") {
        SceneObject& o = engine.CreateObject(name);
        o.tag = tag;
        o.transform().localPosition = position;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        o.AddComponent<TriggerLog>().log = &log;
        return box;
    }
    void Step() {
        log.clear();
        runner.AdvanceFrames(1);
    }
};

// --- The board: a pawn stepping one cell ------------------------------------------------------

// Cells 1 unit wide with 0.2 between them; a cell's trigger covers its 1 x 1 footprint and
// reaches up to the pawns, which stand one unit higher and carry a small centred box.
constexpr float kPitch = 1.2f;
constexpr int kSide = 5;

struct BoardTriggerTest : TriggerTest {
    void SetUp() override {
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                BoxCollider& cell = MakeBox(CellName(r, c), CellCentre(r, c), {1, 1, 1}, true);
                cell.center = {0, 0.75f, 0};
            }
    }
    static std::string CellName(int r, int c) {
        return "cell" + std::to_string(r) + std::to_string(c);
    }
    static Vec3 CellCentre(int r, int c) { return {r * kPitch, 0, c * kPitch}; }
    static Vec3 PawnAt(int r, int c) { return CellCentre(r, c) + Vec3{0, 1, 0}; }
};

float Linear(float t) {
    return t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
// Back easings with the usual overshoot of 1.70158: InBack first swings back about 10 % of the
// way, OutBack swings past the end by as much.
float InBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}
float OutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

TEST_F(BoardTriggerTest, OneStepLeavesTheOldCellAndEntersTheNewOneOnly) {
    struct Easing {
        const char* name;
        float (*f)(float);
    };
    const Easing easings[] = {
        {"Linear", Linear}, {"OutQuad", OutQuad}, {"InBack", InBack}, {"OutBack", OutBack}};
    // Straight and diagonal neighbours of the middle cell: the steps a turning pawn takes.
    const int steps[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    BoxCollider& red = MakeBox("red", PawnAt(2, 2), {0.2f, 0.2f, 0.2f}, false, "Red");
    BoxCollider& blue = MakeBox("blue", PawnAt(0, 2), {0.2f, 0.2f, 0.2f}, false, "Blue");
    Step();
    EXPECT_EQ(log, (Log{"cell02 enter Blue", "blue enter Untagged", "cell22 enter Red",
                        "red enter Untagged"}));

    for (const Easing& easing : easings) {
        for (int frames : {1, 7, 42}) {  // 0.7 s at 60 frames a second is 42 frames
            for (auto step : steps) {
                int r = 2 + step[0], c = 2 + step[1];
                red.transform().localPosition = PawnAt(2, 2);
                Step();
                Log seen;
                for (int f = 1; f <= frames; ++f) {
                    float t = easing.f(static_cast<float>(f) / frames);
                    red.transform().localPosition = Lerp(PawnAt(2, 2), PawnAt(r, c), t);
                    Step();
                    seen.insert(seen.end(), log.begin(), log.end());
                }
                EXPECT_EQ(seen, (Log{"cell22 exit Red", "red exit Untagged",
                                     CellName(r, c) + " enter Red", "red enter Untagged"}))
                    << easing.name << " over " << frames << " frames to " << r << "," << c;
                // Back to the middle for the next case.
                red.transform().localPosition = PawnAt(2, 2);
                Step();
                EXPECT_EQ(log.size(), 4u);
            }
        }
    }
    EXPECT_TRUE(engine.Get<Physics>().AreTouching(
        blue, *engine.FindByName("cell02")->GetComponent<BoxCollider>()))
        << "the standing pawn never left its cell";
}

TEST_F(BoardTriggerTest, ABoxAsWideAsTheGapCrossesItWithoutTouchingEitherCell) {
    // At the half-way point of a straight step the pawn sits in the gap, touching nothing.
    BoxCollider& red = MakeBox("red", PawnAt(2, 2), {0.2f, 0.2f, 0.2f}, false, "Red");
    Step();
    red.transform().localPosition = Lerp(PawnAt(2, 2), PawnAt(2, 3), 0.5f);
    Step();
    EXPECT_EQ(log, (Log{"cell22 exit Red", "red exit Untagged"}));
    red.transform().localPosition = Lerp(PawnAt(2, 2), PawnAt(3, 3), 0.5f);
    Step();
    EXPECT_TRUE(log.empty()) << "nor any of the four cells around a diagonal's midpoint";
}

// --- Overlap rules ---------------------------------------------------------------------------

TEST_F(TriggerTest, TouchingAtAFaceEdgeOrCornerIsNoOverlap) {
    struct Case {
        Vec3 position;
        bool overlaps;
    };
    // A unit trigger at the origin against a half-unit box; the numbers are exact in floats.
    const std::vector<Case> cases = {
        {{0.75f, 0, 0}, false},
        {{0.7499f, 0, 0}, true},
        {{0, -0.75f, 0}, false},
        {{0.75f, 0.75f, 0}, false},
        {{0.75f, 0.75f, 0.75f}, false},
        {{0.5f, 0.5f, 0.5f}, true},
        {{0, 0, 0}, true},
        {{2, 0, 0}, false},
    };
    BoxCollider& cell = MakeBox("cell", {0, 0, 0}, {1, 1, 1}, true);
    BoxCollider& box = MakeBox("box", {9, 9, 9}, {0.5f, 0.5f, 0.5f}, false);
    Step();
    for (const Case& c : cases) {
        box.transform().localPosition = {9, 9, 9};
        Step();
        box.transform().localPosition = c.position;
        Step();
        EXPECT_EQ(engine.Get<Physics>().AreTouching(cell, box), c.overlaps)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
        EXPECT_EQ(log.size(), c.overlaps ? 2u : 0u);
    }
}

TEST_F(TriggerTest, WhichPairsReport) {
    MakeBox("a", {0, 0, 0}, {1, 1, 1}, false, "A");
    MakeBox("b", {0.5f, 0, 0}, {1, 1, 1}, false, "B");
    Step();
    EXPECT_TRUE(log.empty()) << "two plain colliders report nothing";

    MakeBox("t", {-0.5f, 0, 0}, {1, 1, 1}, true, "T");
    Step();
    // Trigger first, then the other side; pairs in the order the colliders were enabled.
    EXPECT_EQ(log, (Log{"t enter A", "a enter T"}));

    MakeBox("u", {-1.2f, 0, 0}, {1, 1, 1}, true, "U");
    Step();
    EXPECT_EQ(log, (Log{"t enter U", "u enter T"})) << "two triggers report to each other";
}

TEST_F(TriggerTest, BoxesFollowTheirTransformAndParents) {
    BoxCollider& cell = MakeBox("cell", {0, 0, 0}, {1, 1, 1}, true);
    SceneObject& board = engine.CreateObject("board");
    board.transform().localScale = {3, 1, 1};
    cell.transform().SetParent(&board.transform(), false);  // now 3 wide
    BoxCollider& pawn = MakeBox("pawn", {1.4f, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Red");
    pawn.center = {0, 0, 0};
    Step();
    EXPECT_EQ(log, (Log{"cell enter Red", "pawn enter Untagged"}));

    // A quarter turn of the board swaps its width into depth: the pawn is out.
    board.transform().localRotation = Quat::Euler(0, 90, 0);
    Step();
    EXPECT_EQ(log, (Log{"cell exit Red", "pawn exit Untagged"}));
    pawn.transform().localPosition = {0, 0, 1.4f};
    pawn.center = {0, 0, 0};
    Step();
    EXPECT_EQ(log, (Log{"cell enter Red", "pawn enter Untagged"}));
    // The box's own centre offset moves it too.
    pawn.center = {0, 0, 0.3f};
    Step();
    EXPECT_EQ(log, (Log{"cell exit Red", "pawn exit Untagged"}));
}

// Among many colliders that stay put, the pass keeps their bounds from frame to frame; a trigger
// that only its grandparent moves must still be seen to move, and the others still heard.
TEST_F(TriggerTest, AmongRestingCollidersAMoveFarUpTheChainIsSeen) {
    for (int i = 0; i < 20; ++i)
        MakeBox("rest" + std::to_string(i), {10.0f + 2 * i, 0, 0}, {1, 1, 1}, true);
    SceneObject& top = engine.CreateObject("top");
    SceneObject& middle = engine.CreateObject("middle");
    middle.transform().SetParent(&top.transform(), false);
    BoxCollider& cell = MakeBox("cell", {0, 0, 0}, {1, 1, 1}, true);
    cell.transform().SetParent(&middle.transform(), false);
    MakeBox("pawn", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Red");
    Step();
    EXPECT_EQ(log, (Log{"cell enter Red", "pawn enter Untagged"}));
    Step();
    EXPECT_TRUE(log.empty());
    top.transform().localPosition = {0, 0, 5};
    Step();
    EXPECT_EQ(log, (Log{"cell exit Red", "pawn exit Untagged"}));
    top.transform().localPosition = {10, 0, 0};  // onto the first resting trigger
    Step();
    EXPECT_EQ(log, (Log{"rest0 enter Untagged", "cell enter Untagged"}));
}

TEST_F(TriggerTest, JumpingAcrossInOneFrameSendsTheExitBeforeTheEnter) {
    MakeBox("left", {0, 0, 0}, {1, 1, 1}, true);
    MakeBox("right", {3, 0, 0}, {1, 1, 1}, true);
    BoxCollider& pawn = MakeBox("pawn", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Red");
    Step();
    pawn.transform().localPosition = {3, 0, 0};
    Step();
    EXPECT_EQ(log, (Log{"left exit Red", "pawn exit Untagged", "right enter Red",
                        "pawn enter Untagged"}));
}

// --- Leaving by disabling, deactivating, destroying ------------------------------------------

TEST_F(TriggerTest, EveryWayOfLeavingSendsOneExitAtOnce) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider& pawn)> leave;
        Log expected;  // what is sent at the moment of leaving
    };
    const std::vector<Case> cases = {
        {"collider disabled",
         [](BoxCollider& p) { p.SetEnabled(false); },
         {"cell exit Red", "pawn exit Untagged"}},
        {"object deactivated",
         [](BoxCollider& p) { p.gameObject().SetActive(false); },
         {"cell exit Red"}},
        {"parent deactivated",
         [this](BoxCollider& p) {
             SceneObject& holder = engine.CreateObject("holder");
             p.transform().SetParent(&holder.transform());
             holder.SetActive(false);
         },
         {"cell exit Red"}},
        {"collider destroyed",
         [this](BoxCollider& p) {
             engine.Destroy(p);
             runner.AdvanceFrames(1);
         },
         {"cell exit Red", "pawn exit Untagged"}},
        {"object destroyed",
         [this](BoxCollider& p) {
             p.gameObject().Destroy();
             runner.AdvanceFrames(1);
         },
         {"cell exit Red"}},
    };
    BoxCollider& cell = MakeBox("cell", {0, 0, 0}, {1, 1, 1}, true);
    for (const Case& c : cases) {
        BoxCollider& pawn = MakeBox("pawn", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Red");
        Step();
        ASSERT_EQ(log, (Log{"cell enter Red", "pawn enter Untagged"})) << c.name;
        log.clear();
        c.leave(pawn);
        EXPECT_EQ(log, c.expected) << c.name;
        runner.AdvanceFrames(3);
        EXPECT_EQ(log, c.expected) << c.name << ": nothing more later";
        EXPECT_EQ(engine.Get<Physics>().colliderCount(), 1) << c.name;
        (void)cell;
        if (SceneObject* left = engine.FindByName("pawn")) left->Destroy();
        if (SceneObject* holder = engine.FindByName("holder")) holder->Destroy();
        runner.AdvanceFrames(1);
    }
}

TEST_F(TriggerTest, DisablingTheTriggerItselfAlsoEndsTheOverlap) {
    BoxCollider& cell = MakeBox("cell", {0, 0, 0}, {1, 1, 1}, true);
    MakeBox("pawn", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Red");
    Step();
    log.clear();
    cell.gameObject().SetActive(false);  // the cell goes back to its pool
    EXPECT_EQ(log, (Log{"pawn exit Untagged"}));
    cell.gameObject().SetActive(true);
    EXPECT_EQ(log.size(), 1u) << "re-entering waits for the pass";
    Step();
    EXPECT_EQ(log, (Log{"cell enter Red", "pawn enter Untagged"}));
}

TEST_F(TriggerTest, EnablingInsideATriggerEntersAtTheNextPassAndDisabledComponentsStillHear) {
    MakeBox("cell", {0, 0, 0}, {1, 1, 1}, true);
    BoxCollider& pawn = MakeBox("pawn", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Red");
    pawn.SetEnabled(false);
    pawn.gameObject().GetComponent<TriggerLog>()->SetEnabled(false);
    Step();
    EXPECT_TRUE(log.empty());
    pawn.SetEnabled(true);
    pawn.SetEnabled(false);
    pawn.SetEnabled(true);
    EXPECT_TRUE(log.empty()) << "no exit for an overlap that was never reported";
    Step();
    EXPECT_EQ(log, (Log{"cell enter Red", "pawn enter Untagged"}))
        << "a disabled component is still told, so it can react by enabling itself";
}

TEST_F(TriggerTest, AHandlerThatSwitchesOffAnotherColliderMidPass) {
    // The two cells overlap each other, and the pawn overlaps both. The first cell hears of the
    // second and switches it off at once: the first is told it left, the second, which had not
    // yet been told of the first, hears nothing of it, and the pawn never meets the second.
    BoxCollider& first = MakeBox("first", {0, 0, 0}, {1, 1, 1}, true);
    BoxCollider& second = MakeBox("second", {0.2f, 0, 0}, {1, 1, 1}, true);
    (void)first;
    first.gameObject().GetComponent<TriggerLog>()->onEnter = [&](Collider&) {
        second.SetEnabled(false);
    };
    MakeBox("pawn", {0.1f, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Red");
    Step();
    EXPECT_EQ(log, (Log{"first enter Untagged", "first exit Untagged", "first enter Red",
                        "pawn enter Untagged"}));
    Step();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
