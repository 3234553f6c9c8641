#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/DrawList.h"

using namespace engine;

namespace {

std::shared_ptr<Texture2D> Picture(int size, FilterMode filter, uint8_t seed) {
    auto tex = Texture2D::Create(size, size);
    std::vector<Color32> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // A disc with soft edges on transparent, like most sprites.
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            float r = std::sqrt(dx * dx + dy * dy) / (size / 2.0f);
            uint8_t alpha = r < 0.9f ? 255 : r < 1.0f ? static_cast<uint8_t>((1.0f - r) * 2550) : 0;
            pixels[static_cast<size_t>(y) * size + x] =
                Color32(static_cast<uint8_t>(x * 255 / size), static_cast<uint8_t>(y * 255 / size), seed, alpha);
        }
    tex->SetPixels32(pixels);
    tex->SetFilterMode(filter);
    tex->Apply();
    return tex;
}

std::array<RasterVertex, 4> Placed(Vector2 centre, Vector2 half, float degrees, Color color) {
    float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
    auto at = [&](float x, float y) { return centre + Vector2{x * c - y * s, x * s + y * c}; };
    return {RasterVertex{at(-half.x, -half.y), {0, 0}, color}, RasterVertex{at(-half.x, half.y), {0, 1}, color},
            RasterVertex{at(half.x, half.y), {1, 1}, color}, RasterVertex{at(half.x, -half.y), {1, 0}, color}};
}

struct Scene {
    struct Item {
        std::array<RasterVertex, 4> corners;
        const Texture2D* texture;
    };
    std::vector<std::shared_ptr<Texture2D>> textures;
    std::vector<Item> sprites, panels;
};

// 200 sprites of 64 to 256 pixels (one in five rotated), 100 UI panels and buttons, as a busy game screen.
Scene BuildScene() {
    Scene scene;
    for (int i = 0; i < 4; ++i) scene.textures.push_back(Picture(128 << (i % 2), FilterMode::Bilinear, 60 * i));
    scene.textures.push_back(Picture(64, FilterMode::Point, 200));
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), size(32, 128);
    for (int i = 0; i < 200; ++i) {
        float half = size(random);
        float angle = i % 5 == 0 ? static_cast<float>(i * 7 % 360) : 0.0f;
        scene.sprites.push_back({Placed({x(random), y(random)}, {half, half}, angle, Color::white()),
                                 scene.textures[i % 4].get()});
    }
    for (int i = 0; i < 100; ++i) {
        Color tint(1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f);
        scene.panels.push_back({Placed({x(random), y(random)}, {size(random) * 1.5f, size(random) * 0.5f}, 0, tint),
                                scene.textures[4].get()});
    }
    return scene;
}

// Argument: drawing threads (0: all the machine has).
void BM_GameScreenFrame(benchmark::State& state) {
    Scene scene = BuildScene();
    FrameBuffer frame(1920, 1080);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        RasterState draw;
        for (const Scene::Item& item : scene.sprites) {
            draw.texture = item.texture;
            list.AddQuad(item.corners, draw);
        }
        for (const Scene::Item& item : scene.panels) {
            draw.texture = item.texture;
            list.AddQuad(item.corners, draw);
        }
        for (int line = 0; line < 20; ++line)
            list.AddText("Score 12345  Level 7  Stars: ***", Rect(40, 40.0f + line * 50, 900, 40), 32,
                         TextAnchor::MiddleLeft, Color::black());
        Raster::Clear(frame, Color(0.3f, 0.6f, 0.9f, 1));
        list.Execute(frame, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(frame.row(0));
    }
}
BENCHMARK(BM_GameScreenFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
