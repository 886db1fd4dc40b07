#pragma once

#include <set>

#include "support/fight_test.hpp"

namespace thornveil {

/// Puts one opponent through his attacks and his hit rules.
class OpponentTest : public FightTest {
protected:
    /// A dropped guard stops heavy blows without a wrestle.
    enum class Guard { None, Held, Dropped };

    /// What he is doing when a blow of 120 comes from the front, and what he should make of it.
    struct Blow {
        const char* state;
        float at;
        ZavAI::受伤反馈 level;
        bool armed;
        float endurance;  ///< As a share.
        攻击类型 type;
        HitType answer;
        const char* reaction;  ///< Empty when he goes on.
        float damage;
    };

    void Confront(int opponent, float gap, float heroX = 0);
    /// Plays one attack to its end against a hero who faces him and never tires.
    void Face(Routine attack, Guard guard);
    static void ExpectAnswers(std::initializer_list<Blow> blows);

    std::set<std::string> states;    ///< Those he has been in.
    std::set<std::string> struckBy;  ///< Those whose blow has reached the hero, and "ghost" for an afterimage's.
};

}  // namespace thornveil
