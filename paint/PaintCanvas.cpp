#include "paint/PaintCanvas.h"

#include "engine/platform/Debug.h"

namespace paint {

size_t PaintCanvas::PixelCount() const {
    if (texWidth <= 0 || texHeight <= 0) return 0;
    return static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight);
}

bool PaintCanvas::HasPicture() const { return PixelCount() > 0 && pixels.size() == BufferSize(); }
bool PaintCanvas::HasMask() const { return PixelCount() > 0 && maskPixels.size() == BufferSize(); }
bool PaintCanvas::HasLock() const { return PixelCount() > 0 && lockMaskPixels.size() == LockSize(); }

bool PaintCanvas::CheckPicture(std::string_view tool) const {
    if (HasPicture()) return true;
    engine::Debug::LogError(engine::Concat("TRQ: ", tool, ": the picture does not match the canvas size ", texWidth,
                                           " x ", texHeight, "; nothing painted"));
    return false;
}

bool PaintCanvas::CheckBrush(std::string_view tool) const {
    if (Brush().Valid()) return true;
    engine::Debug::LogError(engine::Concat("TRQ: ", tool, ": the brush bytes (", customBrushBytes.size(),
                                           ") do not match a brush of ", customBrushWidth, " x ", customBrushHeight,
                                           " texels; nothing painted"));
    return false;
}

bool PaintCanvas::CheckPattern(std::string_view tool) const {
    if (PatternSource().Valid()) return true;
    engine::Debug::LogError(engine::Concat("TRQ: ", tool, ": no pattern of ", customPatternWidth, " x ",
                                           customPatternHeight, " texels is set; nothing painted"));
    return false;
}

}  // namespace paint
