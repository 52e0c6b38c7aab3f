#pragma once
// Attribution: the stand-in of the install-attribution service. Once started it delivers
// the install's conversion data to its listener: "is_first_launch" is true on the first
// run of the install and false on every later one. The data comes from a fixture file, or
// is generated from the settings (campaign, media source, install time). Ad revenue and
// events are recorded as JSON lines (attribution.jsonl) and never sent anywhere.
//
// Rules: callbacks come on the main thread in a later frame, after the configured delay or
// never; a listener that has gone away receives nothing. The developer key is never
// written to a record or the log. The service's logger writes only in debug mode.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/common/record_file.h"
#include "platform/services/common/services_settings.h"

namespace services {

// Receives the conversion callbacks of the attribution service.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  virtual void OnConversionDataSuccess(const std::string& a_conversionData) = 0;
  virtual void OnConversionDataFail(const std::string& a_error) = 0;
  virtual void OnAppOpenAttribution(const std::string& a_attributionData) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& a_error) = 0;
};

struct AdRevenueData {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currencyIso4217Code;
  double eventRevenue = 0.0;
};

class Attribution : public std::enable_shared_from_this<Attribution> {
 public:
  // Preferences that make "once per install" hold across runs.
  static constexpr const char* kInstalledKey = "StandInAttribution_Installed";
  static constexpr const char* kInstallTimeKey = "StandInAttribution_InstallTime";

  Attribution(AttributionSettings a_settings, const std::filesystem::path& a_recordFolder);

  void SetOutOfStore(std::string_view a_storeName);
  void SetIsDebug(bool a_on) { m_debug = a_on; }
  // An empty developer key makes the conversion data fail once started.
  void InitSdk(std::string_view a_devKey, std::string_view a_appId, std::weak_ptr<ConversionListener> a_listener);
  void EnableTCFDataCollection(bool a_on);
  void StartSdk();
  void LogAdRevenue(const AdRevenueData& a_revenue, const std::map<std::string, std::string>& a_extra);
  void SendEvent(std::string_view a_name, const std::map<std::string, std::string>& a_values);
  // The service's logger: a message line, in debug mode only.
  void Log(std::string_view a_text) const;

  // The conversion-data text as a map of its top-level values; none when it is not a JSON object.
  static std::optional<std::map<std::string, nlohmann::json>> ConversionDataToMap(std::string_view a_text);

  bool IsStarted() const { return m_started; }
  bool IsDebug() const { return m_debug; }
  bool HasDevKey() const { return !m_devKey.empty(); }
  AttributionSettings& Settings() { return m_settings; }
  const RecordFile& Records() const { return m_records; }

 private:
  // The conversion data of this run, or the reason there is none.
  bool MakeConversionData(std::string& o_text, std::string& o_error);
  void Deliver(int a_remaining);

  AttributionSettings m_settings;
  RecordFile m_records;
  std::string m_devKey;
  std::weak_ptr<ConversionListener> m_listener;
  bool m_initialised = false;
  bool m_started = false;
  bool m_debug = false;
  bool m_firstLaunch = false;
  int m_deliveries = 0;
};

}  // namespace services
