#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale in a parent-child hierarchy. Every game object has exactly one.
class Transform : public ComponentOf<Transform> {
public:
    Transform() = default;
    // A copy keeps the local placement only; Instantiate rebuilds the hierarchy.
    Transform(const Transform& o)
        : ComponentOf(o),
          localPosition_(o.localPosition_),
          localRotation_(o.localRotation_),
          localScale_(o.localScale_) {}
    ~Transform() override;

    // Whether this is a RectTransform, which the layout asks of parents and children without a cast's search.
    virtual bool IsRectTransform() const { return false; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a relative path ("A/B/C"), inactive ones included.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A system that keeps world-space results for a transform (the 2D physics, for its colliders' objects)
    // watches it: from then on, each change of its world placement (a move of it or of a parent, a new
    // parent) puts it once on the list of moved transforms. Moves of transforms with nothing watched at or
    // below them cost nothing more.
    void Watch();
    void Unwatch();
    // The watched transforms whose world placement may have changed since the last call, each once, into
    // `moved`; a transform that is gone is not among them.
    static void TakeMoved(std::vector<Transform*>& moved);

protected:
    // Rect transforms recompute their placement when the parent rectangle changes.
    virtual void OnParentChanged() {}
    void NotifyChildrenParentChanged();

private:
    friend class GameObject;
    friend class Engine;
    friend class Cloner;
    void AttachChild(Transform* child, int index);
    void DetachChild(Transform* child);
    // Lists the watched transforms of this branch as moved; walks only into children with watched ones.
    void NoticeMoved();
    void CountWatchesUp(int delta);

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    int watches_ = 0;       // of this transform
    int watchesBelow_ = 0;  // of it and its descendants
    bool listedMoved_ = false;
    static inline std::vector<Transform*> moved_;
};

}  // namespace engine
