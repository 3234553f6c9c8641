/*
 * Names the tools, with `none` last, and three ways for a tool to animate; the values count from 0
 * in listed order.
 */
#pragma once

namespace classroom {

enum class ToolType {
    broom,
    mop,
    sponge,
    roller_brush,
    duster,
    cloth,
    brush,
    fix_floor,
    watering_can,
    garden_shears,
    rake,
    lawn_mower,
    glass_spray,
    crumbs_cleaner,
    none,
};

enum class ToolBehavior { AnimateWhenHoveringOverObject, AnimateWhenDroppedOnObject, AnimateOnlyWhenMovingOverObject };

}  // namespace classroom
