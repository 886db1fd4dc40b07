#include "engine/app/game_loop.hpp"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/app/event_translation.hpp"
#include "engine/app/gl_window.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/input/input.hpp"
#include "engine/render/drawer.hpp"
#include "engine/render/graphics.hpp"

namespace thornveil {
namespace {

constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 720;

/// Keeps frames to a rate, and measures them.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the real seconds since the last. No rate means no cap.
    float WaitForFrame(int framesPerSecond) {
        if (framesPerSecond > 0) {
            // Counting from when the last was due, and not from when it began, keeps late wake-ups from adding up.
            due_ = std::max(due_ + Timer::duration(std::chrono::seconds(1)) / framesPerSecond, Timer::now());
            std::this_thread::sleep_until(due_);
        }
        const Timer::time_point now = Timer::now();
        return std::chrono::duration<float>(now - std::exchange(began_, now)).count();
    }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point began_ = Timer::now();
    Timer::time_point due_;
};

/// Text input brings up a phone's keyboard, and lets an input method swallow the keys that play the game.
void TakeTextOnlyWhileTyping() {
    const bool typing = Input::Current().typing;
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

int RunInWindow(Engine& engine, const std::string& title) {
    GlWindow window(GlWindow::Kind::OnDisplay, title, kFirstWidth, kFirstHeight);
    OpenAudioDevice();
    Drawer drawer;
    const Subscription drawing = engine.On(Phase::Draw).Subscribe([&] {
        drawer.Draw(nullptr);
        window.Present();
    });

    FramePacer pacer;
    while (!engine.ExitCode()) {
        const float seconds = pacer.WaitForFrame(engine.targetFrameRate);
        PumpEvents(window.PointSize());
        Screen::FitWindow(window.PixelSize().x, window.PixelSize().y);
        engine.Frame(seconds);
        TakeTextOnlyWhileTyping();
    }
    return engine.ExitCode().value_or(0);
}

}  // namespace thornveil
