#pragma once

#include <string>

#include "buswash/DragTool.h"

namespace buswash {

class Polisher;

// Rubs wax onto five spots ("CAR/Mask/Wax/Wax1" to "Wax5"); the fourth rub of a spot gives its star, and
// every rub makes the spot polishable anew.
class CleaningCloth : public engine::BehaviourOf<CleaningCloth, DragTool> {
public:
    static constexpr int kSpots = 5;

    int wax1Status = 0, wax2Status = 0, wax3Status = 0, wax4Status = 0, wax5Status = 0;
    engine::Ref<Polisher> polisher;
    std::string LeftToBeCleaned = "Wax1,Wax2,Wax3,Wax4,Wax5,";

    void Awake() override;
    void OnDisable() override;
    void TestWax();
    engine::Routine AddWax(std::string name);
    int* StatusOf(int spot);

    static void RegisterMethods(engine::MethodRegistrar<CleaningCloth>& m);

protected:
    DragLimits MoveLimits() const override { return {3.5f}; }
    DragLimits EndLimits() const override { return {3.2f, -2}; }
    void OnDragStarted() override;
    void OnMoved() override;
    void OnDragEnded() override;
};

}  // namespace buswash
