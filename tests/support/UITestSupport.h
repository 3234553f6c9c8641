/*
 * Extends the engine fixture with a canvas, an event system and simulated fingers, so that tests
 * can touch UI elements and see which handlers run. A touch helper records the input and steps one
 * frame, in which the event system passes it on to the handlers. PointerLog components note what
 * they receive in the same journal as the lifecycle recorders, so the order between the two kinds
 * of entry can be checked too.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTestSupport.h"

// Writes every pointer event it gets into the shared journal as "<object>.<Event>"; `react` runs after
// the note, for tests that act from inside a handler.
class PointerLog : public engine::BehaviourOf<PointerLog>,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IDropHandler {
public:
    static inline std::vector<std::string>* journal = nullptr;
    // May stay empty. It gets the bare event name, such as "Down", without the object's name, and
    // the event data by reference, so a test can change it.
    std::function<void(const std::string&, engine::PointerEventData&)> react;

    void OnPointerEnter(engine::PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(engine::PointerEventData& e) override { Note("Exit", e); }
    void OnPointerDown(engine::PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Note("Click", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(engine::PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Note("EndDrag", e); }
    void OnDrop(engine::PointerEventData& e) override { Note("Drop", e); }

private:
    void Note(const std::string& what, engine::PointerEventData& e) {
        if (journal) journal->push_back(name() + "." + what);
        if (react) react(what, e);
    }
};

// A 1920 x 1080 overlay canvas (world units are screen pixels) with an event system.
class UITest : public EngineTest {
protected:
    UITest() {
        // The base constructor has already run, so the journal exists. The destructor clears the
        // pointer before the base class destroys the journal and the engine.
        PointerLog::journal = &journal_;
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    }
    ~UITest() override { PointerLog::journal = nullptr; }

    engine::RectTransform* canvasRect() const { return canvas_->rectTransform(); }

    // A rectangle at (x, y) from its parent's lower-left corner, `w` x `h`, with a raw image on it.
    engine::GameObject* Element(const std::string& name, engine::Rect r, engine::Transform* parent = nullptr) {
        engine::GameObject* go =
            engine::GameObject::Create<engine::RectTransform>(name, parent ? parent : canvas_->transform());
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        // With both anchors and the pivot at the lower-left corner, the anchored position is the
        // offset from the parent's corner and the size delta is the full size. {100, 100, 200,
        // 200} directly on the canvas thus covers 100 to 300 both ways.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        // Gives the rectangle a graphic for a touch to hit.
        go->AddComponent<engine::RawImage>();
        return go;
    }
    PointerLog* Logged(const std::string& name, engine::Rect r, engine::Transform* parent = nullptr) {
        return Element(name, r, parent)->AddComponent<PointerLog>();
    }

    // Handlers have run by the time this returns, so a test can check their effect at once. The
    // finger stays down until Release is called with the same number, and different numbers allow
    // several touches together.
    void Press(engine::Vector2 p, int finger = 0) {
        engine::Input::TouchBegin(finger, p);
        Frame();
    }
    void MoveTo(engine::Vector2 p, int finger = 0) {
        engine::Input::TouchMove(finger, p);
        Frame();
    }
    void Release(int finger = 0) {
        engine::Input::TouchEnd(finger);
        Frame();
    }
    // Takes two frames, one for the press and one for the release, so time moves on by both.
    void Tap(engine::Vector2 p, int finger = 0) {
        Press(p, finger);
        Release(finger);
    }

    // Not owned here: the canvas lives and dies with the engine's objects.
    engine::Canvas* canvas_ = nullptr;
};
