/*
 * Records consent, collection changes and events at once, and answers the dependency check later
 * through a task. Only events depend on the collection switch; the other calls are recorded either
 * way. The check captures the service weakly, so it completes only for an instance owned by a
 * shared_ptr that is still alive when the delay ends.
 */
#include "platform/services/analytics/secondary_analytics.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/services/common/later.h"

namespace services {
namespace {

const char* ConsentTypeText(ConsentType a_type) {
  switch (a_type) {
    case ConsentType::AdStorage:
      return "ad_storage";
    case ConsentType::AdPersonalization:
      return "ad_personalization";
    case ConsentType::AdUserData:
      return "ad_user_data";
  }
  // Reached only by a value outside the enum, since each named case returns.
  return "unknown";
}

}  // namespace

const char* ToText(DependencyStatus a_status) {
  switch (a_status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::Invalid:
      return "Invalid";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Other:
      return "Other";
  }
  return "Unknown";
}

SecondaryAnalytics::SecondaryAnalytics(SecondaryAnalyticsSettings a_settings, const std::filesystem::path& a_recordFolder)
    : m_settings(std::move(a_settings)), m_records(a_recordFolder, "analytics_secondary") {}

engine::Task<DependencyStatus> SecondaryAnalytics::CheckAndFixDependenciesAsync() {
  engine::TaskSource<DependencyStatus> source;
  engine::Task<DependencyStatus> task = source.GetTask();
  if (!m_settings.dependencies.answers) {
    // Keeping the source here ties the pending task to the life of the service.
    m_unanswered.push_back(std::move(source));
    return task;
  }
  // The status is copied now, so a change made through Settings during the delay affects the next
  // check and not this one.
  const DependencyStatus status = m_settings.status;
  std::weak_ptr<SecondaryAnalytics> weak = weak_from_this();
  Later(m_settings.dependencies.delaySeconds, [weak, source, status]() mutable {
    if (auto self = weak.lock()) {
      // The record comes before the result, so code that reacts to the finished task already finds
      // the line.
      self->m_records.Append({{"op", "dependencies"}, {"status", ToText(status)}});
      source.TrySetResult(status);
    }
  }, weak);
  return task;
}

void SecondaryAnalytics::SetAnalyticsCollectionEnabled(bool a_on) {
  m_collection = a_on;
  m_records.Append({{"op", "collection"}, {"enabled", a_on}});
}

void SecondaryAnalytics::SetConsent(const std::map<ConsentType, ConsentValue>& a_consent) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [type, value] : a_consent) {
    // Values are merged: a type absent from this call keeps its earlier value in m_consent, while
    // the record shows just the types passed now.
    m_consent[type] = value;
    values[ConsentTypeText(type)] = value == ConsentValue::Granted ? "granted" : "denied";
  }
  m_records.Append({{"op", "consent"}, {"values", values}});
}

void SecondaryAnalytics::LogEvent(std::string_view a_name, const std::vector<AnalyticsParameter>& a_parameters) {
  if (!m_collection) return;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : a_parameters) {
    // The visit keeps the value's own type, so 0.5 is written as a number and USD as a string. A
    // repeated name keeps its last value.
    std::visit([&](const auto& a_value) { parameters[parameter.name] = a_value; }, parameter.value);
  }
  m_records.Append({{"op", "event"}, {"name", std::string(a_name)}, {"parameters", parameters}});
}

}  // namespace services
