/*
 * Derives world values from local ones by recursing up the parent chain, and edits the tree
 * through parent links and child lists. World values are not cached, so a change to an ancestor
 * shows in the next read. A root has no parent, and its siblings are the engine's root list.
 */
#include "engine/transform.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    // Solves parent * local = world for the local rotation; normalizing keeps rounding errors from
    // building up.
    localRotation = parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition + localRotation * Scale(localScale, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes the ancestors first, then this transform's translation, rotation and scale, the
    // reverse of TransformPoint. Unrotated, with position 10 and scale 2, local 3 maps to 16, and
    // (16 - 10) / 2 gives 3 back.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 unrotated = localRotation.Inverse() * (p - localPosition);
    // An axis of zero scale has no inverse and yields 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s == 0 ? 0 : v / s; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y),
            safeDiv(unrotated.z, localScale.z)};
}

// A transform counts as its own child, so SetParent also refuses to parent it to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : owner_.engine().roots_;
}

int Transform::GetSiblingIndex() const {
    auto& s = Siblings();
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& s = Siblings();
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the largest index is the shortened list's end, which makes this
    // the last sibling.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values and the active state must be read before the parent link changes.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();

    auto& old = Siblings();
    // Siblings() follows parent_, so removal comes before the assignment and insertion after it.
    old.erase(std::find(old.begin(), old.end(), this));
    parent_ = parent;
    Siblings().push_back(this);
    owner_.engine().StructureChanged();

    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // World scale 6 under a parent of scale 2 becomes local scale 3.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto safeDiv = [](float v, float s) { return s == 0 ? 0 : v / s; };
        localScale = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    }
    bool isActive = owner_.activeInHierarchy();
    // Activation runs last, once the links and local values are settled.
    if (wasActive == isActive || owner_.constructing_) return;
    if (isActive)
        owner_.engine().ActivateTree(owner_);
    else
        owner_.engine().DeactivateTree(owner_);
}

}  // namespace engine
