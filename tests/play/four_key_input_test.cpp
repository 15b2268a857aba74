/*
 * Drives a box of four buttons with scripted pointer, touch and key events, and checks its look,
 * its dragging, its saved place and the requests it raises. Build wires the box to the recorded
 * events and to an asset that holds its offset from home. A finished drag stores the offset there
 * and raises the save event, and the next box built on the same asset starts at that place. Tests
 * run a frame after Build so that the box has started before they use it.
 */
#include "play/four_key_input.hpp"

#include <gtest/gtest.h>

#include "core/vector2_value.hpp"
#include "engine/canvas/image.hpp"
#include "engine/scene_object.hpp"
#include "input_fixture.hpp"

namespace tandem {
namespace {

using engine::Vec2;
using testing::Seen;

// The box (200 x 200 at the screen's centre) with its four buttons and the reset button.
struct FourKeyInputTest : ::testing::Test, testing::InputScene {
    // Points into the latest Build; after the object is destroyed it must not be used until Build
    // has run again.
    FourKeyInput* keys = nullptr;
    engine::Button* buttons[4] = {};
    // An asset rather than part of the scene, so the offset outlives the box when a test destroys
    // it and builds another.
    Vector2Value& saved = engine.assets().Create<Vector2Value>("BoxPosition");
    // Recorded in the same list as the move requests, so a test sees at once whether a gesture
    // saved, moved a pawn or did both.
    GameEvent& save = Recorded("SaveOptions");

    void Build() {
        engine::Engine::ConstructionScope scope(engine);
        auto& o = engine.CreateObject("FourKeys", canvas);
        o.AddComponent<engine::RectTransform>();
        keys = &o.AddComponent<FourKeyInput>();
        WireMoves(*keys);
        auto& box =
            engine.CreateObject("Box", &o.transform()).AddComponent<engine::RectTransform>();
        box.sizeDelta = {200, 200};
        keys->boxTransform = box;
        for (int i = 0; i < 4; ++i) {
            auto& b = engine.CreateObject("Key", &box.transform());
            auto& rect = b.AddComponent<engine::RectTransform>();
            rect.sizeDelta = {90, 90};
            // For i = 0 to 3 this gives (50, 50), (50, -50), (-50, 50) and (-50, -50): centres 100
            // apart for buttons 90 wide, which leaves 10 units between neighbours.
            rect.SetAnchoredPosition({i < 2 ? 50.0f : -50.0f, i % 2 ? -50.0f : 50.0f});
            b.AddComponent<engine::Image>();
            buttons[i] = &b.AddComponent<engine::Button>();
            keys->fourButtons.emplace_back(buttons[i]);
            // Letters and arrows are added in the order of the buttons, so one index means the
            // same button in all three lists.
            keys->keyLetters.emplace_back(&engine.CreateObject("Letter", &b.transform()));
            keys->turnArrows.emplace_back(&engine.CreateObject("Arrow", &b.transform()));
        }
        auto& reset = engine.CreateObject("Reset", &o.transform());
        reset.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -600});
        reset.AddComponent<engine::Image>();
        keys->resetPositionButton = reset.AddComponent<engine::Button>();
        keys->savedPosition = saved;
        keys->saveOptions = save;
    }
    bool ResetShown() { return keys->resetPositionButton->gameObject().activeSelf(); }
    // A handle across the top of the box, 200 x 40.
    engine::RectTransform& AddHandle() {
        auto& handle = engine.CreateObject("Handle", &keys->boxTransform->transform())
                           .AddComponent<engine::RectTransform>();
        handle.sizeDelta = {200, 40};
        // The box reaches 100 units above its middle and the handle is 40 high, so a centre at 80
        // sets the two top edges level: 80 + 20 = 100.
        handle.SetAnchoredPosition({0, 80});
        keys->dragHandle = handle;
        return handle;
    }
    // Which face every button shows: "letters", "arrows" or "mixed".
    std::string Face() const {
        // Each activeSelf adds 0 or 1. Only a full set of four with none of the other kind counts,
        // so a single button left behind gives "mixed".
        int letters = 0, arrows = 0;
        for (size_t i = 0; i < 4; ++i) {
            letters += keys->keyLetters[i]->activeSelf();
            arrows += keys->turnArrows[i]->activeSelf();
        }
        if (letters == 4 && arrows == 0) return "letters";
        if (letters == 0 && arrows == 4) return "arrows";
        return "mixed";
    }
};

