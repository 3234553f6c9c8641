/*
 * Copies a game object and everything below it in stages: list the sources, prepare a new slot for
 * each object and component, clone them, then announce and activate the copies. The slot map ties
 * the stages together, leading from a source's slot to that of its copy. Announcing and activating
 * wait until the whole copy stands, so no behaviour is activated in a half-built tree.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Does the copying for Engine::Instantiate; a friend of the object classes.
class Cloner {
public:
    static GameObject* Clone(Engine& engine, const GameObject* original, Transform* parent) {
        std::vector<const GameObject*> sources;
        Collect(original, sources);

        // Filled for the whole subtree before any cloning, because a component copied early may
        // refer to an object copied later.
        detail::SlotMap slots;
        for (const GameObject* o : sources) {
            slots[o->slot().get()] = std::make_shared<ObjectSlot>();
            for (auto& c : o->components_) slots[c->slot().get()] = std::make_shared<ObjectSlot>();
        }

        std::vector<GameObject*> copies;
        std::vector<Component*> newComponents;
        {
            // Clears the global map on leaving the block, also when a Clone throws; otherwise it
            // would point at a dead local and affect later copies.
            struct Scope {
                explicit Scope(const detail::SlotMap* m) { detail::activeSlotMap = m; }
                ~Scope() { detail::activeSlotMap = nullptr; }
            } remapping(&slots);

            for (size_t i = 0; i < sources.size(); ++i) {
                const GameObject* src = sources[i];
                std::unique_ptr<GameObject> copy(new GameObject());
                copy->AdoptSlot(slots.at(src->slot().get()));
                copy->name = i == 0 ? src->name + " (Clone)" : src->name;
                copy->tag = src->tag;
                copy->layer = src->layer;
                copy->activeSelf_ = src->activeSelf_;
                for (auto& c : src->components_) {
                    std::unique_ptr<Component> cc = c->Clone();
                    cc->AdoptSlot(slots.at(c->slot().get()));
                    cc->gameObject_ = copy.get();
                    if (c.get() == src->transform_) copy->transform_ = static_cast<Transform*>(cc.get());
                    newComponents.push_back(cc.get());
                    // Keeps the source's component order, which the Instantiate template needs to
                    // find a component's copy by its index.
                    copy->components_.push_back(std::move(cc));
                }
                Transform* at = parent;
                // Collect lists parents before children, so the copy of this object's parent is
                // already among the first i copies.
                if (i > 0) {
                    const Transform* srcParent = src->transform_->parent_;
                    for (size_t j = 0; j < i; ++j)
                        if (sources[j]->transform_ == srcParent) at = copies[j]->transform_;
                }
                GameObject* raw = copy.get();
                engine.AddObject(std::move(copy), at);
                copies.push_back(raw);
            }
        }

        GameObject* root = copies.front();
        // A root has no parent to add to its placement, so the original's world values become the
        // local ones.
        if (!parent) {
            root->transform_->localPosition_ = original->transform_->position();
            root->transform_->localRotation_ = original->transform_->rotation();
            root->transform_->localScale_ = original->transform_->lossyScale();
        }
        for (Component* c : newComponents) engine.OnComponentAttached(c);

        std::vector<Behaviour*> arrived;
        for (GameObject* o : copies) {
            // Behaviours on inactive copies are left out of this activation.
            if (!o->activeInHierarchy_) continue;
            for (auto& c : o->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) arrived.push_back(b);
        }
        engine.Activate(arrived);
        return root;
    }

private:
    static void Collect(const GameObject* o, std::vector<const GameObject*>& out) {
        out.push_back(o);
        for (Transform* c : o->transform_->children_) Collect(c->gameObject(), out);
    }
};

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent) {
    // A null or dead original is logged and gives null, before any copy is begun.
    if (!original || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to copy is gone");
        return nullptr;
    }
    return Cloner::Clone(*this, original, parent);
}

}  // namespace engine
