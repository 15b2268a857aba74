/*
 * Turns key presses into a selection among the controls on screen and draws a frame around the
 * selected one. Update reads the keys and hands them either to AnswerDialogue, while a dialogue
 * box is showing, or to the move and press methods, which all work through selected_. The controls
 * to choose from are gathered afresh from the live objects for each key, so no list has to be kept
 * in step with the screen. LateUpdate then replaces a selection that has stopped being reachable
 * and fits the frame to the result. BuildKeyboardFocus puts the frame and the navigator together.
 */
#include "ui/keyboard_navigator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/live_component.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_object.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

engine::Vec2 CenterOf(engine::Selectable& selectable) {
    return engine::RequireRectTransform(selectable.gameObject()).screenRect().center();
}

// Climbs from the hit object through its parents, so a hit on a button's label or icon counts as a
// hit on the button. A null hit gives false.
bool IsSelfOrBelow(const engine::SceneObject* hit, const engine::SceneObject& object) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &object) return true;
    return false;
}

}  // namespace

// The cheap tests run first and the raycast last. Only the centre is probed: a control whose
// centre is covered is out even if its edges show, and one whose centre lies off the screen is out
// too.
bool KeyboardNavigator::Reachable(engine::Selectable& selectable) const {
    if (!selectable.IsInteractable() || !selectable.gameObject().activeInHierarchy()) return false;
    auto& events = engine().Get<engine::EventSystem>();
    engine::Vec2 screen = events.screenSize();
    engine::Vec2 center = CenterOf(selectable);
    if (center.x < 0 || center.y < 0 || center.x >= screen.x || center.y >= screen.y) return false;
    return IsSelfOrBelow(events.Raycast(center), selectable.gameObject());
}

std::vector<engine::Selectable*> KeyboardNavigator::Candidates() const {
    std::vector<engine::Selectable*> out;
    for (engine::Selectable* s : engine().FindObjectsOfType<engine::Selectable>())
        if (Reachable(*s)) out.push_back(s);
    return out;
}

// Returns null for an empty list. Centres within one pixel in height count as one row, so rounding
// in the layout does not decide between neighbours.
engine::Selectable* KeyboardNavigator::First(
    const std::vector<engine::Selectable*>& candidates) const {
    engine::Selectable* best = nullptr;
    float bestY = -std::numeric_limits<float>::infinity(), bestX = 0;
    for (engine::Selectable* s : candidates) {
        engine::Vec2 c = CenterOf(*s);
        // Highest first; on one row, the leftmost.
        if (!best || c.y > bestY + 1 || (std::abs(c.y - bestY) <= 1 && c.x < bestX)) {
            best = s;
            bestY = c.y;
            bestX = c.x;
        }
    }
    return best;
}

void KeyboardNavigator::Select(engine::Selectable* selectable) {
    selected_ = selectable;
}

