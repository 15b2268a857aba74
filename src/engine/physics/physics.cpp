#include "engine/physics/physics.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/physics/collider.hpp"
#include "engine/scene_object.hpp"
#include "engine/transform.hpp"

namespace engine {
namespace {

// Tells every component of `receiver`'s object about `other`, unless that object is leaving the
// scene. The components are read first, so a handler that adds or removes some does not upset
// the walk; one destroyed meanwhile is skipped.
void Notify(Collider& receiver, Collider& other, bool enter) {
    SceneObject& object = receiver.gameObject();
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components()) targets.emplace_back(c.get());
    Ref<Collider> otherRef(other);
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !otherRef) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace

void Physics::OnStage(Stage stage) {
    if (stage == Stage::Physics) Step();
}

void Physics::Add(Collider& collider) {
    for (const Entry& e : colliders_)
        if (e.collider.get() == &collider) return;
    Entry entry;
    entry.collider = Ref<Collider>(collider);
    entry.serial = nextSerial_++;
    colliders_.push_back(std::move(entry));
}

void Physics::Remove(Collider& collider) {
    std::erase_if(colliders_,
                  [&](const Entry& e) { return !e.collider || e.collider.get() == &collider; });
    // Take its contacts out first, so handlers of the exits see the collider gone already.
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        bool mine = c.a.collider.get() == &collider || c.b.collider.get() == &collider ||
                    !c.a.collider || !c.b.collider;
        if (mine && c.heard()) ended.push_back(c);
        return mine;
    });
    for (const Contact& c : ended) SendExit(c);
}

bool Physics::AreTouching(const Collider& a, const Collider& b) const {
    for (const Contact& c : contacts_) {
        const Collider* x = c.a.collider.get();
        const Collider* y = c.b.collider.get();
        if (c.heard() && ((x == &a && y == &b) || (x == &b && y == &a))) return true;
    }
    return false;
}

namespace {

// Above this share of changed colliders, one sweep over all is cheaper than testing each
// changed one against every other.
constexpr size_t kFullSweepShare = 8;

}  // namespace

bool Physics::Moved(const Transform& t, Pose& pose) {
    const Quat& r = t.localRotation;
    const bool same = pose.position == t.localPosition && pose.rotation.x == r.x &&
                      pose.rotation.y == r.y && pose.rotation.z == r.z && pose.rotation.w == r.w &&
                      pose.scale == t.localScale && pose.parent == t.parent();
    if (same) return false;
    pose = {t.localPosition, r, t.localScale, t.parent()};
    return true;
}

// Whether `t` or any transform above it changed since the last pass; answered once a pass.
bool Physics::ChainMoved(const Transform* t) {
    if (!t) return false;
    if (auto it = parentMoved_.find(t); it != parentMoved_.end()) return it->second;
    auto [pose, fresh] = parentPoses_.try_emplace(t);
    const bool own = Moved(*t, pose->second) || fresh;
    const bool moved = ChainMoved(t->parent()) || own;
    parentMoved_[t] = moved;
    return moved;
}

std::vector<bool> Physics::Refresh() {
    parentMoved_.clear();
    // Forget parents once the map holds far more than the colliders could use: each is then
    // taken as moved once, which costs a bounds pass and changes no result.
    if (parentPoses_.size() > 4 * colliders_.size() + 64) parentPoses_.clear();
    std::vector<bool> changed(colliders_.size(), false);
    const Transform* lastParent = nullptr;
    bool lastParentMoved = false;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Entry& e = colliders_[i];
        const Collider& c = *e.collider;
        const Transform& t = c.transform();
        // Neighbouring colliders mostly share a parent: ask the map only when it differs.
        if (t.parent() != lastParent) {
            lastParent = t.parent();
            lastParentMoved = ChainMoved(lastParent);
        }
        const bool parentMoved = lastParentMoved;
        const bool ownMoved = Moved(t, e.pose);
        const Collider::ShapeKey shape = c.Shape();
        if (e.known && !parentMoved && !ownMoved && shape == e.shape && e.trigger == c.isTrigger)
            continue;
        const Bounds b = c.WorldBounds();
        changed[i] = !e.known || e.trigger != c.isTrigger || !(b.min == e.bounds.min) ||
                     !(b.max == e.bounds.max);
        e.known = true;
        e.trigger = c.isTrigger;
        e.shape = shape;
        e.bounds = b;
    }
    return changed;
}

// Overlapping pairs among all colliders: a sweep along X over the boxes sorted by their left
// edge. Indices into colliders_, first < second.
std::vector<std::pair<size_t, size_t>> Physics::SweepAll() const {
    std::vector<size_t> order(colliders_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return colliders_[a].bounds.min.x < colliders_[b].bounds.min.x;
    });
    std::vector<std::pair<size_t, size_t>> now;
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry& x = colliders_[order[i]];
        for (size_t j = i + 1; j < order.size(); ++j) {
            const Entry& y = colliders_[order[j]];
            if (!(y.bounds.min.x < x.bounds.max.x)) break;
            if (!x.trigger && !y.trigger) continue;
            if (!x.bounds.Overlaps(y.bounds)) continue;
            now.emplace_back(std::min(order[i], order[j]), std::max(order[i], order[j]));
        }
    }
    return now;
}

