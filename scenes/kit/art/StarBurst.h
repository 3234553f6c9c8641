#pragma once

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace scenes::art {

// Sizes an effect, on an object of its own without children, so that its ring of flecks widens to `reach`
// units of the effect's parent (reference pixels on a canvas), and its flecks grow with it.
void BurstReach(engine::ParticleSystem& effect, float reach);

// Makes an effect burst into gold stars with a dark rim, its ring widening to `reach` units of the
// effect's parent (reference pixels on a canvas): what a child sees when a task is done.
void StarBurst(engine::ParticleSystem& effect, float reach);

// Gives `object` (of its own, without children) a star burst that waits to be played and then bursts once,
// emitting for `duration` seconds, its stars lasting a second each.
engine::ParticleSystem* StarBurstOnce(engine::GameObject* object, float duration, float reach);

}  // namespace scenes::art
