/*
 * Opens a window and its OpenGL ES context through SDL, and passes SDL's events on to `Input` and
 * `Screen`. The constructor picks a video driver, sets the context's attributes, then makes the
 * window and the context, and throws when one of these cannot be had. After that the owner calls
 * Poll to take in events and Present to show a frame.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace {

constexpr glm::ivec2 kShape{9, 16};
constexpr int kSmallestScale = 24;
constexpr int kLargestScale = 120;
/// Leaves room for the title bar.
constexpr int kDesktopPercent = 92;
constexpr int kMinimisedNapMs = 500;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

void StartVideo(bool hidden) {
    // A driver named in the environment is left to stand in each of the cases below.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (hidden && !driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // With neither of these there is no Wayland to find, and its library would add a complaint of its own to ours.
    const bool noWayland = !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY");
    if (!hidden && !driverChosen && noWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // Only a window that is polled can answer an interrupt with a quit event.
    if (hidden) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
    // With no display SDL falls back on drawing nowhere, and the game would seem to hang.
    if (!hidden && !driverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        throw std::runtime_error("no display to open a window on");
}

glm::ivec2 FittedSize() {
    // The height set here serves when SDL fills in no bounds. Of 1040 usable units, 92 percent is
    // 956, which holds 59 steps of 16 and so makes a window of 531 by 944.
    SDL_Rect desktop{0, 0, 0, Screen::PixelHeight()};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return kShape * std::clamp(desktop.h * kDesktopPercent / 100 / kShape.y, kSmallestScale, kLargestScale);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_HOME: return Key::Home;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(const Options& options) : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    StartVideo(options.hidden);
    // SDL reads these while it creates the window and the context, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 size = options.size.x > 0 ? options.size : FittedSize();
    // A hidden window gets a surface of only 9 by 16; the size asked for goes straight to
    // `Screen`, which is why MeasureScreen is not called for it.
    const glm::ivec2 surface = options.hidden ? kShape : size;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, surface.x,
                                   surface.y, flags));
    if (!window_) Fail("cannot open a window with OpenGL ES 3");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("OpenGL ES 3 is not available");

    if (options.hidden) {
        Screen::SetPixelSize(size.x, size.y);
        return;
    }
    SDL_SetWindowMinimumSize(window_.get(), kShape.x * kSmallestScale, kShape.y * kSmallestScale);
    SDL_GL_SetSwapInterval(1);
    MeasureScreen();
}

Window::~Window() {
    // The context goes before its window, and both before SDL's video. Left to the members' own
    // destructors, they would go only after the video had been shut down.
    context_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Poll() {
    SDL_Event event;
    // The wait ends at the first event or after the nap, so the caller gets control back about
    // twice a second even when nothing happens.
    if (minimised_ && SDL_WaitEventTimeout(&event, kMinimisedNapMs)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Present(const Renderer& renderer) {
    renderer.CopyToWindow();
    SDL_GL_SwapWindow(window_.get());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            // Read from the window at each window event, so minimising and restoring need no cases
            // of their own.
            minimised_ = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
            break;
        case SDL_MOUSEMOTION: Input::MovePointer(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
                const auto button =
                    event.button.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
                (event.type == SDL_MOUSEBUTTONDOWN ? Input::PressPointer : Input::ReleasePointer)(
                    ToScreen(event.button.x, event.button.y), button);
            }
            break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            // A held key counts once, save for Backspace, which repeats.
            if (const auto key = KeyOf(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Backspace))
                Input::PressKey(*key);
            break;
        case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
        default: break;
    }
}

void Window::MeasureScreen() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    Screen::SetPixelSize(pixels.x, pixels.y);
}

// Works in window units, as SDL's pointer events do, and not in pixels, which can be finer on a
// dense display. SDL counts y from the top and this counts from the bottom: in a window 960 high,
// a y of 0 becomes 959.5 / 960 of the screen's height.
Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return (Vec2(x, size.y - 1 - y) + 0.5f) / Vec2(size) * Screen::Size();
}
