/*
 * Emits particles from a rate and timed bursts, moves them each frame and draws each as a quad.
 * The live particles fill the first count_ slots of pool_, and the other methods rely on that.
 * Update runs Simulate before Emit, because Spawn already moves a newborn to where it belongs at
 * the end of the frame and a Simulate afterwards would move it twice. Populate only reads the
 * pool, working out size and colour from each particle's age.
 */
#include "engine/anim/ParticleEmitter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(ParticleEmitter);

namespace {

// Every emitter gets its own random sequence without touching the game's Random, so effects
// on screen never change what the game draws next.
uint32_t NextSeed() {
    // The multiplier is odd, so seeds differ and are not 0 until the counter wraps. A seed of 0
    // would leave Random01 returning 0 for good.
    static uint32_t counter = 0;
    return 0x9E3779B9u * ++counter;
}

// A missing key keeps the fallback and a single number becomes both ends, so 5 reads as {5, 5}.
// Reversed ends such as [5, 2] are an error.
FloatRange ReadRange(TemplateReader& r, const char* key, FloatRange fallback) {
    const nlohmann::json* v = r.Raw(key);
    if (!v) return fallback;
    if (v->is_number()) return {v->get<float>(), v->get<float>()};
    if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
        FloatRange range{(*v)[0].get<float>(), (*v)[1].get<float>()};
        if (range.min > range.max) r.Fail(key, "min is above max");
        return range;
    }
    r.Fail(key, "expected a number or [min, max]");
}

}  // namespace

ParticleEmitter::ParticleEmitter() : Graphic(true), pool_(100), rng_(NextSeed()) { raycastTarget_ = false; }

void ParticleEmitter::Load(TemplateReader& r) {
    Graphic::Load(r);
    sprite = r.SpriteRef("sprite");
    duration = r.Float("duration", duration);
    // Written as a negation so that NaN fails too. It comes before the bursts, whose times are
    // checked against duration.
    if (!(duration > 0)) r.Fail("duration", "must be more than 0 seconds");
    loop = r.Bool("loop", loop);
    playOnAwake = r.Bool("playOnAwake", playOnAwake);
    rate = r.Float("rate", rate);
    if (rate < 0) r.Fail("rate", "must not be negative");
    if (const auto* b = r.Raw("bursts")) {
        if (!b->is_array()) r.Fail("bursts", "expected [ { \"time\": seconds, \"count\": n }, … ]");
        // A list in the template replaces the bursts set before; it does not add to them.
        bursts.clear();
        for (auto& e : *b) {
            // The size check turns away entries with keys beyond these two.
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("count") ||
                !e["count"].is_number_integer() || e.size() != 2)
                r.Fail("bursts", "expected [ { \"time\": seconds, \"count\": n }, … ]");
            Burst burst{e["time"].get<float>(), e["count"].get<int>()};
            if (burst.time < 0 || burst.time > duration) r.Fail("bursts", "a burst time is outside the duration");
            if (burst.count < 0) r.Fail("bursts", "a burst count must not be negative");
            bursts.push_back(burst);
        }
    }
    lifetime = ReadRange(r, "lifetime", lifetime);
    if (!(lifetime.min > 0)) r.Fail("lifetime", "must be more than 0 seconds");
    speed = ReadRange(r, "speed", speed);
    direction = r.Float("direction", direction);
    spread = r.Float("spread", spread);
    gravity = r.Vec2("gravity", gravity);
    startSize = ReadRange(r, "startSize", startSize);
    endSize = ReadRange(r, "endSize", endSize);
    startColor = r.ColorValue("startColor", startColor);
    endColor = r.ColorValue("endColor", endColor);
    startRotation = ReadRange(r, "startRotation", startRotation);
    rotationSpeed = ReadRange(r, "rotationSpeed", rotationSpeed);
    emitFromRect = r.Bool("emitFromRect", emitFromRect);
    additive = r.Bool("additive", additive);
    int max = r.Int("maxParticles", maxParticles());
    if (max < 1) r.Fail("maxParticles", "must be at least 1");
    setMaxParticles(max);
    // Without a "seed" the emitter keeps the sequence it got when it was constructed.
    if (r.Has("seed")) SetSeed(static_cast<uint32_t>(r.Int("seed", 1)));
}

