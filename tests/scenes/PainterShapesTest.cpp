/*
 * Checks the painter's own routines for rectangles, ellipses, rings, polygons and lines against a
 * plain point-in-shape test. Small builder functions pack a draw call, a bounding box and an
 * inside test into one Shape, and a list gathers hand-picked edge cases and random ones. The test
 * draws each shape on two fresh painters, one by the draw call and one through FillShape, then
 * compares them pixel by pixel. The comparison is exact, so an edge rule changed in a draw call,
 * such as whether a border sample counts, must change in the inside test too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "scenes/kit/art/Painter.h"

namespace {

using engine::Color;
using engine::Vector2;
using scenes::art::Painter;

// Each shape drawn by its own call and, as the reference, through FillShape by its inside test sampled
// at every sample of its box: the two pictures agree on every pixel.
struct Shape {
    std::string name;
    std::function<void(Painter&, Color)> draw;
    // The box handed to FillShape for the reference picture; it has to enclose the whole shape,
    // and the failure message prints it too.
    float x0, y0, x1, y1;
    std::function<bool(float, float)> inside;
};

float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float lengthSq = dx * dx + dy * dy;
    // A segment of no length takes t = 0, which avoids dividing by zero and leaves the distance to
    // its single point.
    float t = lengthSq > 0 ? ((px - ax) * dx + (py - ay) * dy) / lengthSq : 0.0f;
    // Past either end the nearest point is the end itself, which gives a line round caps.
    t = std::clamp(t, 0.0f, 1.0f);
    const float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

Shape Rect(float x0, float y0, float x1, float y1) {
    return {"rect",
            [=](Painter& p, Color c) { p.FillRect(x0, y0, x1, y1, c); },
            x0,
            y0,
            x1,
            y1,
            [=](float x, float y) {
                // Left and bottom edges belong to the rectangle, right and top ones do not.
                // Corners may come in either order: (90, 80) to (20, 5) holds x from 20 up to 90
                // and y from 5 up to 80.
                return x >= std::min(x0, x1) && x < std::max(x0, x1) && y >= std::min(y0, y1) && y < std::max(y0, y1);
            }};
}

Shape RoundedRect(float x0, float y0, float x1, float y1, float radius) {
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float bottom = std::min(y0, y1), top = std::max(y0, y1);
    // The draw call gets the radius unclamped, so the painter has to reach the same limit itself:
    // a box 20 wide and 60 high with radius 40 ends up with 10.
    const float r = std::clamp(radius, 0.0f, std::min(right - left, top - bottom) / 2);
    return {"rounded rect",
            [=](Painter& p, Color c) { p.FillRoundedRect(x0, y0, x1, y1, radius, c); },
            left,
            bottom,
            right,
            top,
            [=](float x, float y) {
                // The nearest point of the rectangle left after moving each side in by r. In the
                // box from (30, 30) to (50, 90) with r = 10, the sample (31, 31) is measured from
                // (40, 40): 81 + 81 is more than 100, so it is outside.
                const float cx = std::clamp(x, left + r, right - r);
                const float cy = std::clamp(y, bottom + r, top - r);
                const float dx = x - cx, dy = y - cy;
                return x >= left && x < right && y >= bottom && y < top && dx * dx + dy * dy <= r * r;
            }};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return {"ellipse",
            [=](Painter& p, Color c) { p.FillEllipse(cx, cy, rx, ry, c); },
            cx - rx,
            cy - ry,
            cx + rx,
            cy + ry,
            [=](float x, float y) {
                // Scales the ellipse to a unit circle, so neither radius may be zero.
                const float u = (x - cx) / rx, v = (y - cy) / ry;
                return u * u + v * v <= 1.0f;
            }};
}

Shape Ring(float cx, float cy, float radius, float thickness) {
    // The thickness is centred on the radius. Radius 10 with thickness 30 gives an outer edge of
    // 25 and an inner one of 0, a full disc.
    const float outer = radius + thickness / 2, inner = std::max(0.0f, radius - thickness / 2);
    return {"ring",
            [=](Painter& p, Color c) { p.Ring(cx, cy, radius, thickness, c); },
            cx - outer,
            cy - outer,
            cx + outer,
            cy + outer,
            [=](float x, float y) {
                const float d = std::hypot(x - cx, y - cy);
                return d <= outer && d >= inner;
            }};
}

Shape Polygon(std::vector<Vector2> points) {
    // Reads the first point at once, so the list must not be empty.
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {"polygon",
            [=](Painter& p, Color c) { p.FillPolygon(points, c); },
            x0,
            y0,
            x1,
            y1,
            [=](float x, float y) {
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vector2 a = points[i], b = points[j];
                    // Even-odd rule: each edge crossed to the right of the sample flips the
                    // answer. In the self-crossing polygon of the list, (60, 60) crosses the edges
                    // at x = 90 and x = 110 and is outside, while (100, 60) crosses only the
                    // latter and is inside. The first condition skips level edges, so the division
                    // never meets b.y equal to a.y.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
                }
                return inside;
            }};
}

Shape Line(float x0, float y0, float x1, float y1, float thickness) {
    // Half the thickness also widens the box on all sides, to make room for the round caps.
    const float half = thickness / 2;
    return {"line",
            [=](Painter& p, Color c) { p.Line(x0, y0, x1, y1, thickness, c); },
            std::min(x0, x1) - half,
            std::min(y0, y1) - half,
            std::max(x0, x1) + half,
            std::max(y0, y1) + half,
            [=](float x, float y) { return DistanceToSegment(x, y, x0, y0, x1, y1) <= half; }};
}

std::vector<Vector2> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Vector2> star;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, half a point's angle apart: 36 degrees for five
        // points.
        const float a = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return star;
}

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes{
        Rect(10.3f, 12.7f, 90.6f, 40.2f),
        Rect(90, 80, 20, 5),  // corners given the other way round
        Rect(-20.5f, -3.25f, 30.5f, 200),
        Rect(50.2f, 50.2f, 50.4f, 50.9f),
        RoundedRect(12.5f, 20.25f, 100.75f, 70.5f, 14.3f),
        RoundedRect(30, 30, 50, 90, 40),  // the radius clamped to half the width
        Ellipse(64.3f, 60.7f, 40.2f, 25.9f),
        Ellipse(0, 0, 50, 50),  // three quarters outside
        Ellipse(60, 60, 0.4f, 7.3f),
        Ring(64.5f, 64.5f, 40.3f, 6.2f),
        Ring(70, 50, 10, 30),  // no hole
        Ring(20.2f, 100.7f, 30, 1.3f),
        Polygon({{22, 62}, {74, 62}, {66, 14}, {30, 14}}),
        Polygon(Star(64.3f, 64.1f, 55.5f, 22.2f, 5)),
        Polygon({{10, 10}, {110, 10}, {110, 110}, {10, 110}, {30, 30}, {90, 30}, {90, 90}, {30, 90}}),
        Polygon({{5.5f, 5.5f}, {120.5f, 5.5f}, {5.5f, 5.5f}}),  // no area
        Line(10.5f, 20.5f, 110.2f, 95.7f, 5),
        Line(3, 3, 125, 3, 4),
        Line(64, 5, 64, 120, 9),
        Line(5, 100, 120, 97.5f, 0.2f),  // thinner than a sample step
        Line(40, 40, 40, 40, 12),        // a dot
        Line(-30, -20, 160, 150, 3.3f),
    };
    // The fixed seed repeats the same shapes on every run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    // Positions reach 10 pixels past each side of the 128-pixel picture, so clipping is tested
    // too; sizes start above zero because the ellipse test divides by them.
    std::uniform_real_distribution<float> at(-10, 138), size(0.3f, 60), thin(0.1f, 12);
    for (int i = 0; i < 60; ++i) {
        shapes.push_back(Line(at(random), at(random), at(random), at(random), thin(random)));
        shapes.push_back(Ellipse(at(random), at(random), size(random), size(random)));
        shapes.push_back(Ring(at(random), at(random), size(random), thin(random)));
        shapes.push_back(RoundedRect(at(random), at(random), at(random), at(random), thin(random)));
        shapes.push_back(Polygon({{at(random), at(random)},
                                  {at(random), at(random)},
                                  {at(random), at(random)},
                                  {at(random), at(random)},
                                  {at(random), at(random)}}));
    }
    return shapes;
}

TEST(PainterShapesTest, EveryShapeCoversThePixelsItsInsideTestSamples) {
    // Both colours are translucent so that a pixel painted twice shows: full cover once gives
    // alpha 0.75 + 0.5 * 0.25 = 0.875, twice about 0.97.
    const Color background{0.2f, 0.4f, 0.6f, 0.5f}, ink{0.9f, 0.3f, 0.1f, 0.75f};
    for (const Shape& shape : Shapes()) {
        Painter drawn(128, 128, background), sampled(128, 128, background);
        shape.draw(drawn, ink);
        sampled.FillShape(shape.x0, shape.y0, shape.x1, shape.y1, shape.inside, ink);
        // Counted rather than asserted per pixel, so a wrong shape gives one message.
        int differing = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const Color a = drawn.PixelAt(x, y), b = sampled.PixelAt(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differing;
            }
        EXPECT_EQ(differing, 0) << shape.name << " from (" << shape.x0 << ", " << shape.y0 << ") to (" << shape.x1
                                << ", " << shape.y1 << ")";
    }
}

}  // namespace