void KeyboardNavigator::Move(engine::Vec2 direction) {
    std::vector<engine::Selectable*> candidates = Candidates();
    engine::Selectable* current = selected_.get();
    // Without a usable selection the key only picks a starting control; the direction is not
    // applied.
    if (!current || !Reachable(*current)) {
        Select(First(candidates));
        return;
    }
    // Up and Down go to the nearest row of controls in their direction first, then to the
    // control of it most in line: Down from a button of a row reaches the row below it, however
    // far to the side its controls sit. Left and Right take what lies most straight ahead.
    engine::Vec2 from = CenterOf(*current);
    // Infinity switches the row filter off for Left and Right. For Up and Down it is half the
    // current control's height: with a control 80 high and the nearest one 120 away, those up to
    // 160 away count as the same row.
    float rowTolerance = std::numeric_limits<float>::infinity();
    if (direction.y != 0)
        rowTolerance =
            0.5f * engine::RequireRectTransform(current->gameObject()).screenRect().height;
    struct Offset {
        engine::Selectable* selectable;
        float along, across;
    };
    std::vector<Offset> ahead;
    float nearest = std::numeric_limits<float>::infinity();
    for (engine::Selectable* s : candidates) {
        if (s == current) continue;
        engine::Vec2 d = CenterOf(*s) - from;
        float along = d.x * direction.x + d.y * direction.y;
        // Drops what lies behind or level with the current control, such as its row neighbours on
        // Up or Down.
        if (along <= 1) continue;
        // The distance to the side of the line of travel, from the cross product with the unit
        // direction.
        ahead.push_back({s, along, std::abs(d.x * direction.y - d.y * direction.x)});
        nearest = std::min(nearest, along);
    }
    const Offset* best = nullptr;
    // Sideways distance costs double: a control 100 ahead and 50 aside scores 200 and loses to one
    // 180 straight ahead.
    auto score = [](const Offset& o) { return o.along + 2 * o.across; };
    for (const Offset& o : ahead) {
        if (o.along > nearest + rowTolerance) continue;
        bool better = direction.y != 0 ? (!best || o.across < best->across - 1)
                                       : (!best || score(o) < score(*best));
        if (better) best = &o;
    }
    // With nothing ahead the selection stays where it is; it does not wrap round.
    if (best) Select(best->selectable);
}

engine::Selectable* KeyboardNavigator::NearestTo(engine::Vec2 at) const {
    engine::Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (engine::Selectable* s : Candidates()) {
        engine::Vec2 d = CenterOf(*s) - at;
        float distance = d.x * d.x + d.y * d.y;
        // Squared distances order the same way as real ones, so no root is needed.
        if (distance < bestDistance) bestDistance = distance, best = s;
    }
    return best;
}

// If the selection is missing or unreachable, this press only selects a control; it takes another
// press to activate it.
void KeyboardNavigator::PressSelected() {
    engine::Selectable* current = selected_.get();
    if (!current || !Reachable(*current)) {
        Select(First(Candidates()));
        return;
    }
    if (auto* button = dynamic_cast<engine::Button*>(current))
        button->Press();
    else if (auto* toggle = dynamic_cast<engine::Toggle*>(current))
        toggle->SetIsOn(!toggle->isOn());
}

void KeyboardNavigator::MoveNext() {
    std::vector<engine::Selectable*> candidates = Candidates();
    if (candidates.empty()) return;
    auto readingOrder = [](engine::Selectable* a, engine::Selectable* b) {
        engine::Vec2 ca = CenterOf(*a), cb = CenterOf(*b);
        if (std::abs(ca.y - cb.y) > 1) return ca.y > cb.y;
        return ca.x < cb.x;
    };
    std::sort(candidates.begin(), candidates.end(), readingOrder);
    auto at = std::find(candidates.begin(), candidates.end(), selected_.get());
    // A selection that is null or not among the candidates starts at the first control, and the
    // last one wraps to the first. The increment runs only when the search found something, so it
    // never steps past the end.
    if (at == candidates.end() || ++at == candidates.end()) at = candidates.begin();
    Select(*at);
}

void KeyboardNavigator::AnswerDialogue(DialogueBox& box) {
    // An answered window is fading out: the keys wait for it to go.
    if (!box.awaitingAnswer()) return;
    auto& input = engine().Get<engine::Input>();
    using engine::Key;
    engine::Selectable* current = selected_.get();
    // Takes the selection away from the screen behind before any key is read, so an Enter in this
    // same frame already goes to the dialogue's button.
    if (!current || !IsSelfOrBelow(&current->gameObject(), box.gameObject()))
        Select(box.defaultButton());
    if (input.GetKeyDown(Key::LeftArrow)) Move({-1, 0});
    if (input.GetKeyDown(Key::RightArrow)) Move({1, 0});
    if (input.GetKeyDown(Key::Tab)) MoveNext();
    if (input.GetKeyDown(Key::Escape)) {
        if (engine::Button* close = box.closeButton()) close->Press();
        // Leaves here so that an Enter in the same frame cannot press a second button.
        return;
    }
    if (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space))
        if (auto* button = dynamic_cast<engine::Button*>(selected_.get())) button->Press();
}

