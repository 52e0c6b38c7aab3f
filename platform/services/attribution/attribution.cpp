/*
 * Simulates an attribution service that records calls and delivers conversion data to a listener
 * some time after the start. InitSdk must come before StartSdk, which settles whether this is the
 * first launch and begins a chain of deferred deliveries. Each delivery builds its data from a
 * fixture file or from the settings, then reports success or failure. The install marks live in
 * Prefs, which lets a later run tell that it is not the first.
 */
#include "platform/services/attribution/attribution.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/engine/clock/date_time.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/services/common/later.h"

namespace services {
namespace {

using OrderedJson = nlohmann::ordered_json;

// The service's own form of an install time: "yyyy-MM-dd HH:mm:ss.SSS", UTC.
std::string InstallTimeText(const engine::DateTime& a_utc) {
  // The padding keeps each field at a fixed width: month 3 becomes 03 and 40 milliseconds become
  // 040.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", a_utc.Year(), a_utc.Month(), a_utc.Day(), a_utc.Hour(),
                     a_utc.Minute(), a_utc.Second(), a_utc.Millisecond());
}

}  // namespace

Attribution::Attribution(AttributionSettings a_settings, const std::filesystem::path& a_recordFolder)
    : m_settings(std::move(a_settings)), m_records(a_recordFolder, "attribution") {}

void Attribution::SetOutOfStore(std::string_view a_storeName) {
  m_records.Append({{"op", "out_of_store"}, {"store", std::string(a_storeName)}});
}

// An empty key is accepted here and shows up only later, as a failed delivery. The record says
// whether a key was set and never holds the key. The listener is held weakly, so the caller must
// keep it alive to hear anything.
void Attribution::InitSdk(std::string_view a_devKey, std::string_view a_appId, std::weak_ptr<ConversionListener> a_listener) {
  m_devKey = std::string(a_devKey);
  m_listener = std::move(a_listener);
  m_initialised = true;
  m_records.Append({{"op", "init"}, {"dev_key_set", !m_devKey.empty()}, {"app_id", std::string(a_appId)}});
}

void Attribution::EnableTCFDataCollection(bool a_on) {
  m_records.Append({{"op", "tcf_data_collection"}, {"enabled", a_on}});
}

void Attribution::StartSdk() {
  if (m_started) return;
  // A start that comes too early leaves m_started false, so calling InitSdk and then StartSdk
  // again still works.
  if (!m_initialised) {
    engine::Log::Error("The attribution service was started before it was initialised.");
    return;
  }
  m_started = true;
  // The answer is kept in a member because the mark is set just below; reading Prefs again at
  // delivery time would make a first launch look like a later one.
  m_firstLaunch = engine::Prefs::GetInt(kInstalledKey, 0) == 0;
  if (m_firstLaunch) {
    engine::Prefs::SetInt(kInstalledKey, 1);
    // An install time already stored is kept, even when the installed mark is absent.
    if (!engine::Prefs::HasKey(kInstallTimeKey)) {
      engine::Prefs::SetString(kInstallTimeKey, InstallTimeText(engine::DateTime::UtcNow()));
    }
  }
  m_records.Append({{"op", "start"}, {"first_launch", m_firstLaunch}});
  Deliver(m_settings.repeatInRun ? 2 : 1);
}

// Deliveries form a chain, each scheduling the next after its own delay. With repeatInRun the
// calls run with 2, 1 and 0, and the last one stops, so the listener is called twice.
void Attribution::Deliver(int a_remaining) {
  if (a_remaining <= 0 || !m_settings.conversion.answers) return;
  std::weak_ptr<Attribution> weak = weak_from_this();
  Later(m_settings.conversion.delaySeconds, [weak, a_remaining] {
    auto self = weak.lock();
    if (!self) return;
    std::string text;
    std::string error;
    // The data is made and recorded even if the listener has gone; only the callback is skipped.
    const bool made = self->MakeConversionData(text, error);
    if (auto listener = self->m_listener.lock()) {
      if (made) {
        listener->OnConversionDataSuccess(text);
      } else {
        listener->OnConversionDataFail(error);
      }
    }
    self->Deliver(a_remaining - 1);
  }, weak);
}

// Fills o_text on success and o_error on failure, leaving the other untouched.
bool Attribution::MakeConversionData(std::string& o_text, std::string& o_error) {
  if (m_devKey.empty()) {
    o_error = "No developer key was given.";
    return false;
  }
  // The count starts at 0 and rises on failures too, so the settings can fail one delivery and let
  // the next succeed. A missing key returns earlier and uses up no number.
  if (m_settings.conversion.Fails(m_deliveries++)) {
    o_error = "The conversion data could not be fetched.";
    return false;
  }
  OrderedJson data = OrderedJson::object();
  if (!m_settings.fixtureFile.empty()) {
    std::ifstream in(m_settings.fixtureFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    data = OrderedJson::parse(text.str(), nullptr, false);
    // A file that cannot be opened, broken JSON and valid JSON that is not an object, such as an
    // array, all end as the same failure.
    if (!in || data.is_discarded() || !data.is_object()) {
      engine::Log::Error(fmt::format("The conversion-data fixture {} is not a readable JSON object.", m_settings.fixtureFile.string()));
      o_error = "The conversion data could not be read.";
      return false;
    }
    // A fixture that names its own is_first_launch wins over the real state, so a file can imitate
    // either kind of launch.
    if (!data.contains("is_first_launch")) data["is_first_launch"] = m_firstLaunch;
  } else {
    // The campaign alone decides the status; the media source is added when set but does not
    // change it.
    const bool organic = !m_settings.campaign.has_value();
    data["af_status"] = organic ? "Organic" : "Non-organic";
    data["is_first_launch"] = m_firstLaunch;
    if (m_settings.mediaSource) data["media_source"] = *m_settings.mediaSource;
    if (m_settings.campaign) data["campaign"] = *m_settings.campaign;
    data["install_time"] = m_settings.installTime ? *m_settings.installTime : engine::Prefs::GetString(kInstallTimeKey);
  }
  // The text is compact, with no indentation. Invalid UTF-8 is replaced in it, where the default
  // handler would throw.
  o_text = data.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
  m_records.Append({{"op", "conversion_data"}, {"data", data}});
  return true;
}

// Revenue is recorded whether or not the service has been started.
void Attribution::LogAdRevenue(const AdRevenueData& a_revenue, const std::map<std::string, std::string>& a_extra) {
  m_records.Append({{"op", "ad_revenue"},
                    {"network", a_revenue.monetizationNetwork},
                    {"mediation", a_revenue.mediationNetwork},
                    {"currency", a_revenue.currencyIso4217Code},
                    {"revenue", a_revenue.eventRevenue},
                    {"extra", a_extra}});
}

void Attribution::SendEvent(std::string_view a_name, const std::map<std::string, std::string>& a_values) {
  m_records.Append({{"op", "event"}, {"name", std::string(a_name)}, {"values", a_values}});
}

void Attribution::Log(std::string_view a_text) const {
  if (m_debug) engine::Log::Message(a_text);
}

std::optional<std::map<std::string, nlohmann::json>> Attribution::ConversionDataToMap(std::string_view a_text) {
  const nlohmann::json data = nlohmann::json::parse(a_text, nullptr, false);
  // Text that is not a JSON object gives no map at all, which differs from {}, which gives an
  // empty one.
  if (data.is_discarded() || !data.is_object()) return std::nullopt;
  std::map<std::string, nlohmann::json> values;
  // Only the top level is split up; a nested object stays whole as the value of its key.
  for (const auto& [key, value] : data.items()) values[key] = value;
  return values;
}

}  // namespace services
