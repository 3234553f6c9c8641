#pragma once

#include <string>

#include "dragkit/ItemDrag.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTestSupport.h"

// A 1920 x 1080 overlay canvas with its "TopLimit" at y 1000, and a camera that sees world units as screen
// pixels. Frames are one fixed step (20 ms) long.
class DragKitTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    DragKitTest() {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographicSize = 540;
        camera->transform()->SetPosition({960, 540, -10});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject::Create<engine::RectTransform>("TopLimit", canvas_->transform())
            ->transform()
            ->SetPosition({960, 1000, 0});
        holder_ = engine::GameObject::Create<engine::RectTransform>("Shelf", canvas_->transform());
        holder_->transform()->SetPosition({0, 0, 0});
    }

    // A draggable 100 x 100 item centred at `at`, below the shelf, with a kinematic body that never sleeps.
    template <class T = dragkit::ItemDrag>
    T* Item(engine::Vector3 at, const std::string& name = "Item") {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, holder_->transform());
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
        return go->AddComponent<T>();
    }

    // A 100 x 100 trigger target centred at `at` with the condition T.
    template <class T>
    T* Target(engine::Vector3 at, dragkit::ItemDrag* item, const std::string& name = "Target") {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, canvas_->transform());
        go->transform()->SetPosition(at);
        auto* collider = go->AddComponent<engine::BoxCollider2D>();
        collider->SetSize({100, 100});
        collider->SetIsTrigger(true);
        if (item) item->targets.emplace_back(collider);
        return go->AddComponent<T>();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kStep);
    }
    void Seconds(double seconds) { Steps(static_cast<int>(seconds / kStep + 0.5)); }

    // Puts the item somewhere at once and lets the physics see it there.
    void Put(engine::Component* item, engine::Vector3 at) {
        item->transform()->SetPosition(at);
        Steps(1);
    }

    static size_t Errors(const std::string& text) {
        size_t n = 0;
        for (const auto& e : engine::Debug::Record())
            if (e.level == engine::LogLevel::Error && e.text.find(text) != std::string::npos) ++n;
        return n;
    }

    engine::Canvas* canvas_ = nullptr;
    engine::GameObject* holder_ = nullptr;
};
