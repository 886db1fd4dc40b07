#pragma once

namespace thornveil {

/// The state names, tags and parameters that every fighter's controller shares. `Main` inherits them.
struct AnimatorVocabulary {
    static constexpr const char* State = "State_";  ///< Prefix of parameter names.
    static constexpr const char* After = "After_";  ///< Prefix of the tags that follow an action.

    static constexpr const char* Unrestricted = "Unrestricted";    ///< Tag: free to act.
    static constexpr const char* MoveOrIdle = "静止或移动";        ///< The rest state, "idle or moving".
    static constexpr const char* Defense = "Defense";              ///< Tag of guard states.
    static constexpr const char* Interrupt = "Interrupt";          ///< Tag and state: staggered.
    static constexpr const char* GetHurt = "GetHurt";              ///< Tag and state: hurt.
    static constexpr const char* Attack = "Attack";                ///< Tag of attack states.
    static constexpr const char* Dashing = "Dashing";              ///< Tag and state of the dash.
    static constexpr const char* Sliding = "Sliding";              ///< The hero's wall slide.
    static constexpr const char* Falling = "Falling";              ///< The hero's fall.
    static constexpr const char* Landing = "Landing";              ///< The hero's landing.
    static constexpr const char* Extension = "Extension";          ///< Tag of a finisher's follow-through.
    static constexpr const char* After_Defense = "After_Defense";  ///< Tag of the moment after a guard held.
    static constexpr const char* After_Attack = "After_Attack";    ///< Tag of an attack's recovery.
    static constexpr const char* State_Fight = "State_Fight";      ///< Float: 1 in fight stance, 0 out of it.
    static constexpr const char* State_Dashing = "State_Dashing";  ///< Float: 1 for a dash, -1 for a dodge.
    static constexpr const char* State_Move = "State_Move";        ///< Float: -1 back, 0 idle, 1 walk, 1.5 run.
    static constexpr const char* AttackSpeed = "AttackSpeed";      ///< Float: the speed of attack states.
};

}  // namespace thornveil
