#include "ui/keyboard_navigator.hpp"

#include <gtest/gtest.h>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/toggle.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Key;

// Four buttons in a square in the middle of the screen, one more a screen to the right (another
// page) and a toggle below them.
struct NavigatorScene {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 64};
    engine::HeadlessInput& input =
        engine.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
    engine::Transform* canvas = nullptr;
    KeyboardNavigator* navigator = nullptr;
    std::map<std::string, engine::Button*> buttons;
    engine::Toggle* toggle = nullptr;
    std::vector<std::string> pressed;
    int backs = 0;

    NavigatorScene() {
        engine::Engine::ConstructionScope scope(engine);
        engine::SceneObject& root = engine.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        canvas = &root.transform();
        auto add = [&](const std::string& name, engine::Vec2 at) {
            engine::Button& b =
                ui_kit::MakeButton(engine, name, *canvas, name, engine::Color::White(), {200, 120});
            b.GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
            b.onClick.AddListener([this, name] { pressed.push_back(name); });
            buttons[name] = &b;
        };
        add("TopLeft", {-150, 300});
        add("TopRight", {150, 300});
        add("BottomLeft", {-150, 0});
        add("BottomRight", {150, 0});
        add("OtherPage", {1080, 300});
        engine::RectTransform& t =
            ui_kit::MakeRect(engine, "Toggle", *canvas, {200, 120}, {0.5f, 0.5f}, {0, -300});
        ui_kit::AddImage(t, engine::Color::White());
        toggle = &t.gameObject().AddComponent<engine::Toggle>();
        engine::RectTransform& frame = ui_kit::MakeRect(engine, "Focus", *canvas, {10, 10});
        navigator = &root.AddComponent<KeyboardNavigator>();
        navigator->focusFrame = frame;
        navigator->onBack.Add([this] { ++backs; });
    }
    void Press(Key key) {
        input.KeyDown(key);
        runner.AdvanceFrames(1);
        input.KeyUp(key);
        runner.AdvanceFrames(1);
    }
    std::string Selected() const {
        engine::Selectable* s = navigator->selected();
        return s ? s->gameObject().name : "";
    }
};

TEST(KeyboardNavigator, ArrowsWalkTheVisibleControlsAndEnterPressesThem) {
    NavigatorScene scene;
    scene.runner.AdvanceFrames(1);
    EXPECT_EQ(scene.Selected(), "");
    struct Step {
        Key key;
        const char* selected;
    };
    const Step steps[] = {
        {Key::DownArrow, "TopLeft"},  // the first key only selects the top control
        {Key::RightArrow, "TopRight"},
        {Key::RightArrow, "TopRight"},  // the other page is off
                                        // the screen
        {Key::DownArrow, "BottomRight"},
        {Key::LeftArrow, "BottomLeft"},
        {Key::DownArrow, "Toggle"},
        {Key::UpArrow, "BottomLeft"},
    };
    for (const Step& step : steps) {
        scene.Press(step.key);
        EXPECT_EQ(scene.Selected(), step.selected) << engine::KeyName(step.key);
    }
    scene.Press(Key::Enter);
    EXPECT_EQ(scene.pressed, std::vector<std::string>{"BottomLeft"});
    scene.Press(Key::DownArrow);
    scene.Press(Key::Enter);
    EXPECT_TRUE(scene.toggle->isOn());
    scene.Press(Key::Escape);
    EXPECT_EQ(scene.backs, 1);
    // The frame sits around the selected control.
    engine::RectTransform& frame = *scene.navigator->focusFrame;
    EXPECT_TRUE(frame.gameObject().activeSelf());
    engine::Rect around = frame.canvasRect();
    engine::Rect control = scene.toggle->GetComponent<engine::RectTransform>()->canvasRect();
    EXPECT_NEAR(around.center().x, control.center().x, 0.5f);
    EXPECT_NEAR(around.width, control.width + 24, 0.5f);
}

