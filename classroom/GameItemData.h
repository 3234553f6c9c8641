#pragma once

#include <string>

namespace classroom {

// One room of the classroom game: the stars it needs and whether it can be entered.
struct GameItemData {
    GameItemData(std::string name_, int stars_, std::string code_)
        : name(std::move(name_)), stars(stars_), code(std::move(code_)) {}

    std::string name;
    int stars = 0;
    bool unlocked = false;
    // Two characters; a stored "Data2" that holds it opens the room whatever the star total.
    std::string code;
};

}  // namespace classroom
