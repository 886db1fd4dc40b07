/*
 * Turns a controller's JSON into states, sources and transitions that point at each other by
 * index. `Gather` first collects the raw entries, going through the includes of a file before its
 * own content. `Read` then converts the states, and only after them the start and the transitions,
 * which look states up by name. Entries keep their `Json` up to that point, so that an error can
 * be reported at the place it came from. The code after each `Fail` counts on it not returning.
 */
#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/core.h>

#include "engine/animation/controller.hpp"
#include "engine/core/hash.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

// For a transition that gives no fade of its own, and for every "then".
constexpr float kUsualFadeSeconds = 0.1f;
// The file itself has depth 0, and one at depth 8 may not include anything more, which is what
// ends a circle.
constexpr int kDeepestInclude = 8;

using Test = Controller::Condition::Test;
// A sign is compared as a whole word, so "<" does not catch "<=" and the order here does not
// matter.
constexpr std::array<std::pair<std::string_view, Test>, 6> kTests{{{"==", Test::Equal},
                                                                   {"!=", Test::NotEqual},
                                                                   {"<", Test::Less},
                                                                   {">", Test::Greater},
                                                                   {"<=", Test::AtMost},
                                                                   {">=", Test::AtLeast}}};

/// Gathers a file and its includes first, so that any of them may name what another declares.
class ControllerReader {
public:
    Controller Read(const std::string& path) {
        const Json file = Resources::ReadJson(path);
        // Taken from the outermost file alone; the name in an included file is allowed but not
        // used.
        controller_.name = file["name"].As<std::string>();
        Gather(file, path, 0);

        // Keeps the order of `states_`, so an index means the same state in both lists, which the
        // loop over "then" relies on.
        for (const auto& state : states_) controller_.states.push_back(ReadState(state));
        // `start_` is empty only when neither this file nor any of its includes gives a start.
        controller_.start = StateNamed(start_ ? *start_ : file["start"]);
        for (const Json& transition : transitions_) ReadTransition(transition);
        // Runs after the other transitions are in place. The first that can be taken wins, so
        // "then" is the last resort, open from normalised time 1, when the clip has played through
        // once.
        for (size_t i = 0; i < states_.size(); ++i) {
            const auto then = states_[i].json.Find("then");
            if (!then) continue;
            controller_.states[i].transitions.push_back(
                {.target = StateNamed(*then), .opens = 1, .fade = kUsualFadeSeconds});
        }
        // Empties the reader, so each one serves for a single `Read`.
        return std::move(controller_);
    }

private:
    struct StateEntry {
        std::string name;
        Json json;
        std::string origin;
    };

    void Gather(const Json& file, const std::string& path, int depth) {
        file.AllowOnly({"name", "include", "parameters", "start", "states", "transitions"});
        if (const auto includes = file.Find("include")) {
            if (depth == kDeepestInclude) includes->Fail("the includes go round in a circle");
            // The includes are gathered before anything of this file, which lets its own
            // parameters, states and start override theirs.
            for (const Json& include : includes->Items()) {
                const auto included = include.As<std::string>();
                if (!Resources::HasFile(included + ".json")) include.Fail("no such controller");
                Gather(Resources::ReadJson(included), included, depth + 1);
            }
        }
        if (const auto parameters = file.Find("parameters")) {
            for (const auto& [name, value] : parameters->Members()) {
                // True becomes 1 and false becomes 0, the same values that `Animator::SetBool`
                // stores.
                const float initial = value.IsBool() ? static_cast<float>(value.As<bool>()) : value.As<float>();
                Replace(controller_.parameters, {name, initial});
            }
        }
        if (const auto states = file.Find("states")) {
            for (const auto& [name, state] : states->Members()) {
                // The origin stays with the state's sources, so that `CheckClips` can name the
                // file and the entry, in the form "path.json: /states/Run".
                Replace(states_, {name, state, fmt::format("{}.json: /states/{}", path, name)});
            }
        }
        if (const auto transitions = file.Find("transitions")) {
            // Transitions have no name and replace nothing: they add up. Those of an include stand
            // before this file's own, and so win when both can be taken.
            std::ranges::copy(transitions->Items(), std::back_inserter(transitions_));
        }
        if (file.Has("start")) start_ = file["start"];
    }

    // The last item read under a name wins, and it moves to the end of the list. That shifts the
    // items behind the old one, so this may run only while gathering, before any index has been
    // handed out.
    template <class Item>
    static void Replace(std::vector<Item>& items, Item item) {
        std::erase_if(items, [&](const Item& old) { return old.name == item.name; });
        items.push_back(std::move(item));
    }

    Controller::State ReadState(const StateEntry& entry) {
        const Json& json = entry.json;
        Controller::State state{.name = entry.name, .nameHash = NameHash(entry.name)};
        if (const auto blend = json.Find("blend")) {
            json.AllowOnly({"tag", "blend", "clips", "speed", "speedBy", "then"});
            state.blendParameter = ParameterNamed(blend->As<std::string>(), *blend);
            for (const Json& point : json["clips"].Items()) {
                const float at = point[0].As<float>();
                // Each value must be greater than the one before: 0, 1, 2 passes, while 0, 1, 1
                // fails at the third point. Equal values would leave no span to blend across.
                if (!state.points.empty() && at <= state.points.back().at) point.Fail("the values must ascend");
                state.points.push_back({at, SourceNamed(point[1].As<std::string>(), entry.origin)});
            }
            if (state.points.empty()) json["clips"].Fail("a blend needs clips");
        } else {
            json.AllowOnly({"tag", "clip", "speed", "speedBy", "then"});
            // A state that names no clip plays the clip, or fills the slot, that its own name
            // stands for.
            state.points.push_back({0, SourceNamed(json.Get("clip", entry.name), entry.origin)});
        }
        state.tag = json.Get<std::string>("tag", "");
        state.speed = json.Get("speed", 1.0f);
        // Zero is allowed and holds the state still.
        if (state.speed < 0) json["speed"].Fail("a state cannot play backwards");
        if (const auto by = json.Find("speedBy")) state.speedParameter = ParameterNamed(by->As<std::string>(), *by);
        return state;
    }

