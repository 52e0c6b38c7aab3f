#pragma once
// The records the ad-mediation stand-in hands to its callers: ad and error records,
// impression data, banner layout, and what its ad overlay reports back.

#include <optional>
#include <string>

namespace services {

// The mediation's record of one ad.
struct MediationAdInfo {
  std::string adUnitId;
  std::string adFormat;     // "REWARDED", "INTER" or "BANNER"
  std::string networkName;  // the network that served the ad
  std::string placement;
  double revenue = 0.0;
};

// An error of initialisation, loading or display.
struct MediationError {
  int code = 0;
  std::string message;
};

// What the mediation reports about one shown ad.
struct ImpressionData {
  std::optional<double> revenue;
  std::string countryCode;
  std::string adNetwork;
  std::string adUnitId;  // the mediation's ad unit id
  std::string adUnitName;
  std::string adFormat;
  // Every field as one line of text (for debug logs).
  std::string AllData() const;
};

struct MediationReward {
  std::string label;
  int amount = 0;
};

// The configuration the mediation reports after a successful initialisation.
struct MediationSdkConfiguration {
  bool isSuccessfullyInitialized = true;
  std::string countryCode;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct BannerSize {
  int width = 0;
  int height = 0;
};

struct BannerConfiguration {
  BannerSize size;
  BannerPosition position = BannerPosition::BottomCenter;
  bool displayOnLoad = true;
  bool respectSafeArea = false;
};

// The height a banner takes on the screen, in pixels: its size, or a standard strip of 50.
inline float BannerPixelHeight(const BannerConfiguration& a_config) {
  return a_config.size.height > 0 ? static_cast<float>(a_config.size.height) : 50.0f;
}

// What the player did with a full-screen ad overlay.
enum class AdOverlayOutcome { WatchedToEnd, ClosedEarly };

// What the overlay is asked to show.
struct AdOverlayRequest {
  std::string adFormat;  // "REWARDED" or "INTER"
  std::string adUnitId;
  double countdownSeconds = 5.0;  // the close button appears once it has run out
};

}  // namespace services
