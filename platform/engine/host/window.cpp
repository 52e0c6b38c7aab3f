#include "platform/engine/host/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace engine {

Window::~Window() { Close(); }

bool Window::Open(const std::string& a_title, int a_width, int a_height) {
  if (m_window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    return false;
  }
  m_window = SDL_CreateWindow(a_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a_width, a_height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    Log::Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
  if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_renderer) {
    Log::Error(fmt::format("Cannot draw into the window: {}", SDL_GetError()));
    Close();
    return false;
  }
  return true;
}

void Window::PumpEvents(Runtime& a_runtime) {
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
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) a_runtime.e_onBackRequested.Raise();
        break;
      default:
        break;
    }
  }
}

void Window::Present() {
  if (!m_renderer) return;
  SDL_RenderPresent(m_renderer);
  SDL_SetRenderDrawColor(m_renderer, 24, 26, 38, 255);
  SDL_RenderClear(m_renderer);
}

void Window::Close() {
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_window || m_renderer) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  m_renderer = nullptr;
  m_window = nullptr;
}

}  // namespace engine
