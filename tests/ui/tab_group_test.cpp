/*
 * Drives tab groups and shaped buttons with a simulated pointer and checks what the player would
 * see and which callbacks ran. A pointer call only takes effect through the frame advanced after
 * it, so the helpers always pair the two. TabScene turns sprites and pages into short strings with
 * one character per tab, left to right, which the tests compare whole. The shaped button test
 * builds its own smaller scene.
 */
#include "ui/tab_group.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "engine/canvas/canvas.hpp"
#include "ui/custom_button_shape.hpp"
#include "ui/tab_button.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Vec2;

// Three tabs in a row across the middle of a 1080 x 1920 screen, each with a page, driven by
// the pointer; what their responses run is written to `calls`.
struct TabScene {
    // Declared first because the runner, the input and the sprites below are all initialized from
    // it.
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 64};
    // The engine takes over the unique_ptr; this reference is kept for the pointer calls.
    engine::HeadlessInput& input =
        engine.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
    TabGroup* group = nullptr;
    std::vector<TabButton*> tabs;
    std::vector<std::string> calls;
    engine::Sprite& idle = engine.assets().Create<engine::Sprite>("idle");
    engine::Sprite& hover = engine.assets().Create<engine::Sprite>("hover");
    engine::Sprite& selected = engine.assets().Create<engine::Sprite>("selected");

    TabScene() {
        engine::Engine::ConstructionScope scope(engine);
        engine::SceneObject& root = engine.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        group = &root.AddComponent<TabGroup>();
        group->tabIdle = idle;
        group->tabHover = hover;
        group->tabSelected = selected;
        for (int i = 0; i < 3; ++i) {
            std::string name = "Tab" + std::to_string(i);
            // Centres lie 350 apart and tabs are 300 wide, which leaves gaps of 50. Over() repeats
            // this sum in screen units: 190, 540 and 890 across, at half height 960.
            engine::RectTransform& rect =
                ui_kit::MakeRect(engine, name, root.transform(), {300, 150}, {0.5f, 0.5f},
                                 {-350.0f + 350.0f * i, 0});
            ui_kit::AddImage(rect, engine::Color::White());
            auto& tab = rect.gameObject().AddComponent<TabButton>();
            tab.tabGroup = *group;
            // The page's centre is 600 from the row's. Less half the page, 300, and half a tab,
            // 75, that leaves 225 between them, so an open page covers no tab.
            tab.tabPage = ui_kit::MakeRect(engine, name + "Page", root.transform(), {900, 600},
                                           {0.5f, 0.5f}, {0, -600})
                              .gameObject();
            // The name is captured by value because it dies with this loop pass. Capturing `this`
            // ties the handlers to the scene's address, so a TabScene must not be copied or moved.
            tab.onTabSelected.Add([this, name] { calls.push_back(name + " selected"); });
            tab.onTabDeselected.Add([this, name] { calls.push_back(name + " deselected"); });
            tabs.push_back(&tab);
        }
    }
    static Vec2 Over(int tab) { return {540 - 350.0f + 350.0f * tab, 960}; }
    void MoveTo(Vec2 at) {
        input.PointerMove(at);
        runner.AdvanceFrames(1);
    }
    // Press and release get a frame each, and the pointer stays over the tab afterwards.
    void Click(int tab) {
        input.PointerDown(Over(tab));
        runner.AdvanceFrames(1);
        input.PointerUp(Over(tab));
        runner.AdvanceFrames(1);
    }
    // Each tab's look: i idle, h hover, s selected.
    std::string Looks() const {
        std::string looks;
        for (TabButton* tab : tabs) {
            engine::Sprite* s = tab->background()->sprite.get();
            // Sprites are told apart by address. A missing or unexpected one gives '?', which
            // fails the comparison with a readable string.
            looks += s == &idle ? 'i' : s == &hover ? 'h' : s == &selected ? 's' : '?';
        }
        return looks;
    }
    // Each tab's page: + shown, - hidden.
    std::string Pages() const {
        std::string pages;
        for (TabButton* tab : tabs) pages += tab->tabPage->activeSelf() ? '+' : '-';
        return pages;
    }
};