void ParticleEmitter::setMaxParticles(int count) {
    // At least one slot is kept. Shrinking cuts slots off the end, so count_ has to follow it
    // down.
    pool_.resize(static_cast<size_t>(std::max(count, 1)));
    count_ = std::min(count_, maxParticles());
}

void ParticleEmitter::OnEnable() {
    if (!playOnAwake) return;
    Clear();
    // Play does nothing while emitting, so the flag is dropped first to force a fresh cycle.
    emitting_ = false;
    Play();
}

void ParticleEmitter::Play() {
    // A second call neither restarts the cycle nor loses the fraction in owed_. Particles in the
    // air are left alone either way.
    if (emitting_) return;
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleEmitter::Stop() { emitting_ = false; }

float ParticleEmitter::Random01() {
    // xorshift32: tiny, fast and plenty for where a spark flies.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits divided by 2^24: a float holds them exactly, so the result reaches 0 but
    // never 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::Update() {
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    Simulate(dt);
    if (emitting_) Emit(dt);
}

void ParticleEmitter::Simulate(float dt) {
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // The last live particle fills the gap, and i stays put because that one has not been
            // moved yet this frame. This changes the order of the pool, and with it the drawing
            // order.
            p = pool_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleEmitter::Emit(float dt) {
    // duration is public and may be set in code without Load's check; the divisions below need it
    // above 0.
    if (!(duration > 0)) {
        emitting_ = false;
        return;
    }
    const double from = elapsed_;
    double to = from + dt;
    bool last = false;
    // A one-shot cycle is cut at its end, so a long frame emits no more than the time that was
    // left.
    if (!loop && to >= duration) {
        to = duration;
        last = true;
    }
    const auto span = static_cast<float>(to - from);
    if (rate > 0) {
        // With rate 10 and a span of 0.25 s, owed_ becomes 2.5: two particles spawn, aged 0.15 s
        // and 0.05 s, and 0.5 carries over to the next frame.
        owed_ += rate * span;
        // What is left over after a particle is due is how long ago it was born.
        while (owed_ >= 1) {
            owed_ -= 1;
            Spawn(owed_ / rate);
        }
    }
    if (!bursts.empty()) {
        // A frame may cross into another cycle. With duration 1, from 0.9 and to 1.1, a burst at 0
        // is tried at 0 and at 1; the second goes off with particles 0.1 s old.
        const auto firstCycle = static_cast<int64_t>(std::floor(from / duration));
        const auto lastCycle = loop ? static_cast<int64_t>(std::floor(to / duration)) : 0;
        for (int64_t cycle = firstCycle; cycle <= lastCycle; ++cycle)
            for (const Burst& b : bursts) {
                double at = static_cast<double>(cycle) * duration + b.time;
                // The step includes from but not to, so a burst at 0 goes off in the first step
                // after Play. The last step of a one-shot also includes to, for a burst set
                // exactly at duration.
                if (at < from || at > to || (at == to && !last)) continue;
                for (int k = 0; k < b.count; ++k) Spawn(static_cast<float>(to - at));
            }
    }
    elapsed_ = to;
    if (last) emitting_ = false;
}

void ParticleEmitter::Spawn(float age) {
    // With the pool full the particle is dropped, not postponed; Emit has already taken it off
    // owed_.
    if (count_ >= maxParticles()) return;
    Particle p;
    // The order of the random draws from here on decides what a given seed looks like; adding or
    // moving one changes every later particle.
    p.life = Pick(lifetime);
    if (age >= p.life) return;  // born and gone within this frame
    p.position = {0, 0};
    if (emitFromRect) {
        Rect r = transform()->rect();
        p.position = {r.x + r.width * Random01(), r.y + r.height * Random01()};
    }
    // The random factor runs from -1 up to 1, so direction 90 with spread 30 gives angles from 60
    // to 120 degrees.
    float angle = (direction + spread * (2 * Random01() - 1)) * kDeg2Rad;
    p.velocity = Vector2{std::cos(angle), std::sin(angle)} * Pick(speed);
    p.size0 = Pick(startSize);
    p.size1 = Pick(endSize);
    p.rotation = Pick(startRotation);
    p.spin = Pick(rotationSpeed);
    // Catch up with the part of the frame since its birth.
    p.age = age;
    // Uses the velocity at birth, so it has to come before gravity is added to the velocity below.
    p.position += p.velocity * age + gravity * (0.5f * age * age);
    p.velocity += gravity * age;
    p.rotation += p.spin * age;
    pool_[static_cast<size_t>(count_++)] = p;
}

void ParticleEmitter::Populate(DrawList& list, const UINodeFrame& f) {
    if (count_ == 0) return;
    Color tint = DrawColor(f.alpha);
    if (tint.a <= 0.001f) return;
    Texture* tex = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1, aspect = 1;
    if (sprite && sprite->texture) {
        tex = sprite->texture.get();
        // Falls back to the coloured texture when there is no grey one.
        if (grey_)
            if (auto g = sprite->texture->Grey()) tex = g.get();
        float tw = static_cast<float>(sprite->texture->width()), th = static_cast<float>(sprite->texture->height());
        u0 = sprite->rect.x / tw;
        v0 = sprite->rect.y / th;
        u1 = (sprite->rect.x + sprite->rect.w) / tw;
        v1 = (sprite->rect.y + sprite->rect.h) / th;
        // Height per unit of width: a 40 by 20 sprite gives 0.5, so a particle of size 20 is drawn
        // 10 high.
        if (sprite->width() > 0) aspect = sprite->height() / sprite->width();
    }
    // The stored part of a cropped picture as fractions of the whole: left, top, right, bottom.
    const bool cropped = sprite && sprite->texture && sprite->cropped();
    float box[4] = {0, 0, 1, 1};
    if (cropped) {
        const float pw = static_cast<float>(sprite->pictureWidth), ph = static_cast<float>(sprite->pictureHeight);
        // In a picture 100 wide, a stored part 50 wide placed at 25 spans 0.25 to 0.75.
        box[0] = static_cast<float>(sprite->placedX) / pw;
        box[1] = static_cast<float>(sprite->placedY) / ph;
        box[2] = static_cast<float>(sprite->placedX + sprite->rect.w) / pw;
        box[3] = static_cast<float>(sprite->placedY + sprite->rect.h) / ph;
    }
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        // Below 1, since Spawn and Simulate both drop a particle whose age reaches its life.
        float t = p.age / p.life;
        Color c = Color::Lerp(startColor, endColor, t) * tint;
        if (c.a <= 0.001f) continue;
        // Half extents, because the quad is built outwards from the particle's centre.
        float w = Lerp(p.size0, p.size1, t) * 0.5f, h = w * aspect;
        float rad = p.rotation * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
        Vector2 ax{cs * w, sn * w}, ay{-sn * h, cs * h};
        // Bottom left, top left, top right, bottom right, before rotation. The cropped branch has
        // to keep this order.
        Vector2 corners[4] = {f.toOutput.Apply(p.position - ax - ay), f.toOutput.Apply(p.position - ax + ay),
                              f.toOutput.Apply(p.position + ax + ay), f.toOutput.Apply(p.position + ax - ay)};
        if (cropped) {
            // A cropped picture's stored part, where it sits in the whole particle.
            const Vector2 bl = corners[0], right = corners[3] - corners[0], up = corners[1] - corners[0];
            // The box counts down from the top while up points from bottom to top, hence 1 -
            // fvDown. The base point and both edges are copies, so overwriting the corners below
            // does not disturb them.
            auto at = [&](float fu, float fvDown) { return bl + right * fu + up * (1 - fvDown); };
            corners[0] = at(box[0], box[3]);
            corners[1] = at(box[0], box[1]);
            corners[2] = at(box[2], box[1]);
            corners[3] = at(box[2], box[3]);
        }
        list.AddQuad(tex, corners, u0, v0, u1, v1, c, f.clip, blend);
    }
}

}  // namespace mirel
