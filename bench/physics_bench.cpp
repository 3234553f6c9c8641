#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/Broadphase2D.h"
#include "engine/Shape2D.h"

namespace {

using namespace engine;

// 500 shapes scattered over a screen-sized area: boxes, circles and concave outlines, each moved a little
// every step, then the pairs found and tested as one physics step does.
struct Scene {
    std::vector<Affine2D> transforms;
    std::vector<int> kinds;
    std::vector<Shape2D> shapes;
    std::vector<Aabb2D> boxes;
    ConvexPieces cup;
    Broadphase2D broadphase;

    explicit Scene(int count) {
        cup.AddOutline(std::vector<Vector2>{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
        std::mt19937 random(3);
        std::uniform_real_distribution<float> x(-9, 9), y(-5, 5), angle(0, 6.28f), scale(0.1f, 0.4f);
        for (int i = 0; i < count; ++i) {
            float a = angle(random), s = scale(random);
            transforms.push_back({{x(random), y(random)}, Vector2{std::cos(a), std::sin(a)} * s,
                                  Vector2{-std::sin(a), std::cos(a)} * s});
            kinds.push_back(i % 3);
        }
        shapes.resize(count);
        boxes.resize(count);
    }

    int Step(float shift) {
        for (size_t i = 0; i < shapes.size(); ++i) {
            Affine2D t = transforms[i];
            t.origin.x += shift;
            if (kinds[i] == 0) shapes[i].SetBox(t, {}, {2, 1});
            else if (kinds[i] == 1) shapes[i].SetCircle(t.origin, t.MaxScale());
            else shapes[i].SetPolygon(t, cup);
            boxes[i] = shapes[i].bounds();
        }
        int touching = 0;
        for (auto [a, b] : broadphase.FindPairs(boxes)) touching += shapes[a].Overlaps(shapes[b]);
        return touching;
    }
};

void BM_GeometryStep500(benchmark::State& state) {
    Scene scene(500);
    float shift = 0;
    for (auto _ : state) {
        shift = shift > 1 ? 0 : shift + 0.01f;
        benchmark::DoNotOptimize(scene.Step(shift));
    }
}
BENCHMARK(BM_GeometryStep500);

}  // namespace

BENCHMARK_MAIN();
