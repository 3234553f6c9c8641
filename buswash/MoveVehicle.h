#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace buswash {

// Puts the vehicle into the wash (a copy of one of the templates, named "CAR"), drives it in from the left,
// leaves some tasks out at random, lowers the platform through the garage floor between the two task sets,
// and runs the gas pedal that speeds the whole scene up.
class MoveVehicle : public engine::BehaviourOf<MoveVehicle> {
public:
    static constexpr int kVehicles = 22;
    // Scene data leaves the vehicle to chance with this value.
    static constexpr int kAnyVehicle = -1;
    static constexpr float kMaxTimeScale = 3;

    engine::Ref<engine::GameObject> NextLevelPlatform;
    engine::Ref<engine::GameObject> CAR;
    engine::Ref<engine::Image> SalonBG, SalonFG;
    engine::Ref<engine::Image> GarargeBG, GarargeBGTop, GarargeBarMask, GarargeDoor;
    std::vector<engine::Ref<engine::GameObject>> VEHICLES;
    int SelectedVehicle = kAnyVehicle;
    // The vehicle a child chose in "SelectCar" for the next wash; kAnyVehicle when none was chosen.
    static inline engine::RunStatic<int> chosenVehicle{kAnyVehicle};
    engine::Ref<engine::GameObject> newVehicle;
    engine::Ref<engine::Animator> newVehicleAnim;
    engine::Ref<engine::GameObject> IndicatorArrow;
    static inline engine::RunStatic<bool> bMoveDown{false};
    static inline engine::RunStatic<bool> bTestDrive{false};
    static constexpr int VehicleWheelsCount[kVehicles] = {2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 3,
                                                          3, 2, 2, 2, 0, 2, 2, 2, 3, 0, 0};
    static inline engine::RunStatic<int> wheelsCount{2};
    engine::Vector3 startPos, carPos;
    engine::Vector3 platformStartPos;
    engine::Vector3 platformDownPos, platformUpPos;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    float timeA = -0.5f;
    float timeDown = 0;
    static inline engine::RunStatic<float> MoveDownTime{3};
    bool bShowHide = false;
    bool bSlowDown = false;

    // Runs before the tools and the controller, so that they find the vehicle with its removed parts gone.
    int ExecutionOrder() const override { return -10; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void btnGasPedalPressed();
    void btnGasPedalReleased();
    void Accelerate();
    void Decelerate();
    // Ends the pedal's speed-up: normal speed, the needle's calls cancelled.
    void StopPedal();

    // Draws the tasks this vehicle leaves out: codes as "04,05,"; which buttons go with them is `buttons`.
    static std::string DrawRemovedTasks();
    void SetGameTools();

    static void RegisterMethods(engine::MethodRegistrar<MoveVehicle>& m);

private:
    engine::Routine StartRoutineBody();
    void DriveIn();
    void GarageStep();
    void TurnNeedle();
    void DestroyButton(size_t index);
    engine::Transform* Container() const;
};

}  // namespace buswash
