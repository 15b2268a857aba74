/*
 * Drives toggles by taps and by their setters, and checks their state, the shown alpha of the
 * linked graphic and the notices sent. Every toggle made by the fixture appends to the same list,
 * so a test with two toggles can read the order of notices across both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/toggle.hpp"

namespace engine {
namespace {

struct ToggleTest : CanvasTest {
    Canvas& canvas = MakeCanvas();
    std::vector<bool> changes;

    Toggle& MakeToggle(const char* name, Vec2 position) {
        RectTransform& r = MakeRect(name, canvas.transform(), position, {100, 100});
        r.gameObject().AddComponent<Image>();
        Toggle& t = r.gameObject().AddComponent<Toggle>();
        t.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
        return t;
    }
};

TEST_F(ToggleTest, ClickFlipsAndNotifiesWhileSetWithoutNotifyIsSilent) {
    Toggle& music = MakeToggle("music", {});
    Image& check = MakeRect("check", music.transform()).gameObject().AddComponent<Image>();
    // Keeps the check mark, a child of the toggle, from being hit by the tap itself.
    check.raycastTarget = false;
    music.graphic = &check;
    music.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(music.isOn());
    EXPECT_FLOAT_EQ(check.shownAlpha(), 1);

    Tap(Screen({0, 0}));
    EXPECT_FALSE(music.isOn());
    EXPECT_FLOAT_EQ(check.shownAlpha(), 0);
    music.SetIsOn(false);  // no change, no notice
    music.SetIsOn(true);
    music.interactable = false;
    Tap(Screen({0, 0}));
    // false comes from the first tap and true from SetIsOn(true); the silent set, the repeated
    // false and the tap while not interactable add nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    ToggleGroup& group = engine.CreateObject("group").AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("a", {-200, 0});
    Toggle& b = MakeToggle("b", {200, 0});
    a.SetGroup(&group);
    b.SetGroup(&group);
    a.SetIsOn(true);
    Tap(Screen({200, 0}));
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true})) << "a on; a turned off, then b on";

    Tap(Screen({200, 0}));
    EXPECT_TRUE(b.isOn()) << "the one that is on cannot be switched off";
    // With this set, a tap on the one that is on turns it off and leaves the group with none.
    group.allowSwitchOff = true;
    Tap(Screen({200, 0}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace engine
