/*
 * Creates game objects, attaches or swaps their components, and finds objects by path or tag. An
 * object owns its components, transform first, while the engine owns the objects and is told of a
 * component once it is linked to its object. Switching goes through the engine as well; messages
 * and searches read the resulting activeInHierarchy_ and pass over inactive objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace engine {

GameObject::~GameObject() = default;

// The transform goes in as the first component, a place ReplaceTransform relies on when it
// overwrites components_.front(). raw is taken before the move, which leaves object empty.
GameObject* GameObject::Register(std::unique_ptr<GameObject> object, std::unique_ptr<Transform> transform,
                                 Transform* parent) {
    Engine& engine = Engine::Current();
    GameObject* raw = object.get();
    transform->gameObject_ = raw;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    engine.AddObject(std::move(object), parent);
    engine.OnComponentAttached(raw->transform_);
    return raw;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.OnComponentAttached(raw);
    if (Behaviour* b = raw->AsBehaviour(); b && activeInHierarchy_) {
        std::vector<Behaviour*> arrived{b};
        engine.Activate(arrived);
    }
    return raw;
}

// Hands the old transform's placement, watchers, children and place among its siblings to the
// replacement. Overwriting components_.front() destroys the old transform, so whatever is read
// from it, or still points to it, must be dealt with before that.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    // Its watchers go on watching the object's placement, through the new transform.
    replacement->watches_ = old->watches_;
    replacement->watchesBelow_ = old->watchesBelow_;
    // moved_ holds plain pointers, so the old transform has to leave it before it is destroyed.
    if (old->listedMoved_) std::erase(Transform::moved_, old);
    old->listedMoved_ = false;
    replacement->children_ = std::move(old->children_);
    for (Transform* c : replacement->children_) c->parent_ = replacement.get();
    Transform* parent = old->parent_;
    if (parent) {
        // Overwriting the entry where it stands keeps the order of the siblings.
        for (Transform*& c : parent->children_)
            if (c == old) c = replacement.get();
        replacement->parent_ = parent;
    } else {
        for (Transform*& r : Engine::Current().RootList(sceneHandle_))
            if (r == old) r = replacement.get();
    }
    Engine& engine = Engine::Current();
    engine.components_.erase(old->GetInstanceID());
    old->Vacate();
    transform_ = replacement.get();
    components_.front() = std::move(replacement);
    if (transform_->watchesBelow_) transform_->NoticeMoved();
    engine.OnComponentAttached(transform_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Current().RefreshActive(this);
}

Scene GameObject::scene() const {
    Engine& engine = Engine::Current();
    // sceneHandle_ counts only on roots, so a child asks the root above it.
    int handle = transform_->root()->gameObject()->sceneHandle_;
    if (handle == kKeptSceneHandle) return {kKeptSceneHandle, "DontDestroyOnLoad", -1};
    return engine.activeScene();
}

// Receivers are gathered as Refs before the first call: a called method may add components, which
// can reallocate components_, or destroy a later receiver, so each Ref is tested just before its
// turn.
void GameObject::SendMessage(std::string_view method, const Value& argument, SendMessageOptions options) {
    if (!activeInHierarchy_) return;
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HasMethod(method)) receivers.emplace_back(b);
    if (receivers.empty()) {
        if (options == SendMessageOptions::RequireReceiver)
            Debug::LogError(Concat("SendMessage ", method, " has no receiver! (object ", name, ")"));
        return;
    }
    for (Ref<Behaviour>& r : receivers)
        if (r) r->CallMethod(method, argument, "SendMessage");
}

namespace {
// Empty parts are dropped: "/A//B" gives A and B. The parts are views into path and last only as
// long as its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return parts;
}

// Compares from the last part upwards. For C under B under root A, "B/C" matches C, then B, and
// stops at A: a match, but not for "/B/C", since anchored needs nothing left above.
bool MatchesUpwards(const GameObject* object, const std::vector<std::string_view>& parts, bool anchored) {
    const Transform* at = object->transform();
    for (size_t i = parts.size(); i-- > 0;) {
        if (!at || at->gameObject()->name != parts[i]) return false;
        at = at->parent();
    }
    return !anchored || at == nullptr;
}

// Depth first, an object before its children; an inactive object closes off its whole branch.
GameObject* FindIn(GameObject* object, const std::vector<std::string_view>& parts, bool anchored) {
    if (!object->activeInHierarchy()) return nullptr;
    if (MatchesUpwards(object, parts, anchored)) return object;
    for (Transform* child : object->transform()->children())
        if (GameObject* found = FindIn(child->gameObject(), parts, anchored)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    const bool anchored = !path.empty() && path.front() == '/';
    std::vector<std::string_view> parts = SplitPath(path);
    // Without this an empty path would match the first active root, having no part that could
    // fail.
    if (parts.empty()) return nullptr;
    for (GameObject* root : Engine::Current().Roots())
        if (GameObject* found = FindIn(root, parts, anchored)) return found;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    // The callback cannot stop the walk, so testing found is what keeps the first match.
    Engine::Current().ForEachObject([&](GameObject* o) {
        if (!found && o->activeInHierarchy_ && o->tag == tag) found = o;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Current().ForEachObject([&](GameObject* o) {
        if (o->activeInHierarchy_ && o->tag == tag) out.push_back(o);
    });
    return out;
}

}  // namespace engine
