#pragma once
// PrimaryAnalyticsComp: talks to the first event-analytics service: its activation at
// program start, events with their parameters as JSON text, the ad attributes of an ad
// record, external attribution data and a user-profile attribute. Reached only through
// AnalyticsManager, which decides when data may leave.

#include <string>
#include <string_view>

#include "platform/engine/core/component.h"
#include "platform/services/ads/ad_mediation_types.h"
#include "publisher/ads/ad_info.h"
#include "publisher/analytics/analytics_params.h"

namespace publisher {

class PrimaryAnalyticsComp : public engine::Component {
 public:
  PrimaryAnalyticsComp() = default;

  // Activates the service with the settings' key; the program calls it once at start-up,
  // before the first scene loads.
  static void Activate();

  void SendCustomEvent(std::string_view a_eventName, const AnalyticsParams* a_parameters, bool a_sendEventsBuffer);
  // "ad_type", "placement", "connection", "result" of an ad record.
  static AnalyticsParams GetAdAttributes(const AdInfo& a_info);
  void SendAdEvent(std::string_view a_eventName, const AdInfo& a_info);
  // "ad_display_error"; either record may be missing.
  void SendAdDisplayError(const services::MediationAdInfo* a_ad, const services::MediationError* a_error, EAdType a_type,
                          std::string_view a_placement);
  void ReportExternalAttribution(std::string_view a_conversionData);
  // A profile with "ab_test_group", then the buffer is sent.
  void ReportAbTestGroup(std::string_view a_value);

  // Editor setting: log every sent event.
  void SetDebugLogsOnDevice(bool a_on) { m_debugLogsOnDevice = a_on; }

 private:
  bool m_debugLogsOnDevice = false;
};

}  // namespace publisher
