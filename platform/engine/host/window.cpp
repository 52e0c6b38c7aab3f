/*
 * Owns an SDL window with its renderer and painter, and turns SDL's event queue into runtime
 * notices and queued UI input. PumpEvents drains the queue and hands what it does not treat itself
 * to HandlePointer, which converts positions to output pixels counted from the bottom. That
 * conversion relies on the scale and screen size kept by UpdateScreenSize, so a resize event
 * refreshes them before later events are read. Open and Close pair the SDL subsystem's start and
 * stop.
 */
#include "platform/engine/host/window.h"

#include <SDL.h>
#include <algorithm>
#include <optional>
#include <fmt/format.h>

#include "platform/engine/core/runtime.h"
#include "platform/engine/desktop/display.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/ui_dispatcher.h"

namespace engine {
namespace {

// Keys without a match give nullopt and PumpEvents drops them. Typed characters arrive as text
// events instead, and Escape has its own branch there.
std::optional<Key> KeyOf(SDL_Keycode a_key) {
  switch (a_key) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
  }
}

// Buttons other than right and middle, extra side buttons included, count as Left.
PointerButton ButtonOf(Uint8 a_button) {
  if (a_button == SDL_BUTTON_RIGHT) return PointerButton::Right;
  if (a_button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
  return PointerButton::Left;
}

}  // namespace

Window::Window() = default;

Window::~Window() { Close(); }

bool Window::Open(const std::string& a_title, int a_width, int a_height) {
  // An open window keeps its title and size when Open is called again.
  if (m_window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    return false;
  }
  m_window = SDL_CreateWindow(a_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a_width, a_height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    Log::Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    // Close stops the subsystem only if a window or renderer exists, so here it must be done by
    // hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  bool smooth = true;
  m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
  if (!m_renderer) {
    // Without acceleration the software renderer is tried, with smoothing turned off in the
    // painter.
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    smooth = false;
  }
  if (!m_renderer) {
    Log::Error(fmt::format("Cannot draw into the window: {}", SDL_GetError()));
    Close();
    return false;
  }
  m_painter = std::make_unique<Painter>(m_renderer, smooth);
  SDL_StopTextInput();  // on only while a text field has the focus
  // Must agree with SDL's real state, because PumpEvents switches text input only when this flag
  // differs from what is wanted.
  m_textInput = false;
  UpdateScreenSize();
  Display::ApplyNeverSleep();
  return true;
}

void Window::UpdateScreenSize() {
  if (!m_renderer) return;
  int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
  SDL_GetRendererOutputSize(m_renderer, &pixelsW, &pixelsH);
  SDL_GetWindowSize(m_window, &pointsW, &pointsH);
  // On a high-density display 1600 pixels over 800 points gives 2. A width of zero falls back to 1
  // to avoid the division.
  m_pixelsPerPoint = pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1.0f;
  Screen::SetSize(pixelsW, pixelsH);
}

// Maps SDL's finger ids to small pointer numbers. With fingers on 0 and 1, lifting the first frees
// 0 for the next touch while the other keeps 1.
int Window::FingerPointer(Sint64 a_finger, bool a_release) {
  auto it = m_fingers.find(a_finger);
  int pointer = 0;
  if (it != m_fingers.end()) {
    pointer = it->second;
  } else {
    // The lowest pointer number not in use.
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](const auto& a_f) { return a_f.second == pointer; })) ++pointer;
    m_fingers.emplace(a_finger, pointer);
  }
  // Erased only after the number is read, so the release carries the same pointer as the press.
  if (a_release) m_fingers.erase(a_finger);
  return pointer;
}

void Window::HandlePointer(const SDL_Event& a_event, UiDispatcher& a_events) {
  InputQueue& queue = a_events.Queue();
  const float height = static_cast<float>(Screen::Height());
  auto fromPoints = [&](int a_x, int a_y) {
    // With a scale of 2 and a height of 800, the point (10, 20) becomes (20, 760).
    return Vec2{static_cast<float>(a_x) * m_pixelsPerPoint, height - static_cast<float>(a_y) * m_pixelsPerPoint};
  };
  auto fromFinger = [&](float a_x, float a_y) {
    // SDL gives touch positions as fractions of the window from 0 to 1, so they scale by the
    // screen size and not by the point density.
    return Vec2{a_x * static_cast<float>(Screen::Width()), height - a_y * height};
  };
  switch (a_event.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events with this id; taking them would count each touch
      // twice.
      if (a_event.motion.which != SDL_TOUCH_MOUSEID) queue.Move(fromPoints(a_event.motion.x, a_event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (a_event.button.which != SDL_TOUCH_MOUSEID) {
        queue.Down(fromPoints(a_event.button.x, a_event.button.y), ButtonOf(a_event.button.button));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (a_event.button.which != SDL_TOUCH_MOUSEID) {
        queue.Up(fromPoints(a_event.button.x, a_event.button.y), ButtonOf(a_event.button.button));
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (a_event.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      // The wheel is placed at the current cursor position.
      SDL_GetMouseState(&x, &y);
      // A flipped wheel reports reversed amounts, so the sign is turned back.
      const float flip = a_event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      queue.Wheel(fromPoints(x, y), Vec2{a_event.wheel.preciseX, a_event.wheel.preciseY} * flip);
      break;
    }
    case SDL_FINGERDOWN:
      queue.Down(fromFinger(a_event.tfinger.x, a_event.tfinger.y), PointerButton::Left,
                 FingerPointer(a_event.tfinger.fingerId, false));
      break;
    case SDL_FINGERMOTION:
      queue.Move(fromFinger(a_event.tfinger.x, a_event.tfinger.y), FingerPointer(a_event.tfinger.fingerId, false));
      break;
    case SDL_FINGERUP:
      queue.Up(fromFinger(a_event.tfinger.x, a_event.tfinger.y), PointerButton::Left,
               FingerPointer(a_event.tfinger.fingerId, true));
      break;
    default:
      break;
  }
}

void Window::PumpEvents(Runtime& a_runtime, UiDispatcher* a_events) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        a_runtime.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) a_runtime.NotifyFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) a_runtime.NotifyFocus(false);
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) a_runtime.RequestQuit();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        break;
      case SDL_KEYDOWN:
        // Holding Escape acts once: its repeats fall to the branch below, where KeyOf knows no
        // Escape.
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
          if (a_events && a_events->TakesEscape()) {
            a_events->Queue().Press(Key::Escape);
          } else {
            a_runtime.e_onBackRequested.Raise();
          }
        } else if (a_events) {
          if (const auto key = KeyOf(event.key.keysym.sym)) a_events->Queue().Press(*key);
        }
        break;
      case SDL_TEXTINPUT:
        if (a_events) a_events->Queue().Text(event.text.text);
        break;
      default:
        if (a_events) HandlePointer(event, *a_events);
        break;
    }
  }
  // Checked once the queue is empty, so focus changes made between pumps take effect here. Without
  // a dispatcher text input is switched off.
  const bool wanted = a_events && a_events->WantsTextInput();
  if (wanted != m_textInput) {
    if (wanted) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
    m_textInput = wanted;
  }
}

void Window::Present() {
  if (m_renderer) SDL_RenderPresent(m_renderer);
}

void Window::Close() {
  // The painter works on the renderer and the renderer belongs to the window, so they go in that
  // order.
  m_painter.reset();
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
  // The pointers still hold their old values here and tell whether there is a subsystem start to
  // undo. Once they are cleared, another Close does nothing.
  if (m_window || m_renderer) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  m_renderer = nullptr;
  m_window = nullptr;
}

}  // namespace engine
