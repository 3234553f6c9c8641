#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The cloth and the polisher work the same five wax spots ("CAR/Mask/Wax/Wax1" to "Wax5").
namespace buswash {

engine::Image* WaxImage(const std::string& name);
void SetWaxAlpha(const engine::Ref<engine::Image>& image, float alpha);

}  // namespace buswash
