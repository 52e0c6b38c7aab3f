/*
 * Filters each line by the global switch, stores it in the innermost capture if there is one, and
 * then decides whether it also goes to stderr through spdlog. The overloads only turn their
 * context object into a name and meet in Write. The switch, the console level and the capture
 * pointer are shared by the whole process. Captures form a stack through that pointer, so they
 * must be destroyed in the reverse order of their creation.
 */
#include "platform/engine/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/engine/core/component.h"
#include "platform/engine/core/scene_object.h"

namespace engine {
namespace {

bool g_enabled = true;
LogLevel g_consoleLevel = LogLevel::Message;
LogCapture* g_capture = nullptr;

// Built on the first line that reaches the console. The logger's own level is set to trace so that
// filtering is left to Write.
spdlog::logger& Console() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    auto made = std::make_shared<spdlog::logger>("orvane", sink);
    made->set_pattern("[%l] %v");
    made->set_level(spdlog::level::trace);
    return made;
  }();
  return *logger;
}

// A null object gives an empty name, which Write prints without the "(on ...)" part.
std::string_view NameOf(const SceneObject* a_object) {
  return a_object ? std::string_view(a_object->Name()) : std::string_view();
}

std::string_view NameOf(const Component* a_component) {
  return a_component ? std::string_view(a_component->Owner().Name()) : std::string_view();
}

}  // namespace

void Log::Write(LogLevel a_level, std::string_view a_text, std::string_view a_context) {
  // This comes before the capture, so a message dropped by the switch is not recorded either.
  if (!g_enabled && a_level != LogLevel::Error) return;
  if (g_capture) g_capture->m_entries.push_back({a_level, std::string(a_text), std::string(a_context)});
  const bool quiet = g_capture && a_level != LogLevel::Error;
  // Levels compare in declaration order: with the console level at Warning, a Message stops here.
  // Error is the highest level, so it passes both tests.
  if (quiet || a_level < g_consoleLevel) return;
  const auto level = a_level == LogLevel::Error     ? spdlog::level::err
                     : a_level == LogLevel::Warning ? spdlog::level::warn
                                                    : spdlog::level::info;
  if (a_context.empty()) {
    // The text is an argument, not the format string, so braces inside it are printed as they are.
    Console().log(level, "{}", a_text);
  } else {
    Console().log(level, "{} (on {})", a_text, a_context);
  }
}

void Log::Message(std::string_view a_text, const SceneObject* a_context) { Write(LogLevel::Message, a_text, NameOf(a_context)); }
void Log::Warning(std::string_view a_text, const SceneObject* a_context) { Write(LogLevel::Warning, a_text, NameOf(a_context)); }
void Log::Error(std::string_view a_text, const SceneObject* a_context) { Write(LogLevel::Error, a_text, NameOf(a_context)); }
void Log::Message(std::string_view a_text, const Component* a_context) { Write(LogLevel::Message, a_text, NameOf(a_context)); }
void Log::Warning(std::string_view a_text, const Component* a_context) { Write(LogLevel::Warning, a_text, NameOf(a_context)); }
void Log::Error(std::string_view a_text, const Component* a_context) { Write(LogLevel::Error, a_text, NameOf(a_context)); }

void Log::SetEnabled(bool a_on) { g_enabled = a_on; }
bool Log::IsEnabled() { return g_enabled; }
void Log::SetConsoleLevel(LogLevel a_level) { g_consoleLevel = a_level; }

LogCapture::LogCapture() : m_outer(g_capture) { g_capture = this; }

// The outer capture gets the inner one's lines only now, appended after its own. Lines removed by
// Clear on the inner capture never reach it.
LogCapture::~LogCapture() {
  g_capture = m_outer;
  if (m_outer) m_outer->m_entries.insert(m_outer->m_entries.end(), m_entries.begin(), m_entries.end());
}

std::vector<std::string> LogCapture::Texts(LogLevel a_level) const {
  std::vector<std::string> texts;
  for (const LogEntry& entry : m_entries) {
    if (entry.level == a_level) texts.push_back(entry.text);
  }
  return texts;
}

bool LogCapture::Contains(std::string_view a_text) const {
  for (const LogEntry& entry : m_entries) {
    if (entry.text == a_text) return true;
  }
  return false;
}

}  // namespace engine