    void ReadTransition(const Json& json) {
        json.AllowOnly({"from", "to", "if", "after", "until", "fade", "entry"});
        // With neither, the transition would have no condition and open at 0, so its state would
        // be left as soon as it was entered.
        if (!json.Has("if") && !json.Has("after")) json.Fail("a transition needs \"if\" or \"after\"");
        Controller::Transition transition{.target = StateNamed(json["to"]),
                                          .opens = json.Get("after", 0.0f),
                                          .fade = json.Get("fade", kUsualFadeSeconds),
                                          .entry = json.Get("entry", 0.0f)};
        if (json.Has("until")) transition.closes = json["until"].As<float>();
        if (json.Has("if")) transition.conditions = ReadConditions(json["if"]);

        const Json from = json["from"];
        // "from" may be one origin or a list, and every state meant gets its own copy, added
        // behind the transitions it already has.
        for (const Json& origin : from.IsArray() ? from.Items() : std::vector{from}) {
            for (const size_t state : StatesMeant(origin, transition.target)) {
                controller_.states[state].transitions.push_back(transition);
            }
        }
    }

    std::vector<Controller::Condition> ReadConditions(const Json& json) const {
        const auto text = json.As<std::string>();
        std::vector<Controller::Condition> conditions;
        // "a && !b" has 7 characters: the first round reads "a " and moves to 4, the second reads
        // " !b" and moves to 9, which ends the loop. Because 7 itself would still count, a
        // trailing "&&" gives an empty condition, which is then looked up as a parameter without a
        // name.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find("&&", start), text.size());
            conditions.push_back(ReadCondition(text.substr(start, end - start), json));
            start = end + 2;
        }
        return conditions;
    }

    Controller::Condition ReadCondition(const std::string& text, const Json& where) const {
        std::istringstream words(text);
        std::string name;
        std::string sign;
        // Words are split at blanks, so "speed > 1" gives a name and a sign, while "speed>1" is
        // one word and is looked up as a parameter of that name.
        words >> name >> sign;
        if (sign.empty()) {
            const bool negated = name.starts_with('!');
            // A lone "armed" holds when the value is not 0, and "!armed" when it is 0.
            return {ParameterNamed(name.substr(negated ? 1 : 0), where), negated ? Test::Equal : Test::NotEqual, 0};
        }
        const auto test = std::ranges::find_if(kTests, [&](const auto& known) { return known.first == sign; });
        float value = 0;
        std::string rest;
        // The value must be a number and the last word: "armed == true" and "speed > 1 2" both
        // fail here.
        if (test == kTests.end() || !(words >> value) || words >> rest) {
            where.Fail(fmt::format("cannot read the condition \"{}\"", text));
        }
        return {ParameterNamed(name, where), test->second, value};
    }

    std::vector<size_t> StatesMeant(const Json& origin, size_t target) const {
        const auto text = origin.As<std::string>();
        if (!text.starts_with('#')) return {StateNamed(origin)};
        std::vector<size_t> tagged;
        for (size_t i = 0; i < controller_.states.size(); ++i) {
            // The target is left out, so that a state which shares the tag does not keep
            // restarting itself. A transition from a state to itself has to name that state
            // directly.
            if (i != target && controller_.states[i].tag == text.substr(1)) tagged.push_back(i);
        }
        if (tagged.empty()) origin.Fail(fmt::format("no other state is tagged \"{}\"", text.substr(1)));
        return tagged;
    }

    size_t StateNamed(const Json& name) const {
        const auto state = controller_.FindState(name.As<std::string>());
        if (!state) name.Fail(fmt::format("no state \"{}\"", name.As<std::string>()));
        return *state;
    }

    size_t ParameterNamed(const std::string& name, const Json& where) const {
        const auto parameter = controller_.FindParameter(name);
        if (!parameter) where.Fail(fmt::format("no parameter \"{}\"", name));
        return *parameter;
    }

    size_t SourceNamed(const std::string& text, const std::string& origin) {
        const bool isSlot = text.starts_with('@');
        const std::string name = text.substr(isSlot ? 1 : 0);
        // Every "@attack" shares one source, so a single override reaches all the states that play
        // the slot. Plain clips get a new source each time, which keeps the origin of each state
        // that names them.
        if (const auto slot = controller_.FindSlot(name); slot && isSlot) return *slot;
        controller_.sources.push_back({name, isSlot, origin});
        return controller_.sources.size() - 1;
    }

    Controller controller_;
    std::vector<StateEntry> states_;
    std::vector<Json> transitions_;
    std::optional<Json> start_;
};

}  // namespace

Controller Controller::Load(const std::string& path) {
    // A fresh reader for each load, so nothing gathered for one controller can end up in another.
    return ControllerReader().Read(path);
}

}  // namespace thornveil
