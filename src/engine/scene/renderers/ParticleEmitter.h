#pragma once

#include "core/Ref.h"
#include "engine/animation/Playback.h"
#include "engine/assets/types/Sprite.h"
#include "engine/draw/Material.h"
#include "engine/scene/renderers/Renderer.h"

#include <cstdint>

namespace Orvo {

struct DrawContext;

// Lengths are units, times seconds and angles degrees, anticlockwise from the right.
struct ParticleSettings {
    // The least and the greatest value.
    using Range = glm::vec2;

    Ref<const Sprite> sprite;
    Material material = Material::Plain;
    int burst = 0;
    float rate = 0;
    glm::vec2 area{0};
    glm::vec2 gravity{0};
    bool fade = false;
    Range life{1};
    Range speed{0};
    Range angle{0, 360};
    Range size{1};
    Range spin{0};
};

// Throws sprites about in its object's own space, starting afresh whenever the object becomes active. A
// particle is a function of its number and the time, so none is stored, and unseen ones cost nothing.
class ParticleEmitter : public Renderer, private Playback {
public:
    ParticleSettings settings;

private:
    void OnActivated() override;
    void Step(float seconds) override;
    void Draw(DrawList& list, const Placement& placement) const override;
    void DrawParticle(DrawList& list, const DrawContext& context, int64_t number, float age) const;

    uint32_t seed_ = 0;
};

}
