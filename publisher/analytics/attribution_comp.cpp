/*
 * Links the attribution service with the ads and analytics components: it starts the service,
 * takes the install date and campaign from its conversion data, and reports ad revenue to it. Init
 * creates the setup, gives the service a Receiver for its callbacks and subscribes LogAdRevenue to
 * the mediation's impressions. OnConversionDataSuccess puts the campaign into m_attributionSetup,
 * and LogAdRevenue later asks that setup which networks may be reported. OnDestroy ends the
 * subscription and lets go of the receiver.
 */
#include "publisher/analytics/attribution_comp.h"

#include <fmt/format.h>

#include <map>

#include "platform/engine/clock/date_text.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/log/log.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/analytics/primary_analytics_comp.h"
#include "publisher/playtime/install_time.h"
#include "publisher/settings/korvid_custom_settings.h"
#include "publisher/settings/sensitive_logs.h"

namespace publisher {

// Forwards the service's callbacks while the component lives.
class AttributionComp::Receiver final : public services::ConversionListener {
 public:
  explicit Receiver(AttributionComp* a_owner) : m_owner(a_owner) {}
  void OnConversionDataSuccess(const std::string& a_data) override {
    if (AttributionComp* owner = m_owner.Get()) owner->OnConversionDataSuccess(a_data);
  }
  void OnConversionDataFail(const std::string& a_error) override {
    if (AttributionComp* owner = m_owner.Get()) owner->OnConversionDataFail(a_error);
  }
  void OnAppOpenAttribution(const std::string& a_data) override {
    if (AttributionComp* owner = m_owner.Get()) owner->OnAppOpenAttribution(a_data);
  }
  void OnAppOpenAttributionFailure(const std::string& a_error) override {
    if (AttributionComp* owner = m_owner.Get()) owner->OnAppOpenAttributionFailure(a_error);
  }

