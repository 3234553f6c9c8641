#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/SceneBuilder.h"
#include "tests/shell/ShellTestSupport.h"

// A component T on the object at a slash path below `root`, made with the objects on the way.
template <class T>
T* AddAt(engine::Transform* root, std::string_view path) {
    return scenes::UiPath(root, path)->AddComponent<T>();
}

// A picture that is only itself: ingredients are told apart by their sprites.
inline std::shared_ptr<engine::Sprite> Picture() {
    return engine::Sprite::Create(engine::Texture2D::Create(2, 2), {0, 0, 2, 2});
}
