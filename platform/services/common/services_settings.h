#pragma once
// ServicesSettings: how the stand-in services behave in this run: their delays, which
// requests fail or never answer, what their overlays answer on their own, and where their
// records go. Read from a JSON file (<data folder>/services.json, or the file named on the
// command line); tests build it in code.
//
// Rules: a missing file gives the defaults (every service answers, quickly and successfully);
// a file that cannot be read, or a value of the wrong kind, is logged as an error and the
// default of that value stays. Nothing in here is secret: keys belong to the game's settings.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/ads/ad_mediation_types.h"
#include "platform/services/analytics/secondary_analytics_types.h"
#include "platform/services/common/reply.h"
#include "platform/services/consent/consent_types.h"
#include "platform/services/network/network_types.h"

namespace services {

struct AdMediationSettings {
  Reply init{0.5, true, 0};
  Reply load{1.0, true, 0};
  int loadErrorCode = 204;
  bool displayFails = false;
  int displayErrorCode = -23;
  // The order of the last two callbacks of a rewarded ad watched to its end.
  bool rewardBeforeClose = true;
  // How long a full-screen ad runs before its close button appears.
  double adLengthSeconds = 5.0;
  Reply banner{1.0, true, 0};
  // What every impression reports.
  double impressionRevenue = 0.012;
  std::string impressionCountry = "DE";
  std::string impressionNetwork = "StandInNetwork";
};

// The automatic answer of the full-screen ad overlay (until one is drawn on screen).
struct AdOverlaySettings {
  AdOverlayOutcome answer = AdOverlayOutcome::WatchedToEnd;
  double closeEarlyAfterSeconds = 1.0;
};

// The game's start waits for these answers one after another (and for the second analytics
// service's dependency check before them), so their default delays are those of a desktop
// program's nearby service, not of a phone on a slow network.
constexpr double kStartChainReplySeconds = 0.05;

struct ConsentSettings {
  ConsentRegion region = ConsentRegion::Required;
  Reply infoUpdate{kStartChainReplySeconds, true, 0};
  Reply formLoad{kStartChainReplySeconds, true, 0};
};

// The automatic answer of the consent form (until one is drawn on screen).
struct ConsentFormSettings {
  ConsentChoice answer = ConsentChoice::Accepted;  // None: the form stays open
  double answerAfterSeconds = 1.0;
};

// The automatic answer of the game's own terms panel (until one is drawn on screen).
struct TermsPanelSettings {
  bool accepts = true;  // false: the panel waits for the player
  double answerAfterSeconds = 1.0;
};

struct AttributionSettings {
  Reply conversion{1.0, true, 0};
  // A JSON file whose object is the conversion data of the install; empty: generated.
  std::filesystem::path fixtureFile;
  // The fields of generated conversion data; without a campaign the install is organic.
  std::optional<std::string> campaign;
  std::optional<std::string> mediaSource;
  std::optional<std::string> installTime;  // "yyyy-MM-dd HH:mm:ss.SSS" (UTC); empty: the first launch
  // Deliver the conversion data a second time in the same run.
  bool repeatInRun = false;
};

struct SecondaryAnalyticsSettings {
  Reply dependencies{kStartChainReplySeconds, true, 0};
  DependencyStatus status = DependencyStatus::Available;
};

struct NetworkSettings {
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  Reply probe{0.2, true, 0};
  ProbeResult probeResult = ProbeResult::Success;
};

// The online game-services stand-in: platform initialisation, anonymous sign-in, player
// names and leaderboards. Without network reachability every request fails. The failures
// of a reply count only the requests that pass the service's own checks (signed in, a valid
// argument, a connection).
struct OnlineSettings {
  Reply init{0.5, true, 0};
  Reply signIn{0.5, true, 0};
  Reply nameUpdate{0.5, true, 0};
  Reply addScore{0.5, true, 0};
  Reply playerRange{0.5, true, 0};
  Reply scores{0.5, true, 0};
  // A JSON file of the other players on each board (leaderboard/board_rivals.h); empty:
  // every board has generatedRivals generated players.
  std::filesystem::path rivalsFile;
  static constexpr int kMaxGeneratedRivals = 1000;
  int generatedRivals = 20;  // 0 to kMaxGeneratedRivals
};

struct ServicesSettings {
  // Folder of the records that the analytics, attribution and online stand-ins write (JSON
  // lines), and of the online stand-in's player file; empty: both are kept in memory only.
  std::filesystem::path recordFolder;
  AdMediationSettings adMediation;
  AdOverlaySettings adOverlay;
  ConsentSettings consent;
  ConsentFormSettings consentForm;
  TermsPanelSettings termsPanel;
  AttributionSettings attribution;
  SecondaryAnalyticsSettings secondaryAnalytics;
  NetworkSettings network;
  OnlineSettings online;
};

// Reads a_text over a_defaults; o_error (when given) receives the first problem. Returns
// false when the text is not a JSON object (a_defaults are then returned unchanged in o_out).
bool ParseServicesSettings(const std::string& a_text, const ServicesSettings& a_defaults, ServicesSettings& o_out,
                           std::string* o_error = nullptr);

// Reads the file over the defaults: a missing file gives the defaults silently, a bad one
// logs an error. Relative paths inside (the fixture) are taken from the file's folder.
ServicesSettings LoadServicesSettings(const std::filesystem::path& a_file, const ServicesSettings& a_defaults = {});

}  // namespace services
