#pragma once
// SecondaryAnalytics: the stand-in of the second event-analytics service: an asynchronous
// check of its dependencies, its default application instance, the collection switch, the
// consent values and logged events, each appended as a JSON line to
// analytics_secondary.jsonl. Nothing is sent anywhere.
//
// Rules: the dependency check completes on the main thread after the configured delay with
// the configured status, or never. Events logged while collection is off are dropped.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/routines/task.h"
#include "platform/services/analytics/secondary_analytics_types.h"
#include "platform/services/common/record_file.h"
#include "platform/services/common/services_settings.h"

namespace services {

class SecondaryAnalytics : public std::enable_shared_from_this<SecondaryAnalytics> {
 public:
  struct App {
    std::string name = "default";
  };

  SecondaryAnalytics(SecondaryAnalyticsSettings a_settings, const std::filesystem::path& a_recordFolder);

  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
  const App& DefaultInstance() const { return m_app; }
  void SetAnalyticsCollectionEnabled(bool a_on);
  void SetConsent(const std::map<ConsentType, ConsentValue>& a_consent);
  void LogEvent(std::string_view a_name, const std::vector<AnalyticsParameter>& a_parameters);

  bool CollectionEnabled() const { return m_collection; }
  const std::map<ConsentType, ConsentValue>& Consent() const { return m_consent; }
  SecondaryAnalyticsSettings& Settings() { return m_settings; }
  const RecordFile& Records() const { return m_records; }

 private:
  SecondaryAnalyticsSettings m_settings;
  RecordFile m_records;
  App m_app;
  bool m_collection = false;
  std::map<ConsentType, ConsentValue> m_consent;
  // Checks that never answer stay pending instead of being cancelled.
  std::vector<engine::TaskSource<DependencyStatus>> m_unanswered;
};

}  // namespace services
