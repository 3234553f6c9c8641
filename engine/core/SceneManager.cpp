/*
 * Turns a scene name or build index into a checked index and hands it to the current Engine as a
 * load request. Both checks throw first, so a bad name or index never reaches the request.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace engine {

namespace {
// SceneIndexOf reports an unknown name as a negative index, which becomes the exception here.
int IndexOf(std::string_view name) {
    int index = Engine::Current().SceneIndexOf(name);
    if (index < 0)
        throw SceneLoadError(
            Concat("Scene '", name, "' couldn't be loaded because it has not been added to the scene list"));
    return index;
}

// Valid indices run from 0 to count - 1: with 3 scenes, 2 passes and 3 throws.
int Checked(int buildIndex) {
    int count = static_cast<int>(Engine::Current().sceneList().size());
    if (buildIndex < 0 || buildIndex >= count)
        throw SceneLoadError(Concat("Scene with build index ", buildIndex, " couldn't be loaded: the scene list has ",
                                    count, " scenes"));
    return buildIndex;
}
}  // namespace

void SceneManager::LoadScene(std::string_view name) { Engine::Current().RequestSceneLoad(IndexOf(name), 0); }
void SceneManager::LoadScene(int buildIndex) { Engine::Current().RequestSceneLoad(Checked(buildIndex), 0); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().RequestSceneLoadAsync(IndexOf(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Current().RequestSceneLoadAsync(Checked(buildIndex));
}

Scene SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().sceneList().size()); }

}  // namespace engine
