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
#include "tests/shell/ShellTestSupport.h"

// The object at a slash path below `root`, creating the missing user-interface objects on the way.
inline engine::GameObject* PathBelow(engine::Transform* root, std::string_view path) {
    engine::Transform* at = root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string part(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        engine::Transform* next = at->Find(part);
        at = next ? next : engine::GameObject::Create<engine::RectTransform>(part, at)->transform();
    }
    return at->gameObject();
}

template <class T>
T* AddAt(engine::Transform* root, std::string_view path) {
    return PathBelow(root, path)->AddComponent<T>();
}

// A picture that is only itself: ingredients are told apart by their sprites.
inline std::shared_ptr<engine::Sprite> Picture() {
    return engine::Sprite::Create(engine::Texture2D::Create(2, 2), {0, 0, 2, 2});
}
