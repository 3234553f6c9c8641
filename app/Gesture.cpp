/*
 * Turns a parsed script line into the engine input it stands for. GestureOf relies on ParseScript
 * having checked the arguments, since it indexes and converts them without looking again;
 * GestureSeconds lets the runner bound how long it steps frames for the gesture.
 */
#include "app/Gesture.h"

#include <string>

namespace app {

bool IsGesture(const ScriptLine& line) {
    const std::string& c = line.command;
    return c == "tap" || c == "press" || c == "move" || c == "release" || c == "drag" || c == "key" || c == "pinch";
}

float GestureSeconds(const ScriptLine& line) {
    if (line.command == "drag" || line.command == "move" || line.command == "pinch")
        return line.args.size() > 1 ? std::stof(line.args.back()) : 0;
    return 0;
}

engine::InputScript GestureOf(const ScriptLine& line) {
    const std::string& c = line.command;
    const std::vector<std::string>& a = line.args;
    auto number = [&](size_t i) { return std::stof(a[i]); };
    // The parser has checked every object argument.
    auto object = [&](size_t i) { return *ObjectPointArg(a[i]); };
    // Both leading arguments must be numbers to make a point: "move 10 20" aims at the screen,
    // "move Door 2" at an object over 2 seconds. A drag is told apart by its argument count
    // instead.
    const bool atPoint = a.size() >= 2 && c != "drag" ? IsScreenCoordinate(a[0]) && IsScreenCoordinate(a[1]) : false;
    engine::InputScript s;
    if (c == "tap") return atPoint ? s.Tap({number(0), number(1)}) : s.TapObject(object(0));
    if (c == "press") return atPoint ? s.Press({number(0), number(1)}) : s.PressObject(object(0));
    if (c == "release") return s.Release();
    if (c == "key") return s.Key(engine::KeyCodeNamed(a[0]).value_or(engine::KeyCode::None));
    if (c == "pinch") {
        if (a.size() == 5) return s.Pinch({number(0), number(1)}, number(2), number(3), number(4));
        return s.PinchObject(object(0), number(1), number(2), number(3));
    }
    if (c == "move") {
        // The seconds follow the target, so they are the third argument after a point and the
        // second after a path.
        const float seconds = (atPoint ? a.size() == 3 : a.size() == 2) ? std::stof(a.back()) : 0.0f;
        if (atPoint) return seconds > 0 ? s.MoveTo({number(0), number(1)}, seconds) : s.Move({number(0), number(1)});
        return s.MoveToObject(object(0), seconds);
    }
    // drag
    if (a.size() == 5) return s.Drag({number(0), number(1)}, {number(2), number(3)}, number(4));
    return s.DragObject(object(0), object(1), number(2));
}

}  // namespace app
