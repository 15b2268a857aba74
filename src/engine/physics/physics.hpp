#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/bounds.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace engine {

class Engine;
class Transform;

// The trigger pass, run once a frame in Stage::Physics (before Start and Update): it finds which
// enabled colliders overlap now, and sends the exits of overlaps that ended, then the enters of
// overlaps that began, each in the order in which the colliders were enabled. A pair counts when
// at least one of the two is a trigger. Created on first use by the first enabled collider.
class Physics : public Subsystem {
  public:
    explicit Physics(Engine& engine) : engine_(engine) {}

    void OnStage(Stage stage) override;
    // One trigger pass (what the frame runs).
    void Step();

    // Whether the pass has reported an overlap of the two that has not ended yet.
    bool AreTouching(const Collider& a, const Collider& b) const;
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

  private:
    friend class Collider;

    // A transform's local numbers and parent, to tell whether it changed since the last pass.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        const Transform* parent = nullptr;
    };
    struct Entry {
        Ref<Collider> collider;
        uint64_t serial = 0;  // enable order; the pair key and the dispatch order
        // The bounds of the last pass and what they were worked out from; a fresh entry has none.
        bool known = false;
        bool trigger = false;
        Bounds bounds;
        Pose pose;
        Collider::ShapeKey shape;
    };
    struct Contact {
        Entry a, b;  // a enabled before b
        // Which sides have been told of the enter: only those are told of the exit.
        bool heardA = false, heardB = false;
        bool heard() const { return heardA || heardB; }
    };

    // Brings each entry's bounds up to date; true for the entries whose bounds (or kind) changed.
    std::vector<bool> Refresh();
    bool Moved(const Transform& t, Pose& pose);
    bool ChainMoved(const Transform* t);
    std::vector<std::pair<size_t, size_t>> SweepAll() const;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    Contact* FindContact(uint64_t a, uint64_t b);
    void SendEnter(uint64_t a, uint64_t b);
    void SendExit(const Contact& contact);

    Engine& engine_;
    std::vector<Entry> colliders_;
    std::vector<Contact> contacts_;
    uint64_t nextSerial_ = 1;
    // The parents' poses at the last pass, and this pass's answers for them.
    std::unordered_map<const Transform*, Pose> parentPoses_;
    std::unordered_map<const Transform*, bool> parentMoved_;
};

}  // namespace engine
