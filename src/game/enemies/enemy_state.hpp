#pragma once

namespace thornveil::ZavAI {

/// How readily an opponent reacts to being struck.
enum class 受伤反馈 {
    零级,  ///< Level 0, dodging: every blow is evaded.
    一级,  ///< Level 1, normal: its animation decides.
    二级,  ///< Level 2, attacking.
    三级,  ///< Level 3, super armour.
};

/// An opponent's state as its hit rules see it.
enum class 敌人状态 {
    闪避,  ///< Dodging.
    自由,  ///< Free.
    进攻,  ///< Attacking, its weapon not yet armed.
    硬直,  ///< Stiff: super armour, its weapon not armed.
    受伤,  ///< Hurt.
    轻击,  ///< Light strike: its weapon is armed.
    重击,  ///< Heavy strike: armed under super armour.
};

}  // namespace thornveil::ZavAI
