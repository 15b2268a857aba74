#include "engine/physics/physics.hpp"

#include <algorithm>
#include <set>

#include "engine/physics/collider.hpp"
#include "engine/scene_object.hpp"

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
    colliders_.push_back({Ref<Collider>(collider), nextSerial_++});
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

void Physics::Step() {
    std::erase_if(colliders_, [](const Entry& e) { return !e.collider; });

    // Overlapping pairs now: a sweep along X over the boxes sorted by their left edge.
    struct Item {
        Bounds bounds;
        size_t index;
    };
    std::vector<Item> items;
    items.reserve(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i)
        items.push_back({colliders_[i].collider->WorldBounds(), i});
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.bounds.min.x < b.bounds.min.x; });
    std::vector<std::pair<size_t, size_t>> now;  // indices into colliders_, first < second
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size() && items[j].bounds.min.x < items[i].bounds.max.x;
             ++j) {
            const Entry& x = colliders_[items[i].index];
            const Entry& y = colliders_[items[j].index];
            if (!x.collider->isTrigger && !y.collider->isTrigger) continue;
            if (!items[i].bounds.Overlaps(items[j].bounds)) continue;
            now.emplace_back(std::min(items[i].index, items[j].index),
                             std::max(items[i].index, items[j].index));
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
