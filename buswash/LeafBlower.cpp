/*
 * Blows leaf clusters off the vehicle while the tool is dragged. A drag repeats TestClean, which
 * compares the "Target" child with the clusters still flagged as left, plays the first one in
 * reach, clears its flag and reports a star. Moves show the air image and play its sound; the end
 * of the drag stops both and the test.
 */
#include "buswash/LeafBlower.h"

#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace buswash {

namespace {
engine::ParticleSystem* ClusterAt(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}
}  // namespace

void LeafBlower::Awake() {
    if (engine::Transform* air = transform()->Find("Air")) Air = air->gameObject()->GetComponent<engine::Image>();
    if (Air) Air->SetEnabled(false);
    target = transform()->Find("Target");
    CarWashSoundManager::Stop(&CarWashSoundManager::Air);
}

void LeafBlower::Start() {
    if (auto* stand_in = ClusterAt("CAR/Leaves/Leaves0")) psLeaves2 = stand_in;
    psLeaves1 = ClusterAt("CAR/Leaves/Leaves1");
    psLeaves3 = ClusterAt("CAR/Leaves/Leaves3");
    psLeaves4 = ClusterAt("CAR/Leaves/Leaves4");
    psLeaves5 = ClusterAt("CAR/Leaves/Leaves5");
    if (auto* second = ClusterAt("CAR/Leaves/Leaves2")) psLeaves2 = second;
}

void LeafBlower::OnDragStarted() { InvokeRepeating("TestClean", 0.3f, 0.3f); }

void LeafBlower::OnMoved() {
    if (Air) Air->SetEnabled(true);
    CarWashSoundManager::Play(&CarWashSoundManager::Air);
}

void LeafBlower::OnDragEnded() {
    CancelInvoke("TestClean");
    if (Air) Air->SetEnabled(false);
    CarWashSoundManager::Stop(&CarWashSoundManager::Air);
}

void LeafBlower::OnDisable() {
    bDrag = false;
    if (Air) Air->SetEnabled(false);
}

// Takes the lowest numbered one, not the nearest; the result is nullptr once each cluster is blown
// away or was not found.
engine::ParticleSystem* LeafBlower::FirstClusterLeft() const {
    const engine::Ref<engine::ParticleSystem> clusters[] = {psLeaves1, psLeaves2, psLeaves3, psLeaves4, psLeaves5};
    const bool left[] = {bLeaves1, bLeaves2, bLeaves3, bLeaves4, bLeaves5};
    for (int n = 0; n < kClusters; ++n)
        if (left[n] && clusters[n]) return clusters[n].get();
    return nullptr;
}

void LeafBlower::TestClean() {
    if (!target) return;
    engine::Ref<engine::ParticleSystem> clusters[] = {psLeaves1, psLeaves2, psLeaves3, psLeaves4, psLeaves5};
    // These point at the flags, so that clearing one below changes the member itself.
    bool* left[] = {&bLeaves1, &bLeaves2, &bLeaves3, &bLeaves4, &bLeaves5};
    for (int n = 0; n < kClusters; ++n) {
        if (!*left[n] || !clusters[n]) continue;
        if (PlanarDistance(clusters[n]->transform()->position(), target->position()) >= kReach) continue;
        clusters[n]->Play();
        *left[n] = false;
        // The cluster stays 1.5 s for its particles to play; its cleared flag keeps the tests in
        // that time from giving a second star.
        engine::Object::Destroy(clusters[n]->gameObject(), 1.5f);
        if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->AddStarLeaves();
        CarWashSoundManager::Play(&CarWashSoundManager::Leaves);
        // One cluster per test: two in reach together go 0.3 s apart.
        return;
    }
}

void LeafBlower::RegisterMethods(engine::MethodRegistrar<LeafBlower>& m) { m.Add("TestClean", &LeafBlower::TestClean); }

}  // namespace buswash
