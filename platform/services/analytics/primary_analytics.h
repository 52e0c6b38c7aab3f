#pragma once
// PrimaryAnalytics: the stand-in of the first event-analytics service. Once activated it
// takes named events with their parameters as JSON text, flushes of its event buffer,
// external attribution data and user profiles, and appends each as a JSON line to
// analytics_primary.jsonl, readable by a person. Nothing is sent anywhere.
//
// Rules: events reported before activation are dropped with a warning. Activation without
// an API key is refused with an error. The API key is never written to a record or the log.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/common/record_file.h"

namespace services {

struct PrimaryAnalyticsConfig {
  std::string apiKey;
  bool crashReporting = true;
  int sessionTimeoutSeconds = 10;
  bool locationTracking = true;
  bool logs = false;
  bool firstActivationAsUpdate = false;
  bool dataSending = true;
};

struct UserProfile {
  std::vector<std::pair<std::string, std::string>> customAttributes;
};

class PrimaryAnalytics {
 public:
  explicit PrimaryAnalytics(const std::filesystem::path& a_recordFolder);

  void Activate(const PrimaryAnalyticsConfig& a_config);
  bool IsActivated() const { return m_activated; }
  void ReportEvent(std::string_view a_name, std::string_view a_jsonParameters);
  void SendEventsBuffer();
  void ReportExternalAttribution(std::string_view a_source, std::string_view a_data);
  void ReportUserProfile(const UserProfile& a_profile);

  // Events reported since the last flush.
  std::size_t BufferedEvents() const { return m_buffered; }
  const PrimaryAnalyticsConfig& Config() const { return m_config; }
  const RecordFile& Records() const { return m_records; }

 private:
  bool Accepts(std::string_view a_what) const;

  RecordFile m_records;
  PrimaryAnalyticsConfig m_config;
  bool m_activated = false;
  std::size_t m_buffered = 0;
};

}  // namespace services