TEST(TabGroup, TabsJoinOnStartWithTheirPagesHidden) {
    TabScene scene;
    scene.runner.AdvanceFrames(1);
    ASSERT_EQ(scene.group->tabButtons().size(), 3u);
    EXPECT_EQ(scene.group->selectedTab(), nullptr);
    EXPECT_EQ(scene.Pages(), "---");
}

TEST(TabGroup, HoverShowsOnlyOnTabsThatAreNotSelected) {
    TabScene scene;
    scene.runner.AdvanceFrames(1);
    scene.Click(0);
    EXPECT_EQ(scene.Looks(), "sii");
    struct Step {
        const char* what;
        Vec2 at;
        const char* looks;
    };
    // The steps build on each other: going from "shi" to "sih" also shows that the tab just left
    // returns to idle.
    const Step steps[] = {
        {"over the selected tab", TabScene::Over(0), "sii"},
        {"over another tab", TabScene::Over(1), "shi"},
        {"on to the third", TabScene::Over(2), "sih"},
        {"off every tab", {540, 1800}, "sii"},
    };
    for (const Step& step : steps) {
        scene.MoveTo(step.at);
        EXPECT_EQ(scene.Looks(), step.looks) << step.what;
    }
}

TEST(TabGroup, SelectingAnotherTabDeselectsTheFirstAndShowsOnlyItsPage) {
    TabScene scene;
    scene.runner.AdvanceFrames(1);
    scene.Click(0);
    EXPECT_EQ(scene.Pages(), "+--");
    scene.Click(2);
    // The first click deselects nothing, and on the second the old tab's response runs before the
    // new one's.
    EXPECT_EQ(scene.calls,
              (std::vector<std::string>{"Tab0 selected", "Tab0 deselected", "Tab2 selected"}));
    EXPECT_EQ(scene.group->selectedTab(), scene.tabs[2]);
    EXPECT_EQ(scene.Pages(), "--+");
    // The pointer still rests on the clicked tab: it keeps the selected look.
    EXPECT_EQ(scene.Looks(), "iis");
}

// A round button over a square one: a press on the round button's transparent corner reaches
// the square one behind it, a press on its disc does not.
TEST(CustomButtonShape, PressesPassThroughThePictureTransparentParts) {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 64};
    auto& input = engine.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
    std::vector<std::string> pressed;
    {
        engine::Engine::ConstructionScope scope(engine);
        engine::SceneObject& root = engine.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        for (const char* name : {"Square", "Round"}) {
            engine::Button& b = ui_kit::MakeButton(engine, name, root.transform(), "",
                                                   engine::Color::White(), {400, 400});
            // `name` points to a string literal, so the captured pointer stays valid after the
            // loop.
            b.onClick.AddListener([&pressed, name] { pressed.push_back(name); });
            if (std::string(name) == "Round") {
                b.GetComponent<engine::Image>()->sprite = ShapeSprite(engine, "disc", 2);
                b.gameObject().AddComponent<CustomButtonShape>();
            }
        }
    }
    runner.AdvanceFrames(1);
    // The buttons reach 200 from their centre. The second point is 190 out on both axes, so inside
    // the square, but about 269 from the centre, beyond a disc of radius 200.
    for (Vec2 at : {Vec2{540, 960}, Vec2{540 + 190, 960 + 190}}) {
        input.PointerDown(at);
        runner.AdvanceFrames(1);
        input.PointerUp(at);
        runner.AdvanceFrames(1);
    }
    // Two entries in all, so neither press reached both buttons.
    EXPECT_EQ(pressed, (std::vector<std::string>{"Round", "Square"}));
}

}  // namespace
}  // namespace tandem
