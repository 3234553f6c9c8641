#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace kitchen {

// An ingredient is known by its picture: the mixer holds pictures, and two ingredients are the same when
// their sprites are.
struct Ingredient {
    std::shared_ptr<engine::Sprite> image;
};

// A dish: its ingredients and the picture of the finished dish. Its position in FoodData::recipes is the
// number stored for it.
struct Recipe {
    std::vector<Ingredient> ingredients;
    std::shared_ptr<engine::Sprite> image;
};

// The food maker's content. The shelf holds one button per ingredient, in this order. Recipes have three
// or four ingredients; there should be at least two of them (the two cards). The food maker copes with less
// (a card or an ingredient slot with nothing to show stays hidden).
struct FoodData {
    std::vector<Ingredient> ingredients;
    std::vector<Recipe> recipes;
};

}  // namespace kitchen
