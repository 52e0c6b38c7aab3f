/*
 * Turns label markup into a flat list of styled runs in one pass from left to right. Parser keeps
 * a stack for colour, size and bold; opening tags push, closing tags pop, and text or a sprite
 * takes the style on top at that moment. A tag that ApplyTag refuses goes through AppendText
 * character by character, so it reappears exactly as written.
 */
#include "platform/engine/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct Style {
  std::optional<Color> color;
  float size = 0.0f;
  bool bold = false;
};

std::string Lower(std::string_view a_s) {
  std::string out(a_s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view Trim(std::string_view a_s) {
  while (!a_s.empty() && std::isspace(static_cast<unsigned char>(a_s.front()))) a_s.remove_prefix(1);
  while (!a_s.empty() && std::isspace(static_cast<unsigned char>(a_s.back()))) a_s.remove_suffix(1);
  return a_s;
}

// Quotes are removed only as a matching pair; a lone or mismatched quote stays, and the callers'
// own checks then reject the value.
std::string_view Unquote(std::string_view a_s) {
  if (a_s.size() >= 2 && (a_s.front() == '"' || a_s.front() == '\'') && a_s.back() == a_s.front()) {
    return a_s.substr(1, a_s.size() - 2);
  }
  return a_s;
}

int HexDigit(char a_c) {
  if (a_c >= '0' && a_c <= '9') return a_c - '0';
  if (a_c >= 'a' && a_c <= 'f') return a_c - 'a' + 10;
  if (a_c >= 'A' && a_c <= 'F') return a_c - 'A' + 10;
  return -1;
}

// Six digits leave alpha at 1. With eight, "#0000FF80" gives blue 255/255 = 1 and alpha 128/255,
// about 0.502.
std::optional<Color> ParseHexColor(std::string_view a_value) {
  a_value = Unquote(Trim(a_value));
  if (a_value.empty() || a_value.front() != '#') return std::nullopt;
  a_value.remove_prefix(1);
  if (a_value.size() != 6 && a_value.size() != 8) return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < a_value.size() / 2; ++i) {
    const int hi = HexDigit(a_value[i * 2]);
    const int lo = HexDigit(a_value[i * 2 + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> ParseSize(std::string_view a_value) {
  a_value = Unquote(Trim(a_value));
  float value = 0.0f;
  const auto [end, error] = std::from_chars(a_value.data(), a_value.data() + a_value.size(), value);
  // The whole value must be consumed, so "48px" fails. Writing the test as !(value > 0) also
  // rejects NaN, which from_chars can parse.
  if (error != std::errc() || end != a_value.data() + a_value.size() || !(value > 0.0f) || value > 10000.0f) {
    return std::nullopt;
  }
  return value;
}

class Parser {
 public:
  explicit Parser(std::string_view a_markup) : m_in(a_markup) {}

  std::vector<RichRun> Run() {
    std::size_t i = 0;
    while (i < m_in.size()) {
      if (m_in[i] == '<') {
        const std::size_t close = m_in.find('>', i + 1);
        const std::size_t nextOpen = m_in.find('<', i + 1);
        // A '<' before the next '>' means this one opens no tag. In "<<b>>" the first '<' becomes
        // text, then "<b>" is applied and the last '>' is bold text.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen) &&
            ApplyTag(m_in.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // Going byte by byte does not split UTF-8 characters: '<' cannot occur inside a multi-byte
      // sequence, so AppendText joins their bytes in one run.
      AppendText(m_in.substr(i, 1));
      ++i;
    }
    // The runs are moved out, so a Parser serves for a single Run.
    return std::move(m_runs);
  }

 private:
  // True when the tag was understood and applied.
  bool ApplyTag(std::string_view a_body) {
    // The lower-case copy is for matching names only. Values are cut from a_body, which keeps the
    // case of sprite names; the offsets agree because lowering keeps the length.
    const std::string body = Lower(Trim(a_body));
    if (body == "b") {
      m_bold.push_back(true);
      return true;
    }
    // Each closing tag pops its own stack, so tags may close in a different order than they
    // opened.
    if (body == "/b") return Pop(m_bold);
    if (body == "/color") return Pop(m_colors);
    if (body == "/size") return Pop(m_sizes);
    if (body.starts_with("color=")) {
      const auto color = ParseHexColor(Trim(a_body).substr(6));
      if (!color) return false;
      m_colors.push_back(*color);
      return true;
    }
    if (body.starts_with("size=")) {
      const auto size = ParseSize(Trim(a_body).substr(5));
      // Nothing was pushed, so a later "</size>" finds no partner of its own: it closes an outer
      // size, or stays as text if there is none.
      if (!size) return false;
      m_sizes.push_back(*size);
      return true;
    }
    if (body.starts_with("sprite") && body.size() > 6 && std::isspace(static_cast<unsigned char>(body[6]))) {
      std::string_view rest = Trim(Trim(a_body).substr(7));
      if (!Lower(rest.substr(0, 5)).starts_with("name=")) return false;
      const std::string_view name = Unquote(Trim(rest.substr(5)));
      // Spaces and quotes inside the name refuse the tag, so "name=a b" or an unclosed quote shows
      // as text.
      if (name.empty() || std::any_of(name.begin(), name.end(), [](char c) {
            return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'';
          })) {
        return false;
      }
      RichRun run = Current();
      run.kind = RichRun::Kind::Sprite;
      run.text = std::string(name);
      m_runs.push_back(std::move(run));
      return true;
    }
    return false;
  }

  template <class T>
  static bool Pop(std::vector<T>& a_stack) {
    if (a_stack.empty()) return false;  // nothing open: the closing tag stays as text
    a_stack.pop_back();
    return true;
  }

  // The innermost colour and size win. Bold is a matter of depth: after two "<b>", one "</b>"
  // still leaves it on.
  RichRun Current() const {
    RichRun run;
    if (!m_colors.empty()) run.color = m_colors.back();
    if (!m_sizes.empty()) run.size = m_sizes.back();
    run.bold = !m_bold.empty();
    return run;
  }

  void AppendText(std::string_view a_text) {
    RichRun style = Current();
    if (!m_runs.empty()) {
      RichRun& last = m_runs.back();
      // Equal neighbouring styles share a run, so "a<b></b>b" yields the single run "ab". A sprite
      // in between forces a new one.
      if (last.kind == RichRun::Kind::Text && last.color == style.color && last.size == style.size && last.bold == style.bold) {
        last.text += a_text;
        return;
      }
    }
    style.text = std::string(a_text);
    m_runs.push_back(std::move(style));
  }

  std::string_view m_in;
  std::vector<RichRun> m_runs;
  std::vector<Color> m_colors;
  std::vector<float> m_sizes;
  std::vector<bool> m_bold;
};

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view a_markup) { return Parser(a_markup).Run(); }

std::vector<RichRun> PlainRuns(std::string_view a_text) {
  if (a_text.empty()) return {};
  RichRun run;
  run.text = std::string(a_text);
  return {run};
}

std::string StripRichText(std::string_view a_markup) {
  std::string out;
  for (const RichRun& run : ParseRichText(a_markup)) out += run.kind == RichRun::Kind::Text ? run.text : "\xEF\xBF\xBC";
  return out;
}

}  // namespace engine
