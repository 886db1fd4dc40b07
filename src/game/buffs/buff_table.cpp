/*
 * Builds the table that leads from a buff's number, written as text, to the means of making and
 * describing it. The rows draw on the buff classes themselves, so a new buff needs its include and
 * its Row here.
 */
#include "game/buffs/attack/armor_cut.hpp"
#include "game/buffs/attack/atk_def.hpp"
#include "game/buffs/attack/line_attack.hpp"
#include "game/buffs/attack/poison_sting.hpp"
#include "game/buffs/attack/rapid_attack.hpp"
#include "game/buffs/defence/defense.hpp"
#include "game/buffs/defence/exchange.hpp"
#include "game/buffs/defence/kill_line.hpp"
#include "game/buffs/defence/restore_hp.hpp"
#include "game/buffs/defence/resurrection.hpp"
#include "game/buffs/defence/shock_wave.hpp"
#include "game/buffs/defence/vigilance.hpp"

namespace thornveil {

namespace {

// Buff needs a static kId, a default constructor and a static GetTextData that takes a level.
template <class Buff>
std::pair<const std::string, BuffClass> Row() {
    const auto create = []() -> std::shared_ptr<PlayerBuff> { return std::make_shared<Buff>(); };
    return {std::to_string(Buff::kId), {Buff::kId, create, Buff::GetTextData}};
}

}  // namespace

const std::map<std::string, BuffClass>& PlayerBuff::playerBuffList() {
    // Built at the first call and shared afterwards. Keys sort as text, "11" before "2", and of
    // two rows with the same kId only one would be kept.
    static const std::map<std::string, BuffClass> kTable{
        Row<PlayerBuff_LineAttack>(),   Row<PlayerBuff_RapidAttack>(),      Row<PlayerBuff_ArmorCut>(),
        Row<PlayerBuff_Resurrection>(), Row<PlayerBuff_ShockWave>(),        Row<PlayerBuff_Vigilance>(),
        Row<PlayerBuff_Defense>(),      Row<PlayerBuff_Defense_KillLine>(), Row<PlayerBuff_RestoreHP>(),
        Row<PlyaerBuff_Exchange>(),     Row<PlayerBuff_PoisonSting>(),      Row<PlyaerBuff_ATK_DEF>(),
    };
    return kTable;
}

}  // namespace thornveil
