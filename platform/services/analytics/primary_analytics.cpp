/*
 * Turns each accepted call into one record line, behind a gate that stays shut until Activate gets
 * a key. The reporting methods ask Accepts first and return without a trace in the records when it
 * refuses. Events are written as they are reported; the buffer is only a count, which a flush
 * records and resets.
 */
#include "platform/services/analytics/primary_analytics.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/engine/log/log.h"

namespace services {

PrimaryAnalytics::PrimaryAnalytics(const std::filesystem::path& a_recordFolder)
    : m_records(a_recordFolder, "analytics_primary") {}

void PrimaryAnalytics::Activate(const PrimaryAnalyticsConfig& a_config) {
  if (a_config.apiKey.empty()) {
    engine::Log::Error("The first analytics service cannot be activated without an API key.");
    return;
  }
  // The whole configuration is kept, key included, but the record below lists its fields one by
  // one so that the key stays out. A new field has to be added there by hand. A second activation
  // replaces the configuration and leaves the event count alone.
  m_config = a_config;
  m_activated = true;
  m_records.Append({{"op", "activate"},
                    {"crash_reporting", a_config.crashReporting},
                    {"session_timeout", a_config.sessionTimeoutSeconds},
                    {"location_tracking", a_config.locationTracking},
                    {"logs", a_config.logs},
                    {"first_activation_as_update", a_config.firstActivationAsUpdate},
                    {"data_sending", a_config.dataSending}});
}

bool PrimaryAnalytics::Accepts(std::string_view a_what) const {
  if (m_activated) return true;
  engine::Log::Warning(fmt::format("The first analytics service is not activated; {} is dropped.", a_what));
  return false;
}

void PrimaryAnalytics::ReportEvent(std::string_view a_name, std::string_view a_jsonParameters) {
  if (!Accepts("an event")) return;
  ++m_buffered;
  // The parameters are kept as JSON when they are JSON, so that the record reads plainly.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::parse(a_jsonParameters, nullptr, false);
  if (parameters.is_discarded()) parameters = std::string(a_jsonParameters);
  m_records.Append({{"op", "event"}, {"name", std::string(a_name)}, {"parameters", parameters}});
}

void PrimaryAnalytics::SendEventsBuffer() {
  if (!Accepts("a flush")) return;
  // The count is written before it is reset; a flush with nothing buffered still records 0.
  m_records.Append({{"op", "flush"}, {"events", m_buffered}});
  m_buffered = 0;
}

void PrimaryAnalytics::ReportExternalAttribution(std::string_view a_source, std::string_view a_data) {
  if (!Accepts("external attribution data")) return;
  m_records.Append({{"op", "external_attribution"}, {"source", std::string(a_source)}, {"data", std::string(a_data)}});
}

void PrimaryAnalytics::ReportUserProfile(const UserProfile& a_profile) {
  if (!Accepts("a user profile")) return;
  // Starting from an object makes an empty profile record {} and not null. If a key occurs twice,
  // the later value wins.
  nlohmann::ordered_json attributes = nlohmann::ordered_json::object();
  for (const auto& [key, value] : a_profile.customAttributes) attributes[key] = value;
  m_records.Append({{"op", "profile"}, {"attributes", attributes}});
}

}  // namespace services
