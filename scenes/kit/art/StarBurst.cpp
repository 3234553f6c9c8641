/*
 * Turns a particle system into a burst of stars by scaling its transform and giving its material a
 * star texture drawn once through Cached. StarBurstOnce adds and sets up the component, then calls
 * StarBurst, which sizes it through BurstReach.
 */
#include "scenes/kit/art/StarBurst.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

namespace {

// An effect's ring widens to this share of its scale.
constexpr float kRingReach = 0.8f;

std::vector<engine::Vector2> Star(float cx, float cy, float outer, float inner) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from 90, so the first tip points up and the first notch lies at 126
        // degrees.
        const float angle = 3.14159265f * (0.5f + static_cast<float>(i) / 5);
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

std::shared_ptr<engine::Sprite> StarPicture() {
    return Cached("StarBurstStar", [] {
        Painter p(64, 64);
        p.FillPolygon(Star(32, 30, 31, 14), palette::Ink);
        // The smaller star leaves an ink rim showing, 7 pixels at the tips and 3.5 at the notches.
        p.FillPolygon(Star(32, 30, 24, 10.5f), palette::Yellow);
        p.FillCircle(27, 36, 3.5f, palette::White);
        return p.ToSprite("StarBurstStar");
    });
}

}  // namespace

void BurstReach(engine::ParticleSystem& effect, float reach) {
    // A reach of 80 gives a scale of 100, whose ring widens to 0.8 * 100.
    const float scale = reach / kRingReach;
    effect.transform()->SetLocalScale({scale, scale, 1});
}

void StarBurst(engine::ParticleSystem& effect, float reach) {
    BurstReach(effect, reach);
    // White here and on the material leaves the texture's own colours untinted.
    effect.main.startColor = engine::Color::white();
    effect.material().SetColor(engine::Color::white());
    effect.material().SetMainTexture(StarPicture()->texture());
}

engine::ParticleSystem* StarBurstOnce(engine::GameObject* object, float duration, float reach) {
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = duration;
    effect->startLifetime = 1;
    StarBurst(*effect, reach);
    return effect;
}

}  // namespace scenes::art
