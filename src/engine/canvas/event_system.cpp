/*
 * Runs the canvases once a frame and turns the pointer into handler calls. In the input stage
 * canvases are fitted and changed layouts rerun first, so the hit test that follows works on
 * current rectangles. One recursive walk carries group state and the mapping to screen pixels down
 * each canvas tree, and the hit test keeps the last element that accepts the point. Presses and
 * releases come from comparing the pressed state with the previous frame's, and one event data
 * object, kept between frames, carries a gesture from press through drag to release.
 */
#include "engine/canvas/event_system.hpp"

#include <algorithm>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/layout_rebuilder.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// Collects the handlers before any is called, so a call that adds components to the object does
// not disturb the loop in ExecuteOn.
template <class H>
std::vector<H*> HandlersOn(const SceneObject& object) {
    std::vector<H*> out;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

// The nearest object from `start` upwards with an active handler of kind H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

template <class H, class F>
void ExecuteOn(SceneObject* object, F&& call) {
    if (!object) return;
    for (H* h : HandlersOn<H>(*object)) call(*h);
}

// The hierarchy position of a transform, for ordering canvases of equal sorting order.
std::vector<int> HierarchyPath(const Transform& t) {
    // Sibling indices from the root down, compared lexicographically: {0, 5} sorts before {2}, and
    // a parent {2} before its child {2, 0}.
    std::vector<int> path;
    for (const Transform* p = &t; p; p = p->parent()) path.push_back(p->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// What Visit hands from an object to its children. hasRect is false above the canvas and below an
// object without a RectTransform; a rectangle there is laid out in a parent of zero size.
struct ParentInfo {
    bool hasRect = false;
    Vec2 pivot, size;
    Affine2 toScreen;
};

// `state` is taken by value, so the groups of one branch do not leak into its siblings. An
// inactive object ends the walk for its whole subtree.
void Visit(Transform& t, Canvas& canvas, GroupState state, const ParentInfo& parent,
           const std::function<void(const CanvasNode&)>& visit) {
    SceneObject& o = t.gameObject();
    if (!o.activeSelf()) return;
    RectTransform* r = o.GetComponent<RectTransform>();
    if (r) {
        for (const Ref<CanvasGroup>& g : r->parts().groups)
            if (g && g->enabled()) state = state.Under(*g);
    } else {
        for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
            if (g->enabled()) state = state.Under(*g);
    }

    ParentInfo here;
    // Only the canvas being walked starts from its world transform; everything below multiplies
    // local maps onto it. A nested canvas takes the other branch, like a plain rectangle.
    if (&o == &canvas.gameObject()) {
        canvas.ApplyScreen();
        here.toScreen = Affine2::World(t);
    } else {
        // The rectangle is synced before Affine2::Local reads the Transform, otherwise the map
        // would come from the previous layout.
        if (r) {
            if (parent.hasRect)
                r->SyncIn(parent.pivot, parent.size);
            else
                r->SyncIn({}, {});
        }
        here.toScreen = parent.toScreen * Affine2::Local(t);
    }
    if (r) {
        here.hasRect = true;
        here.pivot = r->pivot;
        here.size = r->SizeIn(parent.hasRect ? parent.size : Vec2{});
        visit({*r, canvas, state, here.size, here.toScreen});
    }
    for (Transform* child : t.children()) Visit(*child, canvas, state, here, visit);
}

}  // namespace

// Input is created first so that it polls before the event system reads it.
EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine.Get<Input>();
}

Vec2 EventSystem::screenSize() const {
    // Both sides must be positive for the override to count, so setting a zero size hands control
    // back to Input.
    if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
    if (const Input* input = engine_.Find<Input>())
        return {float(input->screenWidth()), float(input->screenHeight())};
    return {float(Input::kDefaultScreen.width), float(Input::kDefaultScreen.height)};
}

float EventSystem::dragThreshold() const {
    if (dragThresholdOverride_ > 0) return dragThresholdOverride_;
    const Input* input = engine_.Find<Input>();
    float density = input ? input->pixelsPerMillimetre() : Input::kDefaultPixelsPerMillimetre;
    return kDragThresholdMillimetres * density;
}

PointerState EventSystem::ReadInput() {
    const Input* input = engine_.Find<Input>();
    if (!input) return {};
    if (input->touchCount() > 0) {
        Touch t = input->GetTouch(0);
        // An ended touch still reports its position, with pressed false, so the release is
        // hit-tested where the finger left the screen.
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return {true, t.position, !ended, t.phase == TouchPhase::Canceled};
    }
    Vec2 mouse = input->pointerPosition();
    // A position of exactly zero without a press does not show that a mouse exists. Once seen, the
    // mouse stays present, even when it later returns to the origin.
    if (input->pointerPressed() || input->pointerWentUp() || !(mouse == Vec2{})) mouseSeen_ = true;
    return {mouseSeen_, mouse, input->pointerPressed(), false};
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    // Also drops references whose canvas is gone, so the list does not collect dead entries.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

void EventSystem::WarnOnce(std::string_view text) {
    if (warned_.count(text)) return;
    warned_.emplace(text);
    Log::Warning(text);
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
    std::vector<std::pair<Canvas*, std::vector<int>>> found;
    for (const Ref<Canvas>& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas())
            found.push_back({c.get(), HierarchyPath(c->transform())});
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder)
            return a.first->sortingOrder < b.first->sortingOrder;
        return a.second < b.second;
    });
    std::vector<Canvas*> out;
    for (auto& f : found) out.push_back(f.first);
    return out;
}

