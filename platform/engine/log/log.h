#pragma once
// Log: errors, warnings and messages of the whole program, with an optional context object.
// Lines go to spdlog; tests can capture them to assert the exact sentences the game fixes.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Component;

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Message;
  std::string text;
  std::string context;  // name of the context object, empty when none was given
};

class Log {
 public:
  static void Message(std::string_view a_text, const SceneObject* a_context = nullptr);
  static void Warning(std::string_view a_text, const SceneObject* a_context = nullptr);
  static void Error(std::string_view a_text, const SceneObject* a_context = nullptr);
  static void Message(std::string_view a_text, const Component* a_context);
  static void Warning(std::string_view a_text, const Component* a_context);
  static void Error(std::string_view a_text, const Component* a_context);
  static void Write(LogLevel a_level, std::string_view a_text, std::string_view a_context = {});

  // The engine's log switch: when off, messages and warnings are dropped; errors always pass.
  static void SetEnabled(bool a_on);
  static bool IsEnabled();
  // Lowest level that reaches the console (captures see everything).
  static void SetConsoleLevel(LogLevel a_level);
};

// Records every line written while it lives. Captures nest; the innermost sees all lines
// and, while one exists, lines below Error are kept off the console.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return m_entries; }
  std::vector<std::string> Texts(LogLevel a_level) const;
  std::vector<std::string> Errors() const { return Texts(LogLevel::Error); }
  bool Contains(std::string_view a_text) const;
  void Clear() { m_entries.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> m_entries;
  LogCapture* m_outer = nullptr;
};

}  // namespace engine
