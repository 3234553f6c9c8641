#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace classroom {

class Cable3d;

// The plug at the end of a left cable: dragged by the player and dropped onto a socket. The right colour
// connects, another free socket is a short circuit, nothing free near it springs it back. It reports to the
// controller on the main camera by method name.
class MoveCable : public engine::BehaviourOf<MoveCable>,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    static constexpr const char* kPlugName = "ColliderWireStart";
    static constexpr const char* kSocketName = "ColliderWireEnd";
    static constexpr const char* kSocketTag = "Wire";
    static constexpr float kReach = 0.4f;

    engine::Vector3 StartPosition;
    bool bDrag = false;
    // Kept from the scene data; nothing reads them.
    bool bLeft = false;
    engine::Color Boja = engine::Color::white();
    int IDBoje = 0;
    static inline engine::RunStatic<bool> bEnableMove{true};
    float x = 0;
    float y = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> Parts;
    engine::Vector3 posConnect;
    engine::Ref<Cable3d> cable;
    engine::Vector3 fingerOffset{2, -1, 0};

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Where a plug connected to a socket comes to rest, and how that socket's cap is fitted; from the plug's
    // and the socket's names ("3-4" for plug 3 on socket 4).
    struct Connection {
        const char* key;
        engine::Vector2 plug;
        const char* cap;
        // Each left empty keeps the cap's own.
        std::optional<float> capTurn;  // degrees about z
        std::optional<engine::Vector3> capScale;
        std::optional<engine::Vector2> capPosition;
    };
    static const Connection* FindConnection(const std::string& key);

    static void RegisterMethods(engine::MethodRegistrar<MoveCable>& m);

private:
    bool CanMove() const;
    void FollowFinger();
    void TestConnection();
    void Connect(engine::Collider2D& socket);
    void ShortCircuit(engine::Vector3 at);
    engine::Routine ReadColor();
    engine::Routine SpringBack();
    engine::Routine GlideTo(engine::Vector3 goal, engine::Ref<engine::SpriteRenderer> cap);
};

}  // namespace classroom
