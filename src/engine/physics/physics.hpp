#pragma once

#include <cstdint>
#include <vector>

#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace engine {

class Collider;
class Engine;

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

    struct Entry {
        Ref<Collider> collider;
        uint64_t serial;  // enable order; the pair key and the dispatch order
    };
    struct Contact {
        Entry a, b;  // a enabled before b
        // Which sides have been told of the enter: only those are told of the exit.
        bool heardA = false, heardB = false;
        bool heard() const { return heardA || heardB; }
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    Contact* FindContact(uint64_t a, uint64_t b);
    void SendEnter(uint64_t a, uint64_t b);
    void SendExit(const Contact& contact);

    Engine& engine_;
    std::vector<Entry> colliders_;
    std::vector<Contact> contacts_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
