/*
 * Turns events, ad records and ad errors into named reports for the primary analytics service. The
 * ad methods build an AnalyticsParams and hand it to SendCustomEvent, which sends it as JSON text
 * and, with the debug switch on, writes the same parameters to the log. External attribution and
 * the test-group profile go straight to the service, so they leave no such log line. The event
 * buffer is sent at once for the profile and for callers that ask for it.
 */
#include "publisher/analytics/primary_analytics_comp.h"

#include "platform/engine/log/log.h"
#include "platform/services/services.h"
#include "publisher/settings/korvid_custom_settings.h"

namespace publisher {
namespace {

// INTER leaves the switch and shares the last return, so a number that matches none of the cases
// is reported as "interstitial" too.
const char* AdTypeName(std::int32_t a_type) {
  switch (static_cast<EAdType>(a_type)) {
    case EAdType::REWARDED:
      return "rewarded";
    case EAdType::BANNER:
      return "banner";
    case EAdType::INTER:
      break;
  }
  return "interstitial";
}

}  // namespace

void PrimaryAnalyticsComp::Activate() {
  services::PrimaryAnalyticsConfig config;
  config.apiKey = KorvidCustomSettings::Current().primaryAnalyticsKey;
  config.crashReporting = true;
  config.sessionTimeoutSeconds = 300;
  config.locationTracking = false;
  config.logs = false;
  config.firstActivationAsUpdate = false;
  config.dataSending = true;
  services::Services::Primary().Activate(config);
}

void PrimaryAnalyticsComp::SendCustomEvent(std::string_view a_eventName, const AnalyticsParams* a_parameters,
                                           bool a_sendEventsBuffer) {
  // The empty set stands in for a null pointer, so neither the JSON text nor the log loop needs a
  // null check. It is a named local because the reference below may stay bound to it until the
  // method ends.
  const AnalyticsParams none;
  const AnalyticsParams& parameters = a_parameters ? *a_parameters : none;
  services::PrimaryAnalytics& service = services::Services::Primary();
  service.ReportEvent(a_eventName, parameters.ToJsonText());
  // Comes after the report, so that this event can leave with the buffer.
  if (a_sendEventsBuffer) service.SendEventsBuffer();
  if (m_debugLogsOnDevice) {
    std::string line = "Event: " + std::string(a_eventName) + " and params: ";
    for (const auto& [key, value] : parameters.Entries()) line += "\n" + key + ": " + AnalyticsParams::ValueText(value);
    engine::Log::Message(line, this);
  }
}

AnalyticsParams PrimaryAnalyticsComp::GetAdAttributes(const AdInfo& a_info) {
  AnalyticsParams attributes;
  attributes.Set("ad_type", AdTypeName(a_info.AdType));
  attributes.Set("placement", a_info.Placement);
  attributes.Set("connection", a_info.HasInternet);
  attributes.Set("result", a_info.Availability);
  return attributes;
}

void PrimaryAnalyticsComp::SendAdEvent(std::string_view a_eventName, const AdInfo& a_info) {
  const AnalyticsParams attributes = GetAdAttributes(a_info);
  SendCustomEvent(a_eventName, &attributes, false);
}

void PrimaryAnalyticsComp::SendAdDisplayError(const services::MediationAdInfo* a_ad, const services::MediationError* a_error,
                                              EAdType, std::string_view a_placement) {
  AnalyticsParams parameters;
  parameters.Set("network", a_ad && a_error && !a_ad->networkName.empty() ? a_ad->networkName : std::string("unknown"));
  // Without an error record both fields read "NULL"; an error with code 7 and an empty message
  // gives "NULL" and "7".
  parameters.Set("error_message", a_error && !a_error->message.empty() ? a_error->message : std::string("NULL"));
  parameters.Set("error_code", a_error ? std::to_string(a_error->code) : std::string("NULL"));
  parameters.Set("placement", a_placement);
  SendCustomEvent("ad_display_error", &parameters, false);
}

void PrimaryAnalyticsComp::ReportExternalAttribution(std::string_view a_conversionData) {
  services::Services::Primary().ReportExternalAttribution("attribution", a_conversionData);
}

void PrimaryAnalyticsComp::ReportAbTestGroup(std::string_view a_value) {
  services::UserProfile profile;
  profile.customAttributes.emplace_back("ab_test_group", std::string(a_value));
  services::PrimaryAnalytics& service = services::Services::Primary();
  service.ReportUserProfile(profile);
  service.SendEventsBuffer();
}

}  // namespace publisher