void EventSystem::ForEachElement(const std::function<void(const CanvasNode&)>& visit) {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        // Visit starts at the canvas object itself, so groups on the objects above it have to be
        // gathered here.
        GroupState state;
        if (Transform* p = canvas->transform().parent())
            state = EffectiveGroupState(p->gameObject());
        Visit(canvas->transform(), *canvas, state, ParentInfo{}, visit);
    }
}

void EventSystem::UpdateCanvases() {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        canvas->ApplyScreen();
        LayoutRebuilder::RebuildChanged(canvas->rectTransform());
    }
}

Rect CanvasNode::localRect() const {
    // The pivot is the origin of local space: a 200 by 100 element with pivot (0.5, 0.5) gives x
    // -100, y -50, width 200, height 100.
    return {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
}

SceneObject* EventSystem::Raycast(Vec2 screenPoint) {
    SceneObject* top = nullptr;
    std::vector<Graphic*> targets;
    // Elements arrive bottom first, so each later hit replaces the earlier one and the walk must
    // run to its end. A return inside the lambda leaves only the current element.
    ForEachElement([&](const CanvasNode& node) {
        if (!node.group.blocksRaycasts) return;
        SceneObject& o = node.rect.gameObject();
        targets.clear();
        for (const Ref<Graphic>& g : node.rect.parts().graphics)
            if (g && g->enabled() && g->raycastTarget) targets.push_back(g.get());
        if (targets.empty()) return;
        Vec2 local;
        if (!node.toScreen.Invert(screenPoint, local)) return;  // flattened: covers no point
        Rect rect = node.localRect();
        if (!rect.Contains(local)) return;
        for (Graphic* g : targets) {
            if (g->IsRaycastLocationValid(local, rect)) {
                top = &o;
                return;
            }
        }
    });
    return top;
}

void EventSystem::OnStage(Stage stage) {
    if (stage != Stage::Input) return;
    UpdateCanvases();
    ProcessPointer();
}

void EventSystem::ProcessPointer() {
    // A polled source wins over a pointer set by hand, which wins over Input.
    if (source_)
        pointer_ = source_();
    else if (!manualPointer_)
        pointer_ = ReadInput();
    const PointerState p = pointer_;
    const bool down = p.pressed && !wasPressed_;
    const bool up = !p.pressed && wasPressed_;
    wasPressed_ = p.pressed;

    eventData_.position = p.position;
    SceneObject* hit = (p.present || down || up) ? Raycast(p.position) : nullptr;
    hit_ = hit;
    eventData_.hit = hit;
    // The frame of the press itself is skipped, because Press has not yet recorded where this
    // gesture starts.
    if (p.pressed && !down) FollowDrag();
    if (up) {
        if (p.canceled) eventData_.eligibleForClick = false;
        // Runs before Release so that a long move arriving together with the release still becomes
        // a drag and cancels the click.
        FollowDrag();
        Release(hit);
        UpdateHover(p.present ? hit : nullptr);
        return;
    }
    // Hover is updated before Press, so an object gets its enter event before its down event.
    UpdateHover(p.present || down ? hit : nullptr);
    if (down) Press(hit);
}

void EventSystem::FollowDrag() {
    if (!eventData_.dragging) {
        Vec2 travel = eventData_.position - eventData_.pressPosition;
        // Travel equal to the threshold is still a tap: at 4 pixels per millimetre the default is
        // 12 pixels, and only more than 12 starts a drag. Once started, moving back does not
        // restore the click, even when no object handles drags.
        if (travel.Length() <= dragThreshold()) return;
        eventData_.dragging = true;
        eventData_.eligibleForClick = false;
        // The drag goes to the nearest handler above the object where the press began and stays
        // with it until release, wherever the pointer moves.
        dragTaker_ = FindHandler<IDragHandler>(pressStart_.get());
        ExecuteOn<IDragHandler>(dragTaker_.get(), [&](auto& h) { h.OnBeginDrag(eventData_); });
    }
    ExecuteOn<IDragHandler>(dragTaker_.get(), [&](auto& h) { h.OnDrag(eventData_); });
}

void EventSystem::Press(SceneObject* hit) {
    eventData_.pressPosition = eventData_.position;
    eventData_.eligibleForClick = true;
    eventData_.dragging = false;
    pressStart_ = hit;
    SceneObject* taker = FindHandler<IPointerDownHandler>(hit);
    ExecuteOn<IPointerDownHandler>(taker, [&](auto& h) { h.OnPointerDown(eventData_); });
    // Without a down handler, the nearest click handler takes the press, so a control that handles
    // only clicks can still match in Release.
    if (!taker) taker = FindHandler<IPointerClickHandler>(hit);
    eventData_.pressed = taker;
}

void EventSystem::Release(SceneObject* hit) {
    SceneObject* pressed = eventData_.pressed.get();
    ExecuteOn<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(eventData_); });
    // Compares the nearest click handlers rather than the hit objects, so pressing a button's
    // label and releasing on its background is still a click. The lookup runs after OnPointerUp,
    // so a handler disabled there gets no click.
    if (pressed && eventData_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed)
        ExecuteOn<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(eventData_); });
    if (eventData_.dragging)
        ExecuteOn<IDragHandler>(dragTaker_.get(), [&](auto& h) { h.OnEndDrag(eventData_); });
    eventData_.pressed.reset();
    eventData_.eligibleForClick = false;
    eventData_.dragging = false;
    dragTaker_.reset();
    pressStart_.reset();
}

void EventSystem::UpdateHover(SceneObject* hit) {
    std::vector<Ref<SceneObject>> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        chain.push_back(&t->gameObject());
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    auto old = std::move(hoverChain_);
    // Stored before any handler runs. Only the difference between the chains is reported: moving
    // from one button to its neighbour in the same panel sends an exit and an enter to the
    // buttons, and nothing to the panel.
    hoverChain_ = chain;
    for (const Ref<SceneObject>& o : old)
        if (o && !contains(chain, o))
            ExecuteOn<IPointerExitHandler>(o.get(), [&](auto& h) { h.OnPointerExit(eventData_); });
    for (const Ref<SceneObject>& o : chain)
        if (o && !contains(old, o))
            ExecuteOn<IPointerEnterHandler>(o.get(),
                                            [&](auto& h) { h.OnPointerEnter(eventData_); });
}

}  // namespace engine
