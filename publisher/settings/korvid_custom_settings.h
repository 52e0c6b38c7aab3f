#pragma once
// KorvidCustomSettings: the publisher layer's settings asset (ad unit ids, service keys,
// banner layout, the default player name), read from the text resource
// "KorvidCustomSettings". The keys live in that file, never in code, and are never logged.
//
// Rules: Current() loads the resource on first use and keeps it; a missing or unreadable
// resource is logged as an error once and gives the defaults (empty keys, so the services
// refuse to start rather than start with a wrong key). Tests install their own with Use.

#include <optional>
#include <string>
#include <string_view>

namespace publisher {

struct KorvidCustomSettings {
  static constexpr std::string_view kResourceName = "KorvidCustomSettings";

  bool bUseRewardeds = true;
  bool bUseInters = true;
  bool bUseBanners = true;
  std::string BannerID;
  std::string InterstitialID;
  std::string RewardedID;
  std::string primaryAnalyticsKey;
  std::string overrideAttributionSdkKey;  // empty: defaultAttributionSdkKey applies
  std::string mediationKey;
  bool useTopBannerPosition = false;
  bool displayBannersOnLoad = true;
  // The attribution service's developer key when no override is set.
  std::string defaultAttributionSdkKey;
  // The key of the publisher's scrambled records; changing it makes stored records unreadable.
  std::string recordScramblingKey;
  // The page the connectivity check asks for.
  std::string connectivityCheckUrl = "https://www.example.com/";
  // The page of the terms of service and the privacy policy (the terms panel's buttons).
  std::string privacyLink;
  // The display name a new player of the online services is given.
  std::string defaultDisplayName = "Player";
  // Lets conversion data, campaign texts and player names into the log (debugging only).
  bool debugSensitiveLogs = false;

  // Copies every field from another asset.
  void Set(const KorvidCustomSettings& a_other) { *this = a_other; }

  // Reads the JSON text over the defaults; none (with the reason in o_error) when it is not
  // an object or a value has the wrong kind.
  static std::optional<KorvidCustomSettings> Parse(std::string_view a_text, std::string* o_error = nullptr);

  // The settings of this run.
  static const KorvidCustomSettings& Current();
  // Replaces the settings of this run (tests); Reset makes the next use load the resource again.
  static void Use(const KorvidCustomSettings& a_settings);
  static void Reset();
};

}  // namespace publisher