void KeyboardNavigator::Update() {
    if (DialogueBox* box = FindLive<DialogueBox>(engine()); box && box->showing()) {
        AnswerDialogue(*box);
        return;
    }
    auto& input = engine().Get<engine::Input>();
    using engine::Key;
    if (input.GetKeyDown(Key::LeftArrow)) Move({-1, 0});
    if (input.GetKeyDown(Key::RightArrow)) Move({1, 0});
    if (input.GetKeyDown(Key::UpArrow)) Move({0, 1});
    if (input.GetKeyDown(Key::DownArrow)) Move({0, -1});
    if (input.GetKeyDown(Key::Tab)) MoveNext();
    if (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space)) PressSelected();
    if (input.GetKeyDown(Key::Escape)) onBack.Invoke();
}

void KeyboardNavigator::LateUpdate() {
    engine::RectTransform* frame = focusFrame.get();
    // Without a frame the hand-over below does not run either; Move and PressSelected still check
    // the selection themselves.
    if (!frame) return;
    engine::Selectable* current = selected_.get();
    // A control that cannot be pressed any more (hidden, greyed, gone from view or covered)
    // hands the frame to the nearest one that can; none left: the frame goes.
    if (current && !Reachable(*current)) {
        // A dialogue's button goes with its dialogue: the frame does not pass to a control of
        // the screen behind, which the next Enter would press unasked.
        DialogueBox* box = FindLive<DialogueBox>(engine());
        bool ofDialogue = box && IsSelfOrBelow(&current->gameObject(), box->gameObject());
        // An inactive control gets no successor: the selection becomes null and the next arrow or
        // Enter starts from First.
        engine::Selectable* nearest = !ofDialogue && current->gameObject().activeInHierarchy()
                                          ? NearestTo(CenterOf(*current))
                                          : nullptr;
        Select(nearest);
        current = nearest;
    }
    bool shown = current && current->gameObject().activeInHierarchy();
    if (frame->gameObject().activeSelf() != shown) frame->gameObject().SetActive(shown);
    if (!shown) return;
    engine::Rect r = engine::RequireRectTransform(current->gameObject()).canvasRect();
    // With both anchors and the pivot at the lower left corner, the position is that corner and
    // sizeDelta the full size. A control at x 200, 100 wide, with margin 12 gets a frame at 188,
    // 124 wide.
    frame->SetAnchors({0, 0}, {0, 0});
    frame->pivot = {0, 0};
    frame->SetAnchoredPosition({r.x - frameMargin, r.y - frameMargin});
    frame->sizeDelta = {r.width + 2 * frameMargin, r.height + 2 * frameMargin};
}

KeyboardNavigator& BuildKeyboardFocus(engine::Engine& e, float frameMargin,
                                      engine::SceneObject* host) {
    engine::SceneObject& focusCanvas = e.CreateObject("FocusCanvas");
    focusCanvas.AddComponent<engine::RectTransform>();
    focusCanvas.AddComponent<engine::Canvas>().sortingOrder = 100;
    engine::RectTransform& frame =
        ui_kit::MakeRect(e, "FocusFrame", focusCanvas.transform(), {100, 100}, {0, 0});
    engine::Image& ring = ui_kit::AddImage(frame, engine::Color::White());
    ring.sprite = &ui_kit::RoundedRectSprite(e, 256, 256, 44, 9);
    // The ring lies over the selected control, so as a raycast target it could be what Reachable's
    // raycast hits, and the control would count as covered.
    ring.raycastTarget = false;
    auto& navigator = (host ? *host : focusCanvas).AddComponent<KeyboardNavigator>();
    navigator.focusFrame = frame;
    navigator.frameMargin = frameMargin;
    return navigator;
}

}  // namespace tandem
