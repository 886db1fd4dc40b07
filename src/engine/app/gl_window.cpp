#include "engine/app/gl_window.hpp"

#include <string_view>

#include <SDL.h>
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace thornveil {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

[[noreturn]] void Refuse(const std::string& reason) {
    throw DisplayError("No usable display: " + reason);
}

/// SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A tool is to end on a signal like any program; only the game's loop waits for SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    // On X11 a GLX context takes 60 to 80 ms longer to make than an EGL one, which the first frame waits for. The
    // player's own SDL_VIDEO_X11_FORCE_EGL still wins.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse(SDL_GetError());
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const std::string& title, int width, int height)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    if (kind == Kind::OnDisplay && FellBackToNoDisplay()) Refuse("neither X11 nor Wayland could be reached");
#if __has_feature(address_sanitizer)
    // Mesa never frees what it sets up here.
    const __lsan::ScopedDisabler driverStartUp;
#endif

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Refuse(SDL_GetError());
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Refuse(SDL_GetError());
#if __has_feature(address_sanitizer)
    // Were it unloaded with the window, what its globals still point to would look lost as well.
    dlopen("libgallium_dri.so", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif

    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    // A frame that is late is shown at once, where the driver can; the loop keeps the pace either way.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::PointSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace thornveil
