#pragma once

#include "playtest/session.hpp"

namespace thornveil::playtest {

/// Goes through every exhibit of the test scene as a visitor would. It throws when one does not do its part.
class ExhibitTour {
public:
    /// `look` is called with a name at each moment that is worth seeing.
    ExhibitTour(Session& session, std::function<void(const std::string&)> look)
        : session_(session), look_(std::move(look)) {}

    /// From the choice screen, through the debug field.
    void Enter();
    void SeeEverything();
    /// Back to the choice screen.
    void Leave();

private:
    void Words();
    void Twins();
    void Swordplay();
    void Props();
    void World();
    void Adverts();

    void LookAfter(float seconds, const std::string& name);
    void Await(std::string_view what, const std::function<bool()>& done);
    void AwaitMenu();
    void WalkTo(float x);

    Session& session_;
    std::function<void(const std::string&)> look_;
};

}  // namespace thornveil::playtest
