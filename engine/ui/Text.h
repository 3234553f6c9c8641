#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor;

// A text in the built-in font, placed in the rectangle by `alignment` (upper left by default). The font
// size is in canvas units, like the rectangle.
class Text : public BehaviourOf<Text, Graphic> {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize = 14;
    TextAnchor alignment{};
    bool wrap = true;  // wrap long lines at the rectangle's width

    void PopulateDraw(GraphicDrawList& out) const override;

private:
    std::string text_;
};

}  // namespace engine
