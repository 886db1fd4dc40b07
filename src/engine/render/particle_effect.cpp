/*
 * Builds an effect from its JSON file. `Load` reads the entries of the whole, then has
 * `ReadMotion` and `ReadLook` fill in one emitter for each item, through the `Read` overloads.
 * Values that would break the arithmetic of a particle are turned down here, so that drawing need
 * not check them.
 */
#include "engine/render/particle_effect.hpp"

#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

// The field's present value is the fallback, so an entry left out keeps the default of its struct.
template <class T>
void Read(const Json& json, std::string_view key, T& field) {
    field = json.Get<T>(key, field);
}

// A lone number becomes both ends: 2 gives [2, 2]. Equal ends are allowed, but [3, 1] fails.
void Read(const Json& json, std::string_view key, ParticleEmitter::Spread& field) {
    const auto entry = json.Find(key);
    if (!entry) return;
    const Vec2 ends = entry->IsNumber() ? Vec2(entry->As<float>()) : entry->As<Vec2>();
    if (ends.x > ends.y) entry->Fail("must be [min, max]");
    field = {ends.x, ends.y};
}

void ReadMotion(const Json& json, ParticleEmitter& emitter) {
    Read(json, "delay", emitter.delay);
    Read(json, "burst", emitter.burst);
    Read(json, "rate", emitter.rate);
    Read(json, "offset", emitter.offset);
    Read(json, "box", emitter.box);
    Read(json, "radius", emitter.radius);
    Read(json, "angle", emitter.angle);
    Read(json, "speed", emitter.speed);
    Read(json, "gravity", emitter.gravity);
    Read(json, "drag", emitter.drag);
    Read(json, "follows", emitter.follows);
    Read(json, "lifetime", emitter.lifetime);
    // `Particle` divides its age by its lifetime. Checking `min` is enough, as `max` is never
    // below it. The default passes, so the entry exists whenever this fails.
    if (emitter.lifetime.min <= 0) json["lifetime"].Fail("must be above zero");
}

void ReadLook(const Json& json, ParticleEmitter& emitter) {
    const bool pictured = json.Has("sprite");
    if (pictured) emitter.sprite = Sprite::FromFile(json["sprite"].As<std::string>());
    // The default material depends on whether there is a picture, so `sprite` is looked up first.
    emitter.material = Resources::Load<Material>(
        json.Get<std::string>("material", pictured ? "Material/Sprite" : "Material/Particle/Glow"));
    Read(json, "size", emitter.size);
    Read(json, "aspect", emitter.aspect);
    Read(json, "aligned", emitter.aligned);
    Read(json, "stretch", emitter.stretch);
    Read(json, "rotation", emitter.rotation);
    Read(json, "spin", emitter.spin);
    Read(json, "sizeOverLife", emitter.sizeOverLife);
    Read(json, "alphaOverLife", emitter.alphaOverLife);
    if (const auto colors = json.Find("colors")) {
        emitter.colors = colors->AsList<Color>();
        // `ColorAt` takes the size less one as its last index, which would wrap round for an empty
        // list.
        if (emitter.colors.empty()) colors->Fail("needs a colour");
    }
}

}  // namespace

ParticleEffect ParticleEffect::Load(const std::string& path) {
    const Json json = Resources::ReadJson(path);
    // An entry that is newly read must be added to these lists too, here for the effect and below
    // for its emitters.
    json.AllowOnly({"duration", "loop", "playOnEnable", "emitters"});

    ParticleEffect effect;
    Read(json, "duration", effect.duration);
    Read(json, "loop", effect.loop);
    Read(json, "playOnEnable", effect.playOnEnable);
    for (const Json& entry : json["emitters"].Items()) {
        entry.AllowOnly({"material", "sprite",   "delay",  "burst",        "rate",         "offset",
                         "box",      "radius",   "angle",  "speed",        "gravity",      "drag",
                         "follows",  "lifetime", "size",   "aspect",       "aligned",      "stretch",
                         "rotation", "spin",     "colors", "sizeOverLife", "alphaOverLife"});
        ParticleEmitter& emitter = effect.emitters.emplace_back();
        ReadMotion(entry, emitter);
        ReadLook(entry, emitter);
    }
    return effect;
}

}  // namespace thornveil
