/*
 * Pushes hand-made SDL events, pumps them through a window and checks what arrives in the
 * dispatcher's queue or the runtime. The fixture sets a 200x400 screen, which the position checks
 * depend on, and puts the old size back afterwards.
 */
#include "platform/engine/host/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/render/screen.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/ui_dispatcher.h"

namespace engine {
namespace {

// The window's translation of system events, fed through SDL's queue without a display.
class WindowEventsTest : public testing::RuntimeTest {
 protected:
  WindowEventsTest() : m_events(runtime()), m_savedW(Screen::Width()), m_savedH(Screen::Height()) {
    // The result is kept so that each test can assert it and the destructor stops only what was
    // started.
    m_ready = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    Screen::SetSize(200, 400);
    // Events already waiting in SDL's shared queue would add to the counts the tests expect.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  ~WindowEventsTest() override {
    Screen::SetSize(m_savedW, m_savedH);
    if (m_ready) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  static void Push(SDL_Event a_event) { SDL_PushEvent(&a_event); }
  static SDL_Event Mouse(Uint32 a_type, int a_x, int a_y) {
    // Zeroing matters: the mouse id is then not the touch id, so the window accepts the event.
    SDL_Event event{};
    event.type = a_type;
    if (a_type == SDL_MOUSEMOTION) {
      event.motion.x = a_x;
      event.motion.y = a_y;
    } else {
      event.button.x = a_x;
      event.button.y = a_y;
      event.button.button = SDL_BUTTON_LEFT;
    }
    return event;
  }
  static SDL_Event KeyDown(SDL_Keycode a_key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = a_key;
    return event;
  }

  UiDispatcher m_events;
  Window m_window;  // never opened: only its event translation is used
  bool m_ready = false;
  int m_savedW, m_savedH;
};

TEST_F(WindowEventsTest, PointerInputIsInScreenPixelsFromTheBottom) {
  ASSERT_TRUE(m_ready) << SDL_GetError();
  Push(Mouse(SDL_MOUSEMOTION, 10, 20));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  Push(Mouse(SDL_MOUSEBUTTONUP, 15, 390));
  m_window.PumpEvents(runtime(), &m_events);
  const std::vector<PointerInput> inputs = m_events.Queue().TakePointer();
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0].kind, PointerInput::Kind::Move);
  // The scale stays 1 in an unopened window, so only the height flips: 400 - 20 = 380.
  EXPECT_EQ(inputs[0].position, (Vec2{10, 380}));
  EXPECT_EQ(inputs[1].kind, PointerInput::Kind::Down);
  EXPECT_EQ(inputs[2].kind, PointerInput::Kind::Up);
  EXPECT_EQ(inputs[2].position, (Vec2{15, 10}));
}

TEST_F(WindowEventsTest, EscapeIsABackRequestAndQuitEndsTheGame) {
  ASSERT_TRUE(m_ready) << SDL_GetError();
  int backs = 0;
  runtime().e_onBackRequested.Add(this, 1, [&] { ++backs; });
  Push(KeyDown(SDLK_ESCAPE));
  Push(KeyDown(SDLK_BACKSPACE));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text is two bytes in UTF-8 and must come through whole.
  std::strcpy(text.text.text, "é");
  Push(text);
  m_window.PumpEvents(runtime(), &m_events);
  EXPECT_EQ(backs, 1);
  const std::vector<KeyInput> keys = m_events.Queue().TakeKeys();
  // Only Backspace and the text are queued; Escape went to the back request because no text field
  // takes it.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].key, Key::Backspace);
  EXPECT_EQ(keys[1].text, "é");
  EXPECT_FALSE(runtime().QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  m_window.PumpEvents(runtime(), &m_events);
  EXPECT_TRUE(runtime().QuitRequested());
}

}  // namespace
}  // namespace engine
