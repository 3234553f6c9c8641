/*
 * Derives world placement from local values by walking the parent chain on each call. It also
 * tracks watched transforms that may have moved: the setters, attaching and detaching call
 * NoticeMoved, which lists the watched ones in that subtree in moved_, and TakeMoved hands the
 * list over. watchesBelow_ counts the watches on a transform and its descendants, so the walk
 * skips subtrees without any.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Without this, TakeMoved would follow a pointer to a destroyed transform.
Transform::~Transform() {
    if (listedMoved_) std::erase(moved_, this);
}

// Setting the placement a transform already has (as the joints do for bodies at rest) moves nothing.
void Transform::SetLocalPosition(Vector3 p) {
    if (watchesBelow_ && p != localPosition_) NoticeMoved();
    localPosition_ = p;
}
void Transform::SetLocalRotation(Quaternion q) {
    if (watchesBelow_ && q != localRotation_) NoticeMoved();
    localRotation_ = q;
}
void Transform::SetLocalScale(Vector3 s) {
    if (watchesBelow_ && s != localScale_) NoticeMoved();
    localScale_ = s;
}

void Transform::Watch() {
    ++watches_;
    CountWatchesUp(1);
    // A newly watched transform is listed at once, so the next TakeMoved reports it even if it
    // never moves.
    NoticeMoved();
}

void Transform::Unwatch() {
    --watches_;
    CountWatchesUp(-1);
    // The entry stays while another watch still needs it.
    if (watches_ || !listedMoved_) return;
    listedMoved_ = false;
    std::erase(moved_, this);
}

void Transform::TakeMoved(std::vector<Transform*>& moved) {
    // Whatever the caller's vector held is discarded, but its storage is reused for the next list.
    // Resetting the flags lets later moves list these transforms again.
    moved.swap(moved_);
    moved_.clear();
    for (Transform* t : moved) t->listedMoved_ = false;
}

void Transform::CountWatchesUp(int delta) {
    for (Transform* t = this; t; t = t->parent_) t->watchesBelow_ += delta;
}

void Transform::NoticeMoved() {
    if (watches_) {
        // Listed already: so is every watched transform below it, by the walk that listed it.
        if (listedMoved_) return;
        listedMoved_ = true;
        moved_.push_back(this);
    }
    // Equal counts mean that no descendant is watched. With 1 watch here and a total of 3, 2 lie
    // further down and the walk goes on.
    if (watchesBelow_ == watches_) return;
    for (Transform* c : children_)
        if (c->watchesBelow_) c->NoticeMoved();
}

// Scales, rotates, then offsets, and repeats this for each ancestor. With scale 2, no rotation and
// position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// An axis scaled to 0 cannot be inverted; 0 keeps the division from producing infinity.
static float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

// Undoes TransformPoint in reverse, outermost ancestor first, then offset, rotation and scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {unrotated.x * SafeInverse(localScale_.x), unrotated.y * SafeInverse(localScale_.y),
            unrotated.z * SafeInverse(localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// Multiplies per axis and ignores rotation, so it is only approximate under rotated parents with
// uneven scale.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError(Concat("Transform child out of bounds: ", index, " of ", childCount(), " on ", name()));
        return nullptr;
    }
    return children_[index];
}

// Follows one child per path segment. Empty segments are skipped, so "/a//b" equals "a/b", and an
// empty path returns this transform. Only the first child with a matching name is followed,
// without trying later siblings of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        auto it = std::find_if(at->children_.begin(), at->children_.end(),
                               [part](Transform* c) { return c->gameObject()->name == part; });
        if (it == at->children_.end()) return nullptr;
        at = *it;
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings =
        parent_ ? parent_->children_ : Engine::Current().RootTransformsOf(gameObject());
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return Engine::Current().SetRootSiblingIndex(gameObject(), index);
    std::vector<Transform*>& siblings = parent_->children_;
    // The index applies after this transform is taken out, so with 4 siblings 3 is the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    Engine::Current().HierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30); }

void Transform::AttachChild(Transform* child, int index) {
    index = std::clamp(index, 0, childCount());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    if (!child->watchesBelow_) return;
    // The whole subtree's watches now count for this transform and its ancestors too; DetachChild
    // takes the same number off again.
    CountWatchesUp(child->watchesBelow_);
    child->NoticeMoved();
}

void Transform::DetachChild(Transform* child) {
    std::erase(children_, child);
    child->parent_ = nullptr;
    if (!child->watchesBelow_) return;
    CountWatchesUp(-child->watchesBelow_);
    child->NoticeMoved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also accepts the transform itself, so parenting to itself is refused as well.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError(Concat("Cannot parent ", name(), " under its own descendant ", parent->name()));
        return;
    }
    // Read before Reparent, because these values depend on the old parent chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Engine::Current().Reparent(gameObject(), parent);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // Dividing by the new parent's scale restores the world scale: 6 under a parent of 2 gives
        // 3. A parent axis of 0 gives 0.
        SetLocalScale(
            {worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y), worldScale.z * SafeInverse(ps.z)});
    }
    // Comes last so that it runs with the final placement.
    OnParentChanged();
}

void Transform::NotifyChildrenParentChanged() {
    for (Transform* c : children_) c->OnParentChanged();
}

}  // namespace engine
