/*
 * Works out every particle afresh for each picture from the seed, the particle's number and the
 * playhead. Activation takes a new seed and starts playback, Step decides when to halt, and Draw
 * picks the numbers that may be alive and passes each with its age to DrawParticle. The burst
 * takes the numbers from zero and the steady stream those after it, which keeps their random
 * values apart.
 */
#include "engine/scene/renderers/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/view/Placement.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Orvo {

namespace {

// The shares of its life in which a fading particle comes and goes.
constexpr float FadeIn = 0.1f;
constexpr float FadeOut = 0.5f;

// The random numbers of one particle: SplitMix64, which needs no warming up after a seed.
class ParticleRandom {
public:
    // The seed fills the upper 32 bits and the number the lower, so numbers below 2^32 each get a
    // state of their own.
    ParticleRandom(uint32_t seed, int64_t number)
        : state_(uint64_t{seed} << 32 ^ static_cast<uint64_t>(number))
    {
    }

    float Within(ParticleSettings::Range range)
    {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        // The top 24 bits make a fraction from 0 up to but not including 1, which a float holds
        // exactly.
        return std::lerp(range.x, range.y, static_cast<float>(bits >> 40) * 0x1p-24f);
    }

private:
    uint64_t state_;
};

glm::vec2 Direction(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}

void ParticleEmitter::OnActivated()
{
    seed_ = Engine::Get().Scenes().NextEffectSeed();
    Start(*this);
}

void ParticleEmitter::Step(float /*seconds*/)
{
    // A burst alone is over after the longest possible life. With a rate above zero, playback goes
    // on until the object is inactive.
    const bool spent = settings.rate <= 0 && GetPlayhead().Seconds() >= settings.life.y;
    if (spent || !Owner().IsActiveInHierarchy()) {
        Halt();
    }
}

void ParticleEmitter::Draw(DrawList& list, const Placement& placement) const
{
    if (!settings.sprite) {
        return;
    }
    const DrawContext context = placement.Flat(color);
    const double now = GetPlayhead().Seconds();
    for (int number = 0; number < settings.burst && now < settings.life.y; ++number) {
        DrawParticle(list, context, number, static_cast<float>(now));
    }
    if (settings.rate > 0) {
        // Skips those born longer ago than the longest life. At 10 a second, with lives up to 2 s
        // and 5 s gone, numbers 30 to 50 are tried, and DrawParticle drops the dead ones.
        const auto oldest = static_cast<int64_t>(std::max(0.0, now - settings.life.y) * settings.rate);
        const auto newest = static_cast<int64_t>(now * settings.rate);
        for (int64_t number = oldest; number <= newest; ++number) {
            const double birth = static_cast<double>(number) / settings.rate;
            DrawParticle(list, context, settings.burst + number, static_cast<float>(now - birth));
        }
    }
}

void ParticleEmitter::DrawParticle(DrawList& list, const DrawContext& context, int64_t number,
                                   float age) const
{
    // Seeding again with the same number gives the particle the same values in every picture. Each
    // call of Within takes the next value, so moving one changes those after it; the optional one
    // for spin comes last and shifts nothing.
    ParticleRandom random(seed_, number);
    const float life = random.Within(settings.life);
    if (age >= life) {
        return;
    }
    const glm::vec2 start =
        settings.area * glm::vec2{random.Within({-0.5f, 0.5f}), random.Within({-0.5f, 0.5f})};
    const float speed = random.Within(settings.speed);
    const glm::vec2 velocity = Direction(random.Within(settings.angle)) * speed;
    // With gravity.y at -10, no speed and an age of 2, the offset is -10 * 1 * 2 = -20 units.
    const glm::vec2 position = (start + (velocity + settings.gravity * (age / 2)) * age) * PixelsPerUnit;

    // Particles that spin do not all start upright.
    const float size = random.Within(settings.size);
    const float spin = random.Within(settings.spin);
    const glm::vec2 axis = Direction(spin != 0 ? random.Within({0, 360}) + spin * age : 0) * size;

    DrawContext own = context;
    // The y parts are negated because y points down in the picture while the settings count angles
    // anticlockwise. The length of `axis` carries the size.
    own.transform =
        context.transform * Affine{{axis.x, -axis.y}, {axis.y, axis.x}, {position.x, -position.y}};
    if (settings.fade) {
        // For a life of 2, the factor is a half at age 0.1 (0.05 / 0.1) and again at 1.5 (0.25 /
        // 0.5), and is capped at 1 between.
        own.tint.a *= std::min({age / life / FadeIn, (1 - age / life) / FadeOut, 1.0f});
    }
    const Sprite& sprite = *settings.sprite;
    list.AddSprite(sprite, {sprite.size / -2.0f, sprite.size}, own, settings.material);
}

}
