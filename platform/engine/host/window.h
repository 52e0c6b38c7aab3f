#pragma once
// Window: the desktop window the game plays in. It turns the system's events into the
// runtime's notices (quit, focus, back) and into pointer and keyboard input for the UI event
// system, keeps the screen size in step with the window, and shows each drawn frame.

#include <map>
#include <memory>
#include <string>

#include <SDL_stdinc.h>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class UiDispatcher;
class Painter;
class Runtime;

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens a resizable window; false with a logged error when no display is available.
  bool Open(const std::string& a_title, int a_width, int a_height);
  bool IsOpen() const { return m_window != nullptr; }
  // Drains pending system events: close and quit, focus, resize, Escape as back (or to the
  // focused text field), and, when a_events is given, the pointer and the keyboard. Turns
  // the system's text input on while a text field has the focus.
  void PumpEvents(Runtime& a_runtime, UiDispatcher* a_events = nullptr);
  // Shows the frame drawn since the last call.
  void Present();
  void Close();

  SDL_Window* Handle() const { return m_window; }
  SDL_Renderer* Renderer() const { return m_renderer; }
  // The painter of the window's renderer; valid while the window is open.
  Painter* GetPainter() const { return m_painter.get(); }

 private:
  void UpdateScreenSize();
  void HandlePointer(const SDL_Event& a_event, UiDispatcher& a_events);
  int FingerPointer(Sint64 a_finger, bool a_release);

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::unique_ptr<Painter> m_painter;
  bool m_textInput = false;
  std::map<Sint64, int> m_fingers;
  float m_pixelsPerPoint = 1.0f;
};

}  // namespace engine