 private:
  // A Ref and not a plain pointer, so a receiver that outlives the component finds nothing here
  // and ignores the callback.
  engine::Ref<AttributionComp> m_owner;
};

namespace {

// A text value of the conversion data; none when absent or null.
std::optional<std::string> TextValue(const std::map<std::string, nlohmann::json>& a_data, const char* a_key) {
  const auto it = a_data.find(a_key);
  if (it == a_data.end() || it->second.is_null()) return std::nullopt;
  if (it->second.is_string()) return it->second.get<std::string>();
  // Other types come back as their JSON text, so a number 7 gives "7". Texts are handled before
  // this because their JSON form would include the quotes.
  return it->second.dump();
}

// "is_first_launch" as the service sends it: a flag, or the text "true" / "false".
std::optional<bool> FlagValue(const std::map<std::string, nlohmann::json>& a_data, const char* a_key) {
  const auto it = a_data.find(a_key);
  if (it == a_data.end() || it->second.is_null()) return std::nullopt;
  if (it->second.is_boolean()) return it->second.get<bool>();
  if (it->second.is_string()) {
    const std::string text = it->second.get<std::string>();
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
  }
  // A number or another text counts as no answer, just like an absent key.
  return std::nullopt;
}

}  // namespace

void AttributionComp::Init() {
  // Created before the service starts, so a callback finds a setup to fill.
  m_attributionSetup.emplace();
  services::Attribution& service = services::Services::AttributionService();
  if (!m_store.empty()) service.SetOutOfStore(m_store);
  service.SetIsDebug(m_debugMode);
  const KorvidCustomSettings& settings = KorvidCustomSettings::Current();
  // The override key wins whenever it isn't empty. With neither key set the error below is logged
  // and the start still goes on.
  const std::string& key = settings.overrideAttributionSdkKey.empty() ? settings.defaultAttributionSdkKey : settings.overrideAttributionSdkKey;
  if (key.empty()) engine::Log::Error("[Korvid] No attribution developer key is set; attribution will fail.", this);
  m_receiver = std::make_shared<Receiver>(this);
  service.InitSdk(key, {}, m_receiver);
  service.EnableTCFDataCollection(true);
  service.StartSdk();
  services::AdMediation& mediation = services::Services::Mediation();
  mediation.e_onImpressionDataReady.Add(this, &AttributionComp::LogAdRevenue);
  // Held weakly, so OnDestroy can tell whether the mediation still exists. If Init never ran, the
  // pointer is empty and there is nothing to remove.
  m_mediation = mediation.weak_from_this();
}

void AttributionComp::OnDestroy() {
  if (auto mediation = m_mediation.lock()) mediation->e_onImpressionDataReady.Remove(this, &AttributionComp::LogAdRevenue);
  m_receiver.reset();
}

void AttributionComp::OnConversionDataSuccess(const std::string& a_conversionData) {
  services::Attribution& service = services::Services::AttributionService();
  service.Log("[Korvid] OnConversionDataSuccess " + SensitiveLogs::Show(a_conversionData));
  // Data is evaluated until one delivery has been used; later ones in the same run skip to the
  // forwarding at the end.
  if (!m_hasSuccessfulConversionData) {
    const auto data = services::Attribution::ConversionDataToMap(a_conversionData);
    if (!data) {
      engine::Log::Error("[Korvid] The conversion data is not a JSON object; it is not used.", this);
    } else {
      const std::optional<engine::DateTime> installDate = ParseInstallTime(TextValue(*data, "install_time").value_or(""));
      // Applied on later launches too, since it doesn't depend on the first-launch flag. A missing
      // or unreadable date leaves the stored one alone.
      if (installDate) AdsManager::UpdateInstallDate(*installDate);
      // Without a readable flag the data isn't marked as used, so the next delivery is evaluated
      // again.
      if (const std::optional<bool> firstLaunch = FlagValue(*data, "is_first_launch")) {
        const std::optional<std::string> campaign = TextValue(*data, "campaign");
        if (*firstLaunch && campaign) {
          engine::Log::Message(fmt::format("[Korvid] Attribution collected: {} {}", SensitiveLogs::Show(*campaign),
                                           installDate ? engine::ToIsoText(*installDate, engine::IsoFraction::Trimmed) : "none"),
                               this);
          if (m_attributionSetup) {
            m_attributionSetup->SetCampaign(*campaign, TextValue(*data, "media_source").value_or(""), installDate.value_or(engine::DateTime()));
          }
        } else if (*firstLaunch) {
          engine::Log::Message("[Korvid] Campaign in json is null", this);
        } else {
          engine::Log::Message("[Korvid] Not first launch", this);
        }
        // Also set when there was no campaign or it wasn't the first launch: those are complete
        // answers as well.
        m_hasSuccessfulConversionData = true;
      }
    }
  }
  // Outside the check above, so the raw text is passed on at each delivery, including repeats and
  // text that couldn't be parsed.
  if (PrimaryAnalyticsComp* primary = GetComponent<PrimaryAnalyticsComp>()) {
    primary->ReportExternalAttribution(a_conversionData);
  } else {
    engine::Log::Error("[Korvid] PrimaryAnalyticsComp doesn't exist here!", this);
  }
}

// Only logs. The flag for used data isn't touched, so a success that follows a failure is still
// evaluated.
void AttributionComp::OnConversionDataFail(const std::string& a_error) {
  services::Services::AttributionService().Log("[Korvid] OnConversionDataFail " + SensitiveLogs::Show(a_error));
}

void AttributionComp::OnAppOpenAttribution(const std::string& a_attributionData) {
  services::Services::AttributionService().Log("[Korvid] OnAppOpenAttribution " + SensitiveLogs::Show(a_attributionData));
}

void AttributionComp::OnAppOpenAttributionFailure(const std::string& a_error) {
  services::Services::AttributionService().Log("[Korvid] OnAppOpenAttributionFailure " + SensitiveLogs::Show(a_error));
}

void AttributionComp::LogAdRevenue(const services::ImpressionData& a_impression) {
  // The test for a present revenue comes first because the value is read right after it. Zero,
  // negative and CN impressions end here, before either report.
  if (!a_impression.revenue || *a_impression.revenue <= 0.0 || a_impression.countryCode == "CN") return;
  services::Attribution& service = services::Services::AttributionService();
  // Without a setup each network is allowed, as there is no list to ask.
  const bool allowed = !m_attributionSetup || m_attributionSetup->CheckAFRevenueSendConditions(a_impression.adNetwork);
  if (allowed) {
    service.LogAdRevenue({a_impression.adNetwork, std::string(services::AdMediation::kName), "USD", *a_impression.revenue},
                         {{"custom_AdUnitIdentifier", a_impression.adUnitId}, {"ad_type", a_impression.adFormat}});
  }
  // Sent whether or not the network was allowed above. With the list netA and netB, an impression
  // of 0.02 from netC sends no ad revenue, but it does send the event with the prefix plus "netC"
  // and the value "0.02" under the key "netC".
  if (m_attributionSetup && m_attributionSetup->HasSomeROFData()) {
    service.SendEvent(CUSTOM_AD_REVENUE_PREFIX + a_impression.adNetwork,
                      {{"ad_type", a_impression.adFormat}, {a_impression.adNetwork, fmt::format("{}", *a_impression.revenue)}});
  }
}

}  // namespace publisher
