/*
 * Builds a ControlsSetter with three recording schemes and a keyboard input, then checks which
 * scheme is active and whether input is on after each signal. The input type asset picks the
 * scheme, and the setter passes readiness on to that scheme and to the keyboard's canMove. A win
 * locks input off; PlayerReady lifts the lock, but input comes on only with the next
 * ActivateControls(true). Each test runs a frame after Build before it looks at the result.
 */
#include "play/controls_setter.hpp"

#include <gtest/gtest.h>

#include "core/int_value.hpp"
#include "engine/scene_object.hpp"
#include "input_fixture.hpp"
#include "play/pc_input.hpp"

namespace tandem {
namespace {

// A scheme that records what it was told.
struct FakeScheme : engine::Component, IPlayerInput {
    // Keeps each call in order, so a single false can be told apart from no call at all or from a
    // repeated one.
    std::vector<bool> told;
    void PlayerReady(bool ready) override { told.push_back(ready); }
    // Also false before the first call, so a test that must know the scheme was told something
    // compares told instead.
    bool on() const { return !told.empty() && told.back(); }
};

struct ControlsSetterTest : ::testing::Test, testing::InputScene {
    IntValue& type = engine.assets().Create<IntValue>("InputType");
    ControlsSetter* setter = nullptr;
    FakeScheme* schemes[3] = {};  // tap, swipe, four keys
    PCInput* keyboard = nullptr;

    void Build(int inputType) {
        type.value = inputType;
        // The scope lasts until Build returns, so all the wiring below is done before it closes.
        engine::Engine::ConstructionScope scope(engine);
        auto& o = engine.CreateObject("Controls");
        setter = &o.AddComponent<ControlsSetter>();
        setter->inputType = type;
        const char* names[] = {"Tap", "Swipe", "FourKeys"};
        for (int i = 0; i < 3; ++i)
            schemes[i] = &engine.CreateObject(names[i]).AddComponent<FakeScheme>();
        setter->buttonInput = schemes[0]->gameObject();
        setter->swipeInput = schemes[1]->gameObject();
        setter->fourKeysInput = schemes[2]->gameObject();
        keyboard = &engine.CreateObject("Keyboard").AddComponent<PCInput>();
        // Switched on beforehand, so that finding it off later shows the setter locked it.
        keyboard->canMove = true;
        setter->keyboardInput = keyboard;
    }
    // Gives the index of the active scheme, or -1 when none is; a second active scheme fails the
    // expectation.
    int Active() {
        int active = -1;
        for (int i = 0; i < 3; ++i)
            if (schemes[i]->gameObject().activeSelf()) {
                EXPECT_EQ(active, -1) << "one scheme at a time";
                active = i;
            }
        return active;
    }
};

TEST_F(ControlsSetterTest, TheInputTypeSelectsOneSchemeWithInputOff) {
    // Types 0 and 1 pick tap and swipe; 2, and the out-of-range 3 and -1, all end at four keys.
    const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 2}};
    for (auto [inputType, scheme] : table) {
        Build(inputType);
        Frames();
        EXPECT_EQ(Active(), scheme) << "input type " << inputType;
        EXPECT_EQ(setter->activeInput(), schemes[scheme]);
        EXPECT_EQ(schemes[scheme]->told, std::vector<bool>{false});
        EXPECT_FALSE(keyboard->canMove) << "the keyboard starts locked";
        // The next pass builds a new set, so the old objects go first. The canvas stays because
        // the fixture keeps a pointer to its transform; the recording listeners go too, which this
        // test does not need.
        for (engine::Transform* root : engine.roots())
            if (root->gameObject().name != "Canvas") root->gameObject().Destroy();
        Frames();
    }
}

TEST_F(ControlsSetterTest, AWonLevelKeepsEveryInputOffUntilTheNextLevelStarts) {
    Build(2);
    Frames();
    setter->ActivateControls(true);
    EXPECT_TRUE(schemes[2]->on() && keyboard->canMove);
    setter->WinLevel();
    setter->ActivateControls(false);
    setter->ActivateControls(true);  // a ready signal after the win
    EXPECT_FALSE(schemes[2]->on());
    EXPECT_FALSE(keyboard->canMove);
    setter->PlayerReady();
    EXPECT_FALSE(schemes[2]->on()) << "unlocked, but still waiting for the pawns";
    setter->ActivateControls(true);
    EXPECT_TRUE(schemes[2]->on() && keyboard->canMove);
}

TEST_F(ControlsSetterTest, ChangingTheSchemeKeepsTheCurrentReadyState) {
    Build(2);
    Frames();
    setter->ActivateControls(false);  // a move is under way
    type.value = 1;
    setter->ControlsUpdated();
    EXPECT_EQ(Active(), 1);
    EXPECT_FALSE(schemes[1]->on()) << "not turned on in the middle of a move";
    setter->ActivateControls(true);
    type.value = 0;
    setter->ControlsUpdated();
    // The last signal was true, so the newly chosen scheme is on at once without another
    // ActivateControls call.
    EXPECT_TRUE(schemes[0]->on());
    setter->WinLevel();
    type.value = 2;
    setter->ControlsUpdated();
    EXPECT_FALSE(schemes[2]->on()) << "nor after a win";
}

}  // namespace
}  // namespace tandem