// The buttons show the keyboard's letters only while the keyboard gave the last input: on a
// touch screen, with the mouse or a gamepad there are no letters to press.
TEST_F(FourKeyInputTest, TheButtonsShowLettersOnlyAfterKeyboardInput) {
    Build();
    Frames();
    EXPECT_EQ(Face(), "arrows") << "before any input";
    struct Step {
        const char* what;
        engine::InputEvent event;
        const char* face;
    };
    // The gamepad step sends a letter key, so the device and not the key has to decide the face.
    // The pointer steps press at (5, 1900), in a corner away from the box, so no button is
    // clicked.
    const Step steps[] = {
        {"a key", engine::InputEvent::KeyDown(engine::Key::E), "letters"},
        {"a click", engine::InputEvent::PointerDown({5, 1900}), "arrows"},
        {"a key again", engine::InputEvent::KeyDown(engine::Key::Q), "letters"},
        {"a gamepad", engine::InputEvent::KeyDown(engine::Key::D, engine::InputDevice::Gamepad),
         "arrows"},
        {"the keyboard", engine::InputEvent::KeyDown(engine::Key::A), "letters"},
        {"a finger", engine::InputEvent::TouchDown(1, {5, 1900}), "arrows"},
    };
    for (const Step& step : steps) {
        input.Queue(step.event);
        Frames(2);
        EXPECT_EQ(Face(), step.face) << step.what;
    }
    // A box built after keyboard input starts with the letters.
    input.Queue(engine::InputEvent::KeyDown(engine::Key::E));
    Frames(2);
    // Only the box goes; the engine and its input stay, so the new box can still learn that the
    // keyboard came last.
    keys->gameObject().Destroy();
    Frames();
    Build();
    Frames();
    EXPECT_EQ(Face(), "letters");
}

TEST_F(FourKeyInputTest, WithAHandleTheBoxIsDraggedOnlyByIt) {
    Build();
    engine::RectTransform& handle = AddHandle();
    Frames();
    Vec2 home = keys->BoxPosition();
    Drag({100, 100}, {300, 400});
    EXPECT_EQ(keys->BoxPosition(), home) << "a drag elsewhere on the screen";
    engine::Vec3 h = handle.transform().position();
    // The handle is 200 wide, so a press 90 to the right of its middle is still on it. The box has
    // to move by the travel, (100, -50), and not jump to centre itself under the pointer.
    Drag({h.x + 90, h.y}, {h.x + 190, h.y - 50});
    EXPECT_EQ(keys->BoxPosition(), home + Vec2(100, -50)) << "a drag by the handle's end";
    EXPECT_TRUE(ResetShown());
}

TEST_F(FourKeyInputTest, TheResetButtonShowsOnlyBeyondTheThreshold) {
    Build();
    Frames();
    // The canvas is 1080 x 1920 on a 1080 x 1920 screen: one unit is one pixel.
    struct Case {
        // The axes are measured separately and 10 is still within the limit: (10, 10) is about
        // 14.1 long yet keeps the button hidden, while (11, 0) shows it.
        Vec2 travel;
        bool shown;
    } cases[] = {{{10, 10}, false}, {{11, 0}, true}, {{0, -11}, true}, {{-10, 10}, false}};
    for (const Case& c : cases) {
        // Back to home before each case; otherwise the travels would add up and a short one could
        // show the button.
        keys->ResetBoxPosition();
        Drag({700, 700}, Vec2{700, 700} + c.travel);
        EXPECT_EQ(ResetShown(), c.shown) << c.travel.x << "," << c.travel.y;
        EXPECT_EQ(keys->BoxPosition(), keys->homePosition() + c.travel) << "moved by the travel";
    }
}

