#include "scenes/kit/art/CurtainArt.h"

#include <cmath>
#include <vector>

#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

namespace p = palette;

std::shared_ptr<engine::Sprite> CurtainPicture() {
    // Drawn small and stretched: flat shapes lose nothing by it. Wide enough for screens up to 2.4:1 (a tall
    // 20:9 phone included); the curtain is stretched to the screen's height.
    constexpr int kWide = 648;
    constexpr int kHigh = 270;
    return Cached("CurtainPicture", [] {
        Painter d(kWide, kHigh, p::DarkRed);
        for (int x = 0; x < kWide; x += 40) d.FillRect(static_cast<float>(x), 0, x + 20.0f, kHigh, p::Red);
        d.FillRect(0, kHigh - 30, kWide, kHigh, p::Yellow);
        return d.ToSprite("CurtainPicture");
    });
}

std::shared_ptr<engine::Sprite> LogoPicture() {
    return Cached("LogoPicture", [] {
        Painter d(256, 256);
        d.FillCircle(128, 128, 120, p::Yellow);
        d.FillCircle(128, 128, 100, p::White);
        std::vector<engine::Vector2> star;
        for (int i = 0; i < 10; ++i) {
            const float angle = 3.14159265f / 2 + i * 3.14159265f / 5;
            const float r = i % 2 == 0 ? 80.0f : 34.0f;
            star.push_back({128 + r * std::cos(angle), 128 + r * std::sin(angle)});
        }
        d.FillPolygon(star, p::Orange);
        return d.ToSprite("LogoPicture");
    });
}

}  // namespace scenes::art
