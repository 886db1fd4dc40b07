#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil {

struct Model;

/// The states a model can be in and the ways between them. `assets/controllers/README.md` describes the file.
struct Controller {
    /// Ints and bools are kept as floats, which hold them exactly.
    struct Parameter {
        std::string name;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

        size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;

        bool Holds(float actual) const;
    };

    struct Transition {
        size_t target = 0;
        std::vector<Condition> conditions;  ///< All must hold.
        float opens = 0;                    ///< Normalised time from which it may be taken.
        std::optional<float> closes;        ///< Normalised time after which it may not.
        float fade = 0;                     ///< Seconds.
        float entry = 0;                    ///< Normalised time at which the target starts.
    };

    /// A clip's name, or a slot that is given its clip at run time.
    struct Source {
        std::string name;
        bool isSlot = false;
        std::string origin;  ///< The file and the entry that name it.
    };

    struct BlendPoint {
        float at = 0;  ///< The value of the blend parameter at which this source plays alone.
        size_t source = 0;
    };

    struct State {
        std::string name;
        std::string tag;
        int nameHash = 0;
        std::vector<BlendPoint> points;  ///< Ascending; just one unless the state blends.
        std::optional<size_t> blendParameter;
        float speed = 1;
        std::optional<size_t> speedParameter;
        std::vector<Transition> transitions;  ///< The first that can be taken wins.
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Source> sources;
    std::vector<State> states;
    size_t start = 0;

    /// Reads the resource `path` + ".json". Throws AssetError.
    static Controller Load(const std::string& path);

    std::optional<size_t> FindState(std::string_view stateName) const;
    std::optional<size_t> FindParameter(std::string_view parameterName) const;
    std::optional<size_t> FindSlot(std::string_view slotName) const;

    /// Throws AssetError, naming the file and the entry, when `model` lacks a clip that a state plays.
    void CheckClips(const Model& model) const;
};

}  // namespace thornveil