void Physics::Step() {
    std::erase_if(colliders_, [](const Entry& e) { return !e.collider; });

    // Overlapping pairs now. A pair of colliders whose bounds did not change keeps the answer of
    // the last pass (its contact, if any, is still recorded); only pairs with a changed collider
    // are tested again, so colliders that stay put cost nothing but the check of their pose.
    const std::vector<bool> changed = Refresh();
    const size_t changedCount =
        static_cast<size_t>(std::count(changed.begin(), changed.end(), true));
    std::vector<std::pair<size_t, size_t>> now;
    if (changedCount * kFullSweepShare > colliders_.size()) {
        now = SweepAll();
    } else {
        // colliders_ stays in enable order, so a serial is found by bisection.
        auto indexOf = [&](uint64_t serial) -> std::optional<size_t> {
            auto it = std::lower_bound(colliders_.begin(), colliders_.end(), serial,
                                       [](const Entry& e, uint64_t key) { return e.serial < key; });
            if (it == colliders_.end() || it->serial != serial) return std::nullopt;
            return static_cast<size_t>(it - colliders_.begin());
        };
        for (const Contact& c : contacts_) {
            const auto a = indexOf(c.a.serial), b = indexOf(c.b.serial);
            if (!a || !b || changed[*a] || changed[*b]) continue;
            now.emplace_back(std::min(*a, *b), std::max(*a, *b));
        }
        for (size_t i = 0; i < colliders_.size(); ++i) {
            if (!changed[i]) continue;
            const Entry& x = colliders_[i];
            for (size_t j = 0; j < colliders_.size(); ++j) {
                if (j == i || (changed[j] && j < i)) continue;
                const Entry& y = colliders_[j];
                if (!x.trigger && !y.trigger) continue;
                if (!x.bounds.Overlaps(y.bounds)) continue;
                now.emplace_back(std::min(i, j), std::max(i, j));
            }
        }
    }
    std::sort(now.begin(), now.end());
    std::set<std::pair<uint64_t, uint64_t>> nowKeys;
    for (auto [i, j] : now) nowKeys.emplace(colliders_[i].serial, colliders_[j].serial);

    // Record the new state first, then tell: a handler may enable, disable or destroy colliders,
    // and what it changes is then seen by the contacts as they stand.
    std::vector<Contact> ended;
    std::set<std::pair<uint64_t, uint64_t>> kept;
    std::erase_if(contacts_, [&](const Contact& c) {
        if (nowKeys.contains({c.a.serial, c.b.serial})) {
            kept.emplace(c.a.serial, c.b.serial);
            return false;
        }
        if (c.heard()) ended.push_back(c);
        return true;
    });
    std::vector<std::pair<uint64_t, uint64_t>> begun;
    for (auto [i, j] : now) {
        const Entry& x = colliders_[i];
        const Entry& y = colliders_[j];
        if (kept.contains({x.serial, y.serial})) continue;
        contacts_.push_back({x, y});
        begun.emplace_back(x.serial, y.serial);
    }

    for (const Contact& c : ended) SendExit(c);
    for (auto [a, b] : begun) SendEnter(a, b);
}

Physics::Contact* Physics::FindContact(uint64_t a, uint64_t b) {
    for (Contact& c : contacts_)
        if (c.a.serial == a && c.b.serial == b) return &c;
    return nullptr;
}

// The trigger's side hears first (when both are triggers, the one enabled first). The contact is
// looked up again before each side: a handler of the first may have ended it, and then the
// second side hears nothing of it at all.
void Physics::SendEnter(uint64_t a, uint64_t b) {
    for (int turn = 0; turn < 2; ++turn) {
        Contact* c = FindContact(a, b);
        if (!c || !c->a.collider || !c->b.collider) return;
        bool aFirst = c->a.collider->isTrigger || !c->b.collider->isTrigger;
        bool sideA = (turn == 0) == aFirst;
        bool& heard = sideA ? c->heardA : c->heardB;
        if (heard) continue;
        heard = true;
        Collider& self = sideA ? *c->a.collider : *c->b.collider;
        Collider& other = sideA ? *c->b.collider : *c->a.collider;
        Notify(self, other, true);
    }
}

void Physics::SendExit(const Contact& c) {
    Ref<Collider> a = c.a.collider, b = c.b.collider;
    if (!a || !b) return;
    bool aFirst = a->isTrigger || !b->isTrigger;
    for (int turn = 0; turn < 2; ++turn) {
        bool sideA = (turn == 0) == aFirst;
        if (!(sideA ? c.heardA : c.heardB) || !a || !b) continue;
        if (sideA)
            Notify(*a, *b, false);
        else
            Notify(*b, *a, false);
    }
}

}  // namespace engine
