/*
 * Measures the canvas buffers against texWidth and texHeight, reserves the fills' memory and
 * gathers painted areas into one rectangle. Sizes are worked out from the current dimensions at
 * each call, so these must be set before the memory is prepared or a buffer checked. The checks
 * only log and return false; stopping is up to the caller.
 */
#include "paint/PaintCanvas.h"

#include <algorithm>

#include "engine/platform/Debug.h"

namespace paint {

size_t PaintCanvas::PixelCount() const {
    if (texWidth <= 0 || texHeight <= 0) return 0;
    return static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight);
}

void PaintCanvas::MarkPainted(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    x0 = std::max<int64_t>(x0, 0), y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, texWidth), y1 = std::min<int64_t>(y1, texHeight);
    // Wholly off the canvas or empty: `painted` stays as it was.
    if (x0 >= x1 || y0 >= y1) return;
    // An empty area must not be joined: its zero corner would stretch a first mark of 5..8 to
    // 0..8.
    if (painted.empty()) {
        painted = {int(x0), int(y0), int(x1), int(y1)};
        return;
    }
    // The bounding box of both, so marks 2..5 and 8..10 give 2..10, unpainted gap included.
    painted = {std::min(painted.x0, int(x0)), std::min(painted.y0, int(y0)), std::max(painted.x1, int(x1)),
               std::max(painted.y1, int(y1))};
}

void PaintCanvas::PrepareFillMemory() {
    const size_t count = PixelCount();
    // Grown to the canvas's size, which writes every new byte, and put back to the size it had.
    auto touch = [count](std::vector<uint8_t>& buffer) {
        if (buffer.capacity() >= count) return false;
        const size_t size = buffer.size();
        buffer.resize(count);
        // Shrinking a vector keeps its capacity, so growing to count later allocates nothing.
        buffer.resize(size);
        return true;
    };
    touch(fillScratch.state);
    touch(fillScratch.maskIndex);
    if (touch(lockMaskPixels)) fillScratch.ForgetLock();
}

// Without the PixelCount test, an empty buffer would match a canvas of size zero.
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
