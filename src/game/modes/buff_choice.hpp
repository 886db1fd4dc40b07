#pragma once

#include "engine/render/sprite.hpp"
#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// The reward for a kill in the endless mode: draws up to three cards, and gives the hero what he takes.
class BuffChoice : public Tracked {
public:
    /// How the next choice offers every card at once.
    enum class GetAll { NotOffered = -1, ForAdvert = 0, Free = 1 };

    /// Nothing in the game offers it. Once it has been granted it is withdrawn, as it is at the start of a run.
    GetAll getAllCode = GetAll::NotOffered;
    /// What rises over the hero: 0 for a new buff, 1 for a new level.
    std::vector<Sprite> spriteEffects;

    /// Opens the card screen and waits for the answer. It ends at once when nothing is left to offer.
    Routine CardSelection();
    /// Up to three different buffs that the hero can still gain from.
    static std::vector<BuffOffer> GetAvailableBuff();
    void BindingBuff(BuffOffer offer) const;
    /// One after another. It goes on when the run ends meanwhile.
    void BindingBuffs(std::vector<BuffOffer> offers);

private:
    /// One choice. An advert's handler can outlast it, so the two share it.
    struct Choice {
        std::vector<BuffOffer> newBuffs;
        bool pause = true;  ///< The run waits.
    };

    static Routine BindInTurn(Ref<BuffChoice> self, std::vector<BuffOffer> offers);
    std::function<void()> GetAllHandler(const std::shared_ptr<Choice>& choice);
    void GrantAll(const Choice& choice);
    void GrantAllForAdvert(const std::shared_ptr<Choice>& choice);
};

}  // namespace thornveil
