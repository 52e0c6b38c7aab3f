/*
 * Keeps one settings object for the whole process and fills it from the JSON resource on demand.
 * Current loads it through Parse when the holder is empty, Use puts a ready object there, and
 * Reset empties it again. These three also set the SensitiveLogs switch, so the switch follows the
 * settings in force; before the first of them runs it has its default, off.
 */
#include "publisher/settings/korvid_custom_settings.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "framework/json/json.h"
#include "framework/json/json_fields.h"
#include "framework/json/json_reader.h"
#include "platform/engine/log/log.h"
#include "platform/engine/resources/text_resources.h"
#include "publisher/settings/sensitive_logs.h"

namespace publisher {
namespace {

// A null pointer means not loaded yet. As a function-local static the holder is built on first
// call, so it does not depend on the initialization order of other files.
std::unique_ptr<KorvidCustomSettings>& Loaded() {
  static std::unique_ptr<KorvidCustomSettings> settings;
  return settings;
}

}  // namespace

// The fields are read into a local object, so an error half way through discards it whole and the
// caller never sees a mix of read values and defaults.
std::optional<KorvidCustomSettings> KorvidCustomSettings::Parse(std::string_view a_text, std::string* o_error) {
  Ferrule::Json json;
  if (!Ferrule::ParseJson(a_text, json, o_error)) return std::nullopt;
  KorvidCustomSettings settings;
  // ParseJson reports failure by its return value, but a wrong shape or kind found here arrives as
  // an exception, which is turned into the same result: none, with the reason if o_error is given.
  try {
    const Ferrule::Json& object = Ferrule::RequireObject(json, "KorvidCustomSettings");
    Ferrule::ReadField(object, "bUseRewardeds", settings.bUseRewardeds);
    Ferrule::ReadField(object, "bUseInters", settings.bUseInters);
    Ferrule::ReadField(object, "bUseBanners", settings.bUseBanners);
    Ferrule::ReadField(object, "BannerID", settings.BannerID);
    Ferrule::ReadField(object, "InterstitialID", settings.InterstitialID);
    Ferrule::ReadField(object, "RewardedID", settings.RewardedID);
    Ferrule::ReadField(object, "primaryAnalyticsKey", settings.primaryAnalyticsKey);
    Ferrule::ReadField(object, "overrideAttributionSdkKey", settings.overrideAttributionSdkKey);
    Ferrule::ReadField(object, "mediationKey", settings.mediationKey);
    Ferrule::ReadField(object, "useTopBannerPosition", settings.useTopBannerPosition);
    Ferrule::ReadField(object, "displayBannersOnLoad", settings.displayBannersOnLoad);
    Ferrule::ReadField(object, "defaultAttributionSdkKey", settings.defaultAttributionSdkKey);
    Ferrule::ReadField(object, "recordScramblingKey", settings.recordScramblingKey);
    Ferrule::ReadField(object, "connectivityCheckUrl", settings.connectivityCheckUrl);
    Ferrule::ReadField(object, "privacyLink", settings.privacyLink);
    Ferrule::ReadField(object, "defaultDisplayName", settings.defaultDisplayName);
    Ferrule::ReadField(object, "debugSensitiveLogs", settings.debugSensitiveLogs);
  } catch (const std::exception& a_error) {
    if (o_error) *o_error = a_error.what();
    return std::nullopt;
  }
  return settings;
}

const KorvidCustomSettings& KorvidCustomSettings::Current() {
  std::unique_ptr<KorvidCustomSettings>& loaded = Loaded();
  if (!loaded) {
    // The defaults go into the holder before the load is tried, so after a failure later calls
    // find it filled and neither read the resource nor log again.
    loaded = std::make_unique<KorvidCustomSettings>();
    const std::optional<std::string> text = engine::TextResources::Load(kResourceName);
    std::string error;
    // Without a text Parse is not run and error stays empty, so the message below then gives no
    // reason.
    std::optional<KorvidCustomSettings> parsed = text ? Parse(*text, &error) : std::nullopt;
    if (parsed) {
      *loaded = std::move(*parsed);
    } else {
      engine::Log::Error(fmt::format("[Korvid] The settings {} could not be read{}; the services start without keys.",
                                     kResourceName, error.empty() ? std::string() : ": " + error));
    }
    SensitiveLogs::Set(loaded->debugSensitiveLogs);
  }
  // The reference points into the held object, which Use and Reset destroy; do not keep it across
  // a call to either.
  return *loaded;
}

// A filled holder makes Current skip the resource, so calling this before the first Current keeps
// the resource from being read at all.
void KorvidCustomSettings::Use(const KorvidCustomSettings& a_settings) {
  Loaded() = std::make_unique<KorvidCustomSettings>(a_settings);
  SensitiveLogs::Set(a_settings.debugSensitiveLogs);
}

void KorvidCustomSettings::Reset() {
  Loaded().reset();
  SensitiveLogs::Set(false);
}

}  // namespace publisher
