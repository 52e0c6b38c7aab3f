#pragma once
// Window: the desktop window the game plays in. It turns the system's window events into
// the runtime's notices (quit, focus, back) and shows each drawn frame.

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Runtime;

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens a resizable window; false with a logged error when no display is available.
  bool Open(const std::string& a_title, int a_width, int a_height);
  bool IsOpen() const { return m_window != nullptr; }
  // Drains pending system events into the runtime: close and quit, focus, Escape as back.
  void PumpEvents(Runtime& a_runtime);
  // Shows the frame drawn since the last call.
  void Present();
  void Close();

  SDL_Window* Handle() const { return m_window; }
  SDL_Renderer* Renderer() const { return m_renderer; }

 private:
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};

}  // namespace engine