// Down reaches the next row even when its control sits far to the side and a control further
// down lies straight below (a switch at the end of its row, a list under it).
TEST(KeyboardNavigator, AnArrowGoesToTheNearestRowFirst) {
    NavigatorScene scene;
    {
        engine::Engine::ConstructionScope scope(scene.engine);
        engine::Button& side = ui_kit::MakeButton(scene.engine, "SideSwitch", *scene.canvas, "",
                                                  engine::Color::White(), {120, 80});
        side.GetComponent<engine::RectTransform>()->SetAnchoredPosition({420, -150});
    }
    scene.runner.AdvanceFrames(1);
    scene.navigator->Select(scene.buttons["BottomLeft"]);
    scene.Press(Key::DownArrow);
    EXPECT_EQ(scene.Selected(), "SideSwitch");
    scene.Press(Key::DownArrow);
    EXPECT_EQ(scene.Selected(), "Toggle");
}

// A selected control that is hidden or greyed out (the first world's "<") gives the frame to
// the nearest control that can be pressed.
TEST(KeyboardNavigator, TheFrameNeverRestsOnAControlThatCannotBePressed) {
    NavigatorScene scene;
    scene.runner.AdvanceFrames(1);
    scene.navigator->Select(scene.buttons["TopLeft"]);
    scene.runner.AdvanceFrames(1);
    scene.buttons["TopLeft"]->interactable = false;
    scene.runner.AdvanceFrames(1);
    EXPECT_EQ(scene.Selected(), "TopRight");
    scene.buttons["TopRight"]->gameObject().SetActive(false);
    scene.runner.AdvanceFrames(1);
    EXPECT_EQ(scene.Selected(), "") << "a control gone from the page takes the frame with it";
    EXPECT_FALSE(scene.navigator->focusFrame->gameObject().activeSelf());
}

// A message answered with Enter takes the frame with it: the frame does not pass to a control
// of the screen behind, which the next Enter would press unasked.
TEST(KeyboardNavigator, AnAnsweredMessageLeavesNoControlBehindItSelected) {
    NavigatorScene scene;
    DialogueBox* box = nullptr;
    {
        engine::Engine::ConstructionScope scope(scene.engine);
        box = &BuildDialogueBox(scene.engine, *scene.canvas);
    }
    scene.runner.AdvanceFrames(1);
    box->Message("a new palette", {}, false);
    scene.runner.AdvanceSeconds(1);
    EXPECT_EQ(scene.navigator->selected(), box->defaultButton());
    scene.Press(Key::Enter);
    scene.runner.AdvanceSeconds(2);
    ASSERT_FALSE(box->showing());
    EXPECT_EQ(scene.Selected(), "");
    scene.Press(Key::Enter);
    EXPECT_TRUE(scene.pressed.empty()) << "pressed " << scene.pressed.front();
}

TEST(KeyboardNavigator, UnusableAndCoveredControlsAreSkipped) {
    NavigatorScene scene;
    scene.buttons["TopLeft"]->interactable = false;
    scene.runner.AdvanceFrames(1);
    scene.Press(Key::DownArrow);
    EXPECT_EQ(scene.Selected(), "TopRight");

    // A dialogue in front of everything: only its own button is reachable.
    engine::Button* dialogueButton = nullptr;
    {
        engine::Engine::ConstructionScope scope(scene.engine);
        engine::RectTransform& cover = ui_kit::MakeStretched(scene.engine, "Cover", *scene.canvas);
        ui_kit::AddImage(cover, engine::Color(0, 0, 0, 0.5f));
        dialogueButton = &ui_kit::MakeButton(scene.engine, "Ok", cover.transform(), "OK",
                                             engine::Color::White());
    }
    engine::Button& ok = *dialogueButton;
    ok.onClick.AddListener([&] { scene.pressed.push_back("Ok"); });
    scene.navigator->focusFrame->transform().SetAsLastSibling();
    scene.runner.AdvanceFrames(1);
    EXPECT_EQ(scene.navigator->Candidates(), std::vector<engine::Selectable*>{&ok});
    scene.Press(Key::LeftArrow);  // the old selection is covered: start again on the dialogue
    EXPECT_EQ(scene.Selected(), "Ok");
    scene.Press(Key::Enter);
    EXPECT_EQ(scene.pressed, std::vector<std::string>{"Ok"});
}

}  // namespace
}  // namespace tandem
