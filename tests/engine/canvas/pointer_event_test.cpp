/*
 * Sends simulated taps, moves, presses and touches at overlapping canvas objects and checks who
 * receives them, what gets clicked and how button tints react. The fixture owns one canvas and a
 * click log to which buttons made by its helper append their names, so the log's order shows which
 * button each tap reached. Probe components record lower-level events and drags in the same way.
 * Logs build up across taps, so a test clears them where it wants a fresh expectation, and tints
 * that depend on changed settings are read after advancing the runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"

namespace engine {
namespace {

// Records every pointer event its object receives as "<object>.<event>".
struct PointerProbe : Component,
                      IPointerEnterHandler,
                      IPointerExitHandler,
                      IPointerDownHandler,
                      IPointerUpHandler,
                      IPointerClickHandler {
    // Must be set before the first event, since Note dereferences it unchecked. Pointing several
    // probes at one vector records the order of events across objects, not just within each.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject().name + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

struct PointerEventTest : CanvasTest {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> clicks;

    // A button with an image, logging its clicks by name.
    Button& MakeButton(const std::string& name, Transform& parent, Vec2 position = {},
                       Vec2 size = {200, 200}) {
        RectTransform& r = MakeRect(name, parent, position, size);
        r.gameObject().AddComponent<Image>();
        Button& b = r.gameObject().AddComponent<Button>();
        // Goes in the authored list, which RemoveAllListeners leaves alone. The name is captured
        // by value because the reference parameter may not outlive this call.
        b.onClick.authored.Add([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST_F(PointerEventTest, ClickGoesToTheTopMostTargetAndThroughGroupsThatDoNotBlock) {
    MakeButton("back", canvas.transform());
    RectTransform& overlay = MakeRect("overlay", canvas.transform(), {}, {400, 400});
    CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();
    MakeButton("front", overlay.transform());

    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"})) << "later siblings lie on top";

    // The group sits on the parent of front, so front drops out of hit tests and the tap falls
    // through to back. The log is not cleared, hence two entries.
    group.blocksRaycasts = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));

    // A group further up decides for everything below it, whatever the inner groups say.
    group.blocksRaycasts = true;
    // This group is above both buttons, so neither can be hit although the inner group blocks
    // again. The count staying at 2 shows the tap added nothing.
    canvas.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerEventTest, NonInteractableButtonTakesTheClickWithoutRunningIt) {
    MakeButton("back", canvas.transform());
    Button& front = MakeButton("front", canvas.transform());
    struct Case {
        const char* what;
        std::function<void()> disable;
        std::function<void()> restore;
    };
    CanvasGroup& group = front.gameObject().AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"interactable off", [&] { front.interactable = false; },
         [&] { front.interactable = true; }},
        {"group not interactable", [&] { group.interactable = false; },
         [&] { group.interactable = true; }},
        {"component disabled", [&] { front.SetEnabled(false); }, [&] { front.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        c.disable();
        EXPECT_FALSE(front.IsInteractable());
        Tap(Screen({0, 0}));
        EXPECT_TRUE(clicks.empty()) << "neither the button nor what lies behind it is pressed";
        // A direct call skips the hit test, so this shows that the press itself respects
        // interactability.
        front.Press();
        EXPECT_TRUE(clicks.empty());
        // Undoing the change and tapping again proves the setting alone stopped the click, and
        // leaves a working button for the next case.
        c.restore();
        Tap(Screen({0, 0}));
        EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
    }
}

TEST_F(PointerEventTest, AlphaThresholdLetsClicksThroughTransparentPixels) {
    MakeButton("back", canvas.transform(), {}, {400, 400});
    Button& shaped = MakeButton("shaped", canvas.transform(), {}, {200, 100});
    // Two pixels side by side: an opaque left one, a nearly transparent right one.
    Sprite& sprite = engine.assets().Create<Sprite>("half");
    // Four bytes a pixel, alpha last. The right pixel's alpha is 12 / 255, about 0.047, which is
    // under the 0.1 threshold set below.
    sprite.SetPixels(2, 1, {255, 255, 255, 255, 255, 255, 255, 12});
    Image& image = *shaped.gameObject().GetComponent<Image>();
    image.sprite = &sprite;

    // The button is 200 wide and centred, so each pixel stretches over 100 units and these points
    // are the middles of the two pixels.
    const Vec2 left = Screen({-50, 0}), right = Screen({50, 0});
    Tap(left);
    Tap(right);
    EXPECT_EQ(clicks, (std::vector<std::string>{"shaped", "shaped"})) << "no threshold: all hit";

    clicks.clear();
    image.alphaHitTestMinimumThreshold = 0.1f;
    Tap(left);
    Tap(right);
    EXPECT_EQ(clicks, (std::vector<std::string>{"shaped", "back"}));

    // Without pixels the sprite counts as opaque.
    clicks.clear();
    // The threshold is still 0.1 here, so the same right-hand point that fell through to back now
    // hits shaped.
    sprite.SetPixels(2, 1, {});
    Tap(right);
    EXPECT_EQ(clicks, (std::vector<std::string>{"shaped"}));
}

TEST_F(PointerEventTest, HigherSortingOrderCanvasLiesOnTop) {
    Canvas& overlay = MakeCanvas("overlay", 5);
    MakeButton("on overlay", overlay.transform());
    // Created after the overlay's button, so being added later cannot be why the overlay wins; its
    // sorting order of 5 is.
    MakeButton("on main", canvas.transform());
    Tap(Screen({0, 0}));
    overlay.sortingOrder = -1;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"on overlay", "on main"}));
}

TEST_F(PointerEventTest, WhatIsNotARaycastTargetIsNotHit) {
    MakeButton("back", canvas.transform());
    Button& front = MakeButton("front", canvas.transform());
    Image& image = *front.gameObject().GetComponent<Image>();
    struct Case {
        const char* what;
        std::function<void(bool)> set;  // true: take it out of hit tests
    };
    const Case cases[] = {
        {"raycastTarget off", [&](bool out) { image.raycastTarget = !out; }},
        {"graphic disabled", [&](bool out) { image.SetEnabled(!out); }},
        {"object inactive", [&](bool out) { front.gameObject().SetActive(!out); }},
        {"scaled to nothing",
         [&](bool out) { front.transform().localScale = out ? Vec3::Zero() : Vec3::One(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // Each case taps once with the front button out of hit tests and once with it back in, so
        // back then front is the only right log: the change must both take effect and be undone.
        c.set(true);
        Tap(Screen({0, 0}));
        c.set(false);
        Tap(Screen({0, 0}));
        EXPECT_EQ(clicks, (std::vector<std::string>{"back", "front"}));
    }
    // Opacity plays no part: an invisible control still takes the tap.
    clicks.clear();
    front.gameObject().AddComponent<CanvasGroup>().alpha = 0;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
}

TEST_F(PointerEventTest, EventsBubbleToTheNearestHandlerAndClickNeedsTheSameTarget) {
    std::vector<std::string> log;
    RectTransform& tab = MakeRect("tab", canvas.transform(), {-200, 0}, {200, 200});
    tab.gameObject().AddComponent<Image>();
    tab.gameObject().AddComponent<PointerProbe>().log = &log;
    // The label covers the tab and is hit first; having no handler, it passes events up.
    RectTransform& label = MakeRect("label", tab.transform(), {}, {200, 200});
    label.gameObject().AddComponent<Text>();
    RectTransform& other = MakeRect("other", canvas.transform(), {200, 0}, {200, 200});
    other.gameObject().AddComponent<Image>();
    other.gameObject().AddComponent<PointerProbe>().log = &log;

    // The tab spans -300 to -100 along x and -100 to 100 along y, so both moves land on it and
    // only the first produces an enter.
    MoveTo(Screen({-200, 0}));
    MoveTo(Screen({-150, 50}));  // moving inside sends nothing new
    Tap(Screen({-200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"tab.enter", "tab.down", "tab.up", "tab.click"}));

    log.clear();
    Down(Screen({-200, 0}));
    MoveTo(Screen({200, 0}));
    // The release goes to the object that took the press, not to the one under the pointer, which
    // is why the log ends in tab.up and other gets no up.
    Up(Screen({200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"tab.down", "tab.exit", "other.enter", "tab.up"}))
        << "released over another object: no click anywhere";

    log.clear();
    // The pointer was left over other, whose top edge is at y 100, so moving to 600 leaves it and
    // enters nothing that logs.
    MoveTo(Screen({0, 600}));
    EXPECT_EQ(log, (std::vector<std::string>{"other.exit"}));
}

TEST_F(PointerEventTest, ButtonTintFollowsHoverPressAndInteractable) {
    Button& b = MakeButton("b", canvas.transform());
    Image& image = *b.gameObject().GetComponent<Image>();
    MoveTo(Screen({0, 0}));
    EXPECT_EQ(image.stateTint(), b.colors.highlightedColor);
    Down(Screen({0, 0}));
    EXPECT_EQ(image.stateTint(), b.colors.pressedColor);
    Up(Screen({0, 0}));
    // The release leaves the pointer over the button, so it has to move off before the normal
    // colour can be expected.
    MoveTo(Screen({0, 700}));
    EXPECT_EQ(image.stateTint(), b.colors.normalColor);
    b.interactable = false;
    // No pointer event follows this change, so the tint is given a frame to pick it up.
    runner.AdvanceFrames(1);
    EXPECT_EQ(image.stateTint(), b.colors.disabledColor);
    EXPECT_EQ(image.color, Color::White()) << "the authored colour is never overwritten";
}

// A button remembers the canvas groups above it between frames; whatever changes them must show
// in its next tint: a group switched off or made interactable again, a group added or destroyed
// above it, the button moved under another parent.
TEST_F(PointerEventTest, ButtonTintFollowsTheGroupsAboveItAsTheTreeChanges) {
    RectTransform& panel = MakeRect("panel", canvas.transform(), {}, {600, 600});
    // Same place and size as panel, so reparenting the button changes only which groups lie above
    // it.
    RectTransform& other = MakeRect("other", canvas.transform(), {}, {600, 600});
    Button& b = MakeButton("b", panel.transform());
    Image& image = *b.gameObject().GetComponent<Image>();
    auto tintAfterAFrame = [&] {
        runner.AdvanceFrames(1);
        return image.stateTint();
    };
    const Color normal = b.colors.normalColor, disabled = b.colors.disabledColor;
    EXPECT_EQ(tintAfterAFrame(), normal);

    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    EXPECT_EQ(tintAfterAFrame(), disabled) << "a group added above";
    group.SetEnabled(false);
    EXPECT_EQ(tintAfterAFrame(), normal) << "the group switched off";
    group.SetEnabled(true);
    EXPECT_EQ(tintAfterAFrame(), disabled);

    b.transform().SetParent(&other.transform(), false);
    EXPECT_EQ(tintAfterAFrame(), normal) << "moved out from under the group";
    b.transform().SetParent(&panel.transform(), false);
    EXPECT_EQ(tintAfterAFrame(), disabled) << "moved back";

    // A group on the button's own object that ignores its parents lets it be used again.
    CanvasGroup& own = b.gameObject().AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    EXPECT_EQ(tintAfterAFrame(), normal);
    // Destroyed components go at the end of the frame; the frame after shows it.
    engine.Destroy(own);
    runner.AdvanceFrames(1);
    EXPECT_EQ(tintAfterAFrame(), disabled) << "its own group destroyed";
    engine.Destroy(group);
    runner.AdvanceFrames(1);
    EXPECT_EQ(tintAfterAFrame(), normal) << "the panel's group destroyed";
}

TEST_F(PointerEventTest, TouchEndingCanceledDoesNotClick) {
    MakeButton("b", canvas.transform());
    input.TouchDown(1, Screen({0, 0}));
    runner.AdvanceFrames(1);
    input.LoseFocus();
    runner.AdvanceFrames(2);
    EXPECT_TRUE(clicks.empty());
    // Reuses finger id 1: a cancelled touch must leave nothing behind that stops the next full
    // touch from clicking.
    input.TouchDown(1, Screen({0, 0}));
    runner.AdvanceFrames(1);
    input.TouchUp(1, Screen({0, 0}));
    runner.AdvanceFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(PointerEventTest, RemoveAllListenersKeepsTheAuthoredCallbacks) {
    Button& b = MakeButton("b", canvas.transform());
    b.onClick.AddListener([&] { clicks.push_back("run-time 1"); });
    b.onClick.AddListener([&] { clicks.push_back("run-time 2"); });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "run-time 1", "run-time 2"}))
        << "authored first, then run-time listeners in the order added";

    clicks.clear();
    b.onClick.RemoveAllListeners();
    b.onClick.AddListener([&] { clicks.push_back("new"); });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "new"}));

    // A listener that clears the list during a press: the press still runs what it started with.
    clicks.clear();
    b.onClick.RemoveAllListeners();
    b.onClick.AddListener([&] {
        clicks.push_back("clearing");
        b.onClick.RemoveAllListeners();
    });
    b.onClick.AddListener([&] { clicks.push_back("second"); });
    // The first press logs b, clearing and second even though the list is emptied midway; the next
    // press finds only the authored callback and adds the last b.
    b.Press();
    b.Press();
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "clearing", "second", "b"}));
}

// Records the drags its object takes.
struct DragProbe : Component, IDragHandler {
    std::vector<std::string> log;
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnEndDrag(PointerEventData& e) override {
        // Signed travel along x from press to release, cut to a whole number: a drag 150 to the
        // left is logged as end -150. Moves in between are not recorded.
        log.push_back("end " + std::to_string(int(e.position.x - e.pressPosition.x)));
    }
};

TEST_F(PointerEventTest, APressThatTravelsPastTheDragThresholdClicksNothingAndDrags) {
    // 10 pixels a millimetre: the threshold is a few millimetres of the screen.
    input.SetPixelsPerMillimetre(10);
    EXPECT_FLOAT_EQ(events.dragThreshold(), EventSystem::kDragThresholdMillimetres * 10);
    RectTransform& page = MakeRect("page", canvas.transform(), {}, {1000, 1000});
    DragProbe& drag = page.gameObject().AddComponent<DragProbe>();
    // Reaches 200 to each side, so a travel of -150 ends still on the button: the missing click
    // comes from the drag, not from releasing elsewhere.
    MakeButton("b", page.transform(), {}, {400, 400});
    const float limit = events.dragThreshold();
    struct Case {
        float travel;
        bool clicks;
    };
    for (Case c : {Case{limit - 1, true}, Case{limit + 1, false}, Case{-150, false}}) {
        clicks.clear();
        drag.log.clear();
        Down(Screen({0, 0}));
        MoveTo(Screen({c.travel, 0}));
        Up(Screen({c.travel, 0}));
        EXPECT_EQ(!clicks.empty(), c.clicks) << "travel " << c.travel;
        std::vector<std::string> expected;
        // When the press still counts as a click, expected stays empty, so not even a begin may be
        // logged.
        if (!c.clicks) expected = {"begin", "end " + std::to_string(int(c.travel))};
        EXPECT_EQ(drag.log, expected) << "the drag reaches the nearest drag handler above";
    }

    // Travel that comes back still counts: once a drag, the press stays one.
    clicks.clear();
    // Press and release share a point here, so comparing only those two would give a click; the
    // excess travel in between has to be remembered.
    Down(Screen({0, 0}));
    MoveTo(Screen({0, limit + 5}));
    MoveTo(Screen({0, 0}));
    Up(Screen({0, 0}));
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace engine