TEST_F(FourKeyInputTest, TheBoxMovesWhileInputIsOffButItsButtonsDoNot) {
    Build();
    Frames();
    // With no handle wired, a drag that begins well outside the box moves it too.
    Drag({100, 100}, {300, 400});
    EXPECT_EQ(keys->BoxPosition(), (keys->homePosition() + Vec2{200, 300}));
    for (engine::Button* b : buttons) EXPECT_FALSE(b->interactable);
    buttons[0]->Press();
    keys->RightPawnMove(true);
    // The drag above may have raised the save event, so that one entry is allowed; a move request
    // from the press or from the direct call would fail.
    EXPECT_TRUE(seen.empty() || seen == Seen{"SaveOptions"});
    keys->PlayerReady(true);
    for (engine::Button* b : buttons) EXPECT_TRUE(b->interactable);
}

TEST_F(FourKeyInputTest, RepeatedPressesShakeAButtonAroundItsOwnPlace) {
    Build();
    Frames();
    keys->PlayerReady(true);
    engine::Vec3 home = buttons[0]->transform().localPosition;
    // Each press comes while the shake of the one before is still running. If the displaced
    // position were taken as the place to return to, the button would drift and not end at home.
    for (int i = 0; i < 5; ++i) {
        buttons[0]->Press();
        runner.AdvanceSeconds(0.15f);
    }
    EXPECT_NE(buttons[0]->transform().localPosition, home) << "shaking";
    runner.AdvanceSeconds(keys->shakeDuration + 0.1f);
    EXPECT_EQ(buttons[0]->transform().localPosition, home);
}

TEST_F(FourKeyInputTest, TheDraggedPlaceIsSavedAndComesBackInTheNextScene) {
    Build();
    Frames();
    seen.clear();
    Drag({500, 500}, {400, 650});
    EXPECT_EQ(saved.value, (Vec2{-100, 150})) << "the offset from home";
    EXPECT_EQ(seen, Seen{"SaveOptions"});
    Drag({500, 500}, {500, 500});  // a tap: nothing new to save
    EXPECT_EQ(seen, Seen{"SaveOptions"});

    keys->gameObject().Destroy();
    Frames();
    Build();
    Frames();
    EXPECT_EQ(keys->BoxPosition(), (keys->homePosition() + Vec2{-100, 150}));
    EXPECT_TRUE(ResetShown());
    keys->ResetBoxPosition();
    // Resetting also writes a zero offset to the asset, so the old place does not come back with
    // the next box.
    EXPECT_EQ(saved.value, (Vec2{0, 0}));
}

TEST_F(FourKeyInputTest, AClickOnAButtonPressesItButALongDragByItDoesNot) {
    Build();
    FourKeyInput* k = keys;
    // Build leaves the buttons' clicks unconnected, so the test links this one itself; true asks
    // for the forward move, heard as redForward.
    buttons[0]->onClick.AddListener([k] { k->RightPawnMove(true); });
    Frames();
    keys->PlayerReady(true);
    engine::Vec3 p = buttons[0]->transform().position();
    Drag({p.x, p.y}, {p.x, p.y});
    EXPECT_EQ(seen, Seen{"redForward"});
    seen.clear();
    p = buttons[0]->transform().position();
    Drag({p.x, p.y}, {p.x + 200, p.y});
    // The box travels with the pointer, so the release lands on the same button again; even so,
    // only the save is heard and no redForward.
    EXPECT_EQ(seen, Seen{"SaveOptions"});
    for (engine::Button* b : buttons) EXPECT_TRUE(b->interactable) << "back on after the drag";
}

}  // namespace
}  // namespace tandem
