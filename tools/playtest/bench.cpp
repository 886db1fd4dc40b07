/*
 * Measures frame costs on one session: first fights that are drawn, then the price of a
 * full-screen layer, then each render pass's share, and last fights that are only simulated. A
 * bare Box2D world is timed as a yardstick for the simulated figure. TimeFights drives the bot and
 * restarts fights for three of these measurements, while its `draw` callback decides what is added
 * to the timed part. The measurements share the session, bot and surface, so their order affects
 * what each one finds already loaded.
 */
#include <chrono>
#include <map>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "engine/app/offscreen_surface.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sprite.hpp"
#include "playtest/commands.hpp"
#include "playtest/fights.hpp"

namespace thornveil::playtest {

namespace {

constexpr int kSimulatedFrames = 12000;
constexpr int kDrawnFrames = 1500;
constexpr int kPassTimedFrames = 300;
constexpr int kLayers = 8;

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// Takes its samples by value, since it sorts them. The index is rounded down: of 1500 samples, a
// share of 0.99 picks index 1484, and a share of 1 picks the last. There must be at least one
// sample, because size() - 1 is unsigned.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

/// Box2D by itself: two bodies that slide to and fro on a floor, stepped as the game steps.
double BarePhysicsMicroseconds() {
    b2World world({0, -9.81f});
    b2PolygonShape floor;
    floor.SetAsBox(40, 10, {0, -10}, 0);
    const b2BodyDef fixed;
    // Without friction, only the damping and the contacts slow the bodies.
    world.CreateBody(&fixed)->CreateFixture(&floor, 0)->SetFriction(0);

    b2CircleShape ball;
    ball.m_radius = 0.4f;
    b2BodyDef moving;
    moving.type = b2_dynamicBody;
    moving.linearDamping = 8;
    moving.gravityScale = 5;
    moving.fixedRotation = true;
    // A sleeping body is skipped by the solver, which would make the steps look cheaper than they
    // are.
    moving.allowSleep = false;
    std::array<b2Body*, 2> bodies{};
    for (b2Body*& body : bodies) {
        // The floor's top lies at y = 0, so a centre one radius up starts each ball resting on it.
        moving.position = {&body == bodies.data() ? -10.0f : 10.0f, ball.m_radius};
        body = world.CreateBody(&moving);
        body->CreateFixture(&ball, 1);
    }

    // 12000 frames at 60 a second are 200 seconds, cut into fixed steps. Dividing the total by
    // frames, not steps, keeps the result comparable with the simulated cost per frame.
    const int steps = static_cast<int>(kSimulatedFrames / 60.0f / TimeScaleService::fixedDeltaTime);
    const double total = MillisecondsOf([&] {
        for (int step = 0; step < steps; ++step) {
            for (b2Body* body : bodies) {
                // Both balls are pushed the same way, at 30 on steps 0, 200, 400 and at -30 on
                // steps 100, 300, 500, so they keep moving for the whole run.
                if (step % 100 == 0) body->SetLinearVelocity({step % 200 == 0 ? 30.0f : -30.0f, 0});
            }
            world.Step(TimeScaleService::fixedDeltaTime, 8, 3);
        }
    });
    return total * 1000 / kSimulatedFrames;
}

/// Times that many frames of boss fights. The bot's own thinking is left out.
std::vector<double> TimeFights(Session& session, Bot& bot, int frames, const std::function<void()>& draw) {
    std::vector<double> samples;
    while (std::cmp_less(samples.size(), frames)) {
        if (!Session::Training().IsRunning()) session.StartFight();
        ZavAI::ComBatAI_A& boss = *Session::Opponent();
        // Planned outside the timed lambda, yet before the frame, so that its keys are there for
        // the frame to read.
        bot.Play(boss);
        samples.push_back(MillisecondsOf([&] {
            session.Frame();
            draw();
        }));
        if (!boss.isDeath && !Session::Hero().isDeath) continue;
        // Keys still held would carry over into the next fight. Once the result is dismissed, the
        // check at the top of the loop starts another fight if none is running.
        bot.hands.ReleaseAll();
        session.DismissResult();
    }
    return samples;
}

double LayerMilliseconds(OffscreenSurface& surface) {
    const Paint paint{.texture = Sprite::FromFile("art/ui/glow").texture};
    int layers = 0;
    const Subscription layering = Graphics::Current().collect.Subscribe([&](DrawList& list) {
        for (int i = 0; i < layers; ++i) list.AddOverlay(paint, UprightQuad({Vec2(0), Screen::Size()}, kWholeTexture));
    });
    std::array<std::vector<double>, 2> samples;
    for (int frame = 0; frame < 120; ++frame) {
        // Frames alternate between 0 and 8 extra layers, so a slow drift in speed falls on both
        // sets alike. The difference of the two medians, divided by 8, is the cost of one layer.
        layers = frame % 2 * kLayers;
        samples[frame % 2].push_back(MillisecondsOf([&] { surface.Draw(); }));
    }
    return (Percentile(samples[1], 0.5) - Percentile(samples[0], 0.5)) / kLayers;
}

double Rounded(double value, double steps = 100) {
    return std::round(value * steps) / steps;
}

/// Each pass's share of the time of frames drawn with a wait after every pass. The waits keep the passes from
/// overlapping, so the shares add up to one even where the untimed frame runs passes side by side.
nlohmann::json PassShares(Session& session, Bot& bot, OffscreenSurface& surface) {
    std::map<std::string, double> passes;
    double total = 0;
    surface.TimePasses(true);
    TimeFights(session, bot, kPassTimedFrames, [&] {
        surface.Draw();
        for (const auto& [pass, milliseconds] : surface.PassTimes()) {
            passes[pass] += milliseconds;
            total += milliseconds;
        }
    });
    // Switched off again so that later draws do not pay for the waits.
    surface.TimePasses(false);
    nlohmann::json shares = nlohmann::json::object();
    // Divided by the sum over all passes, not by the frame time; 2 ms out of 8 ms gives 0.25.
    for (const auto& [pass, milliseconds] : passes) shares[pass] = Rounded(milliseconds / total, 1000);
    return shares;
}

}  // namespace

Report RunBench(const Arguments& arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.Integer("--seed", 1));
    const auto bot = Bot::Make("skilled", seed);
    const Subscription echo = Log::EchoToStderr();
    Session session({.seed = seed});
    OffscreenSurface surface(1280, 720);
    session.ReachChoiceScreen();
    // One untimed draw before the measurements, so that the very first frame is not among the
    // samples.
    surface.Draw();

