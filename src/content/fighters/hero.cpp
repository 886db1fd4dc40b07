/*
 * Assembles the hero's object from code and the "hero" tuning. The components go on the root
 * first, because RigFighter builds around a fighter that is already there; the rig it returns then
 * supplies the animator and the tuning that the rest is filled from. Input and combat end up
 * sharing one blade object.
 */
#include "content/fighters/hero.hpp"

#include "content/fighters/fighter_rig.hpp"
#include "content/fighters/tuning.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

const Vec3 kChest{0, 1.1f, 0};

// Both finishers carry the same key, so the type, the clips and the selection time are what tell
// them apart.
Execution ReadFinisher(const Json& json, ExecutionType type) {
    Execution finisher;
    finisher.key = Key::X;
    finisher.type = type;
    finisher.clip_Executor = json["executor"].As<std::string>();
    finisher.clip_ExecutedPerson = json["victim"].As<std::string>();
    finisher.selectionTime = json["selectionTime"].As<float>();
    return finisher;
}

WindAndSword& AddBladeSounds(Main_Input& input, const Json& sounds) {
    Object& object = NewObject("WindAndSword", input.Owner());
    auto& blade = object.Add<WindAndSword>();
    blade._Input = RefTo(input);
    blade._AudioSource = RefTo(object.Add<AudioSource>());
    blade._audioClip = ReadClips(sounds);
    return blade;
}

void AddFinisherSound(Animator& animator, AudioSource& source) {
    // The clip is loaded once, on subscribing, and kept in the handler; `source` is held by
    // reference and is also the subscriber.
    animator.clipEvent.Subscribe(source, [&source, sound = LoadClip("sound/hero/finisher")](int clipEvent) {
        if (clipEvent == Execution::StartKye) source.PlayOneShot(sound);
    });
}

}  // namespace

Object& BuildHero() {
    Object& root = NewObject("Hero");
    root.tag = "Player";
    auto& hub = root.Add<Main>();
    auto& combat = root.Add<Main_Combat>();
    auto& input = root.Add<Main_Input>();
    hub.combat = RefTo(combat);
    hub.input = RefTo(input);
    auto& voice = root.Add<AudioSource>();

    const FighterRig rig = RigFighter(combat, "hero");
    const Json slowMotion = rig.tuning["slowMotion"];
    combat._audioClips = ReadClips(rig.tuning["sounds"]);
    combat.timeScale = {slowMotion["defnece"].As<float>(), slowMotion["retreat"].As<float>(),
                        slowMotion["attack"].As<float>()};
    // The place in the tuning's list decides the type: entry 0 becomes D and entry 1 becomes C.
    combat.Executions = {ReadFinisher(rig.tuning["finishers"][0], ExecutionType::D),
                         ReadFinisher(rig.tuning["finishers"][1], ExecutionType::C)};
    AddFinisherSound(rig.animator, voice);
    combat.datumPosition = RefTo(NewObject("Datum", root));
    combat.datumPosition->SetLocalPosition(kChest);

    input._animator = RefTo(rig.animator);
    input.body = RefTo(rig.animator.Owner());
    input.head = RefTo(rig.animator.Bone("Head"));
    input._windAndSword = combat._windAndSword = RefTo(AddBladeSounds(input, rig.tuning["bladeSounds"]));
    return root;
}

}  // namespace thornveil
