#include "room.hpp"

#include <array>

namespace thornveil::bake {
namespace {

/// Lengths in samples. Primes, so that the echoes never line up into a tone.
constexpr std::array<std::size_t, 8> kWalls = {1433, 1699, 1997, 2311, 2687, 3041, 3463, 3907};
constexpr std::array<std::size_t, 4> kDiffusers = {149, 211, 383, 557};
constexpr float kDiffusion = 0.65f;
constexpr float kAirClearness = 0.55f;  // Lower takes more treble from each echo.
constexpr float kWetGain = 0.35f;
constexpr float kHum = 1e-15f;  // Keeps a dying echo out of the denormal numbers, which are very slow.

class Delay {
public:
    explicit Delay(std::size_t length) : line_(length) {}

    float Oldest() const { return line_[cursor_]; }

    void Push(float sample) {
        line_[cursor_] = sample;
        if (++cursor_ == line_.size()) cursor_ = 0;
    }

private:
    Signal line_;
    std::size_t cursor_ = 0;
};

struct Wall {
    Delay path;
    float reflection;
    float echo = 0;
};

/// Smears each sharp sound in time and leaves its colour alone.
void Diffuse(Signal& signal, std::size_t length) {
    Delay delay(length);
    for (float& sample : signal) {
        const float fed = sample + kDiffusion * delay.Oldest() + kHum;
        sample = delay.Oldest() - kDiffusion * fed;
        delay.Push(fed);
    }
}

}  // namespace

Stereo Reverberate(const Signal& dry, float ring) {
    Signal input = dry;
    input.resize(dry.size() + Samples(ring));
    for (const std::size_t length : kDiffusers) Diffuse(input, length);

    std::vector<Wall> walls;
    walls.reserve(kWalls.size());
    for (const std::size_t length : kWalls) {
        walls.push_back({Delay(length), std::pow(DecayPerSample(ring), static_cast<float>(length))});
    }

    Stereo wet{Signal(input.size()), Signal(input.size())};
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sum = 0;
        for (Wall& wall : walls) {
            wall.echo += (wall.path.Oldest() * wall.reflection - wall.echo) * kAirClearness;
            sum += wall.echo;
        }
        // Every wall feeds every other through a reflection that neither adds energy nor loses any.
        const float shared = input[i] - sum * 2 / kWalls.size();
        for (Wall& wall : walls) wall.path.Push(wall.echo + shared);
        wet.left[i] = kWetGain * (walls[0].echo - walls[2].echo + walls[5].echo - walls[7].echo);
        wet.right[i] = kWetGain * (walls[1].echo - walls[3].echo + walls[4].echo - walls[6].echo);
    }
    return wet;
}

}  // namespace thornveil::bake
