#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mirel {

// Each particle draws its own value between min and max.
struct FloatRange {
    float min = 0, max = 0;
};

// Confetti, sparkles and hearts on the canvas: particles live in the node's local space (the
// pivot is the origin, canvas units) in a pool of maxParticles made once, and are drawn as
// quads of the sprite (white squares without one). Not a raycast target unless asked. In a template every field below is a property of the same
// name ("rate", "lifetime", …); ranges are a number or [min, max]; "bursts" is
// [ { "time": 0, "count": 30 } ].
class ParticleEmitter : public Graphic {
public:
    struct Burst {
        float time;  // seconds into each cycle
        int count;
    };

    ParticleEmitter();

    std::shared_ptr<Sprite> sprite;
    float duration = 1;  // seconds of one emission cycle
    bool loop = true;    // cycles again and again; otherwise emission stops after one
    bool playOnAwake = true;  // starts afresh whenever the emitter is enabled
    float rate = 10;     // particles per second while emitting
    std::vector<Burst> bursts;
    FloatRange lifetime{1, 1};          // seconds
    FloatRange speed{100, 100};         // canvas units per second
    float direction = 90;               // degrees: 0 right, 90 up
    float spread = 0;                   // half-angle of the cone around direction, degrees
    Vector2 gravity{0, 0};              // canvas units per second²
    FloatRange startSize{20, 20};       // sprite width; the height keeps the sprite's shape
    FloatRange endSize{20, 20};
    Color startColor = Color::White();  // times the graphic's colour
    Color endColor = Color::White();
    FloatRange startRotation{0, 0};     // degrees
    FloatRange rotationSpeed{0, 0};     // degrees per second
    bool emitFromRect = false;          // anywhere in the node's rectangle rather than at the pivot
    bool additive = false;

    int maxParticles() const { return static_cast<int>(pool_.size()); }
    // Resizes the pool (the only allocation); particles beyond the new size are dropped.
    void setMaxParticles(int count);
    void SetSeed(uint32_t seed) { rng_ = seed ? seed : 1; }

    // Starts a cycle from its beginning unless already emitting.
    void Play();
    // Stops emitting; particles in the air live out their lifetime.
    void Stop();
    // Removes every particle at once.
    void Clear() { count_ = 0; }
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still in the air.
    bool isAlive() const { return emitting_ || count_ > 0; }
    int particleCount() const { return count_; }

    void Populate(DrawList& list, const UINodeFrame& frame) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ParticleEmitter"; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age, life, size0, size1, rotation, spin;
    };
    void Simulate(float dt);
    void Emit(float dt);
    void Spawn(float age);
    float Random01();
    float Pick(FloatRange r) { return r.min + (r.max - r.min) * Random01(); }

    std::vector<Particle> pool_;
    int count_ = 0;
    bool emitting_ = false;
    double elapsed_ = 0;   // seconds since Play, cycles included
    float owed_ = 0;       // fraction of a particle the rate has accumulated
    uint32_t rng_;
};

}  // namespace mirel