    // Drawn first, so that every first hit, effect and glyph falls among the timed frames.
    int drawCalls = 0;
    const auto drawn = TimeFights(session, *bot, kDrawnFrames, [&] {
        surface.Draw();
        drawCalls = std::max(drawCalls, surface.DrawCalls());
    });
    const double layer = LayerMilliseconds(surface);
    const nlohmann::json passShares = PassShares(session, *bot, surface);

    double simulated = 0;
    // The empty callback leaves only session.Frame() in the samples. They are in milliseconds: a
    // sum of 600 over 12000 frames is reported as 50 microseconds.
    for (const double frame : TimeFights(session, *bot, kSimulatedFrames, [] {})) simulated += frame;

    return {{"sim_us_per_frame", Rounded(simulated * 1000 / kSimulatedFrames)},
            {"bare_physics_us_per_frame", Rounded(BarePhysicsMicroseconds())},
            {"frame_ms_median", Rounded(Percentile(drawn, 0.5))},
            {"frame_ms_p99", Rounded(Percentile(drawn, 0.99))},
            {"frame_ms_max", Rounded(Percentile(drawn, 1))},
            {"layer_ms", Rounded(layer)},
            {"draw_calls", drawCalls},
            {"pass_share", passShares},
            {"errors", session.Errors()}};
}

}  // namespace thornveil::playtest
