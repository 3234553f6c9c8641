// The 2D physics step and queries with a screenful of colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

class Counter : public BehaviourOf<Counter> {
public:
    int contacts = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
    void OnTriggerStay2D(Collider2D&) override { ++contacts; }
    void OnTriggerExit2D(Collider2D&) override { ++contacts; }
};

// `count` objects scattered over an area the size of the screen: trigger boxes, circles and concave cups,
// every third one carried by a kinematic body that the benchmark moves by its transform each step.
struct Scene {
    Engine engine;
    std::vector<Transform*> moving;

    explicit Scene(int count) {
        std::mt19937 random(3);
        std::uniform_real_distribution<float> x(-9, 9), y(-5, 5), angle(0, 360), scale(0.1f, 0.4f);
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("c");
            go->transform()->SetPosition({x(random), y(random), 0});
            go->transform()->SetLocalEulerAngles({0, 0, angle(random)});
            float s = scale(random);
            go->transform()->SetLocalScale({s, s, 1});
            Collider2D* collider = nullptr;
            if (i % 3 == 0) {
                collider = go->AddComponent<BoxCollider2D>();
            } else if (i % 3 == 1) {
                collider = go->AddComponent<CircleCollider2D>();
            } else {
                auto* cup = go->AddComponent<PolygonCollider2D>();
                cup->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
                collider = cup;
            }
            collider->SetIsTrigger(i % 2 == 0);
            if (i % 3 == 1) {
                auto* body = go->AddComponent<Rigidbody2D>();
                body->SetBodyType(RigidbodyType2D::Kinematic);
                body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
                moving.push_back(go->transform());
            }
            go->AddComponent<Counter>();
        }
    }

    void Shift(float dx) {
        for (Transform* t : moving) t->SetPosition(t->position() + Vector3{dx, 0, 0});
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    PhysicsWorld2D& world = scene.engine.System<PhysicsWorld2D>();
    world.FixedStep();
    float dx = 0.01f;
    for (auto _ : state) {
        scene.Shift(dx);
        dx = -dx;
        world.FixedStep();
    }
    state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(500)->Unit(benchmark::kMicrosecond);

// The queries walk across the scene; 10 times the colliders should cost far less than 10 times the query.
template <class Query>
void QueryAcross(benchmark::State& state, Query&& query) {
    Scene scene(static_cast<int>(state.range(0)));
    const bool moving = state.range(1) != 0;
    float x = -9, dx = 0.01f;
    size_t found = 0;
    for (auto _ : state) {
        // With movers, a third of the colliders shifts between two queries, as in a frame of play.
        if (moving) {
            scene.Shift(dx);
            dx = -dx;
        }
        x = x > 9 ? -9 : x + 0.1f;
        found += query(x);
    }
    benchmark::DoNotOptimize(found);
}

void BM_OverlapPointAll(benchmark::State& state) {
    QueryAcross(state, [](float x) { return Physics2D::OverlapPointAll({x, 0.3f}).size(); });
}

void BM_OverlapCircleAll(benchmark::State& state) {
    QueryAcross(state, [](float x) { return Physics2D::OverlapCircleAll({x, 0}, 0.7f).size(); });
}

void BM_Raycast(benchmark::State& state) {
    QueryAcross(state, [](float x) { return Physics2D::Raycast({x, -6}, {0.2f, 1}, 4).collider ? size_t{1} : 0; });
}

// The pointer's ray into the scene, as the event system casts it for world objects.
void BM_GetRayIntersectionAll(benchmark::State& state) {
    QueryAcross(state, [](float x) { return Physics2D::GetRayIntersectionAll(Ray({x, 0.3f, -10}, {0, 0, 1})).size(); });
}

#define QUERY_BENCHMARK(name)                \
    BENCHMARK(name)                          \
        ->ArgsProduct({{500, 5000}, {0, 1}}) \
        ->ArgNames({"colliders", "moving"})  \
        ->Unit(benchmark::kMicrosecond)
QUERY_BENCHMARK(BM_OverlapPointAll);
QUERY_BENCHMARK(BM_OverlapCircleAll);
QUERY_BENCHMARK(BM_Raycast);
QUERY_BENCHMARK(BM_GetRayIntersectionAll);

// A frame of play: a few colliders move (a dragged piece) and something without a collider moves too (an
// animation, a curtain), then the frame asks one query of each kind. With no movers, only the unrelated
// transform moves, which should leave the colliders' index as it is.
void BM_QueriesPerFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const auto movers = static_cast<size_t>(state.range(1));
    Transform* curtain = GameObject::Create("curtain")->transform();
    float x = -9, dx = 0.01f;
    size_t found = 0;
    for (auto _ : state) {
        curtain->SetLocalPosition({dx, 0, 0});
        for (size_t i = 0; i < movers; ++i) scene.moving[i]->Translate({dx, 0, 0});
        dx = -dx;
        x = x > 9 ? -9 : x + 0.1f;
        found += Physics2D::OverlapPointAll({x, 0.3f}).size();
        found += Physics2D::OverlapCircleAll({x, 0}, 0.7f).size();
        found += Physics2D::Raycast({x, -6}, {0.2f, 1}, 4).collider ? 1 : 0;
        found += Physics2D::GetRayIntersectionAll(Ray({x, 0.3f, -10}, {0, 0, 1})).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_QueriesPerFrame)
    ->ArgsProduct({{500, 5000}, {0, 4}})
    ->ArgNames({"colliders", "movers"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
