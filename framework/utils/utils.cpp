/*
 * Implements the helpers that are not templates: number mapping, text filtering, outbound links
 * and the loading of the configuration template. The link functions share one settings record in a
 * function-local static, which SetLinkSettings must fill before they can open anything. The named
 * pages go through OpenSetting, which reports a missing address, and then through OpenURL to the
 * platform.
 */
#include "framework/utils/utils.h"

#include <fmt/format.h>

#include "platform/engine/assets/templates.h"
#include "platform/engine/desktop/display.h"
#include "platform/engine/desktop/url_opener.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

Utils::LinkSettings& LinkValues() {
  static Utils::LinkSettings links;
  return links;
}

}  // namespace

bool Utils::InRange(int a_value, int a_minInclusive, int a_maxInclusive) {
  return a_minInclusive <= a_value && a_value <= a_maxInclusive;
}

float Utils::Remap(float a_value, float a_aOld, float a_bOld, float a_aNew, float a_bNew) {
  const float oldWidth = a_bOld - a_aOld;
  // Only an exactly empty range is caught; a reversed one works, as its negative width cancels
  // out: 2 in 10..0 mapped to 0..100 gives -8 ÷ -10 · 100 = 80.
  if (oldWidth == 0.0f) return a_aNew;
  return (a_value - a_aOld) / oldWidth * (a_bNew - a_aNew) + a_aNew;
}

float Utils::Remap(float a_value, engine::Vec2 a_from, engine::Vec2 a_to, bool a_clamped) {
  const float fromWidth = a_from.y - a_from.x;
  const float result = fromWidth == 0.0f ? a_to.x : a_to.x + (a_value - a_from.x) / fromWidth * (a_to.y - a_to.x);
  if (a_clamped) {
    if (result < a_to.x) return a_to.x;
    if (result > a_to.y) return a_to.y;
  }
  return result;
}

std::string Utils::RemoveAllWhitespacesAndNewLines(std::string_view a_text) {
  std::string text;
  text.reserve(a_text.size());
  for (const char c : a_text) {
    if (c != '\n' && c != '\r' && c != ' ') text += c;
  }
  return text;
}

std::u16string Utils::XorEncryption(std::u16string_view a_text, int a_key) {
  // The conversion is modulo 65536, so a negative key is valid too: -1 becomes 0xFFFF.
  const auto key = static_cast<std::uint16_t>(a_key);
  std::u16string text(a_text);
  // A character equal to the key becomes a zero character, so the result must be handled by its
  // length and not as null-terminated text.
  for (char16_t& c : text) c = static_cast<char16_t>(static_cast<std::uint16_t>(c) ^ key);
  return text;
}

void Utils::SleepAndLogDisable() {
  engine::Display::SetNeverSleep(true);
#ifdef NDEBUG
  engine::Log::SetEnabled(false);
#else
  engine::Log::SetEnabled(true);
#endif
}

bool Utils::OpenURL(const std::string& a_url, const std::string& /*a_pageTitle*/) {
  if (a_url.empty()) return false;
  return engine::UrlOpener::Open(a_url);
}

// OpenURL refuses an empty address silently, so the warning is given here, where a_what can name
// the missing page.
bool Utils::OpenSetting(const std::string& a_url, std::string_view a_what) {
  if (a_url.empty()) {
    engine::Log::Warning(fmt::format("No address is set for the {}; nothing was opened.", a_what));
    return false;
  }
  return OpenURL(a_url);
}

bool Utils::OpenTermsAndPrivacyUrl() { return OpenSetting(Links().termsAndPrivacyUrl, "terms and privacy page"); }

bool Utils::OpenSocialPageUrl() { return OpenSetting(Links().socialPageUrl, "social page"); }

bool Utils::OpenGameStoreUrl() { return OpenSetting(GameStoreUrl(), "store page"); }

std::string Utils::GameStoreUrl() {
  const LinkSettings& links = Links();
  // OpenGameStoreUrl passes this empty result to OpenSetting, which turns it into the warning.
  if (links.storeDetailsUrl.empty() || links.applicationId.empty()) return {};
  // An address that already has a query is extended with "&id=", any other starts one with "?id=".
  // The identifier is appended as it is, without escaping.
  const char joint = links.storeDetailsUrl.find('?') == std::string::npos ? '?' : '&';
  return links.storeDetailsUrl + joint + "id=" + links.applicationId;
}

engine::SceneObject* Utils::LoadConfigPrefab(const engine::Ref<engine::SceneObject>& a_parent) {
  // An unregistered template and a failed instantiation both end as null and share the error
  // below.
  engine::SceneObject* loaded = engine::Templates::IsRegistered(kFrameworkConfigTemplate) ? engine::Templates::Instantiate(kFrameworkConfigTemplate) : nullptr;
  if (!loaded) {
    engine::Log::Error("Unable to load Confgis!");
    return nullptr;
  }
  loaded->SetParent(a_parent.Get(), true);
  return loaded;
}


// Replaces the whole record, so a field left empty in a_links clears the earlier value. References
// obtained from Links() see the new settings.
void Utils::SetLinkSettings(LinkSettings a_links) { LinkValues() = std::move(a_links); }

const Utils::LinkSettings& Utils::Links() { return LinkValues(); }

}  // namespace Ferrule
