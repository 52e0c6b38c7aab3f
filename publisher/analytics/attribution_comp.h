#pragma once
// AttributionComp: talks to the attribution service: starts it (from AnalyticsManager::Init,
// after the consent flow), handles the install's conversion data once per run (the install
// date for the play-time record, the campaign for the cooldown sets and the revenue-network
// list) and reports ad revenue of every impression the network list allows.
//
// Rules: conversion data without a readable "install_time" keeps the stored install date.
// Conversion data and campaign texts reach the log only with the sensitive-logs switch on.

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/services/ads/ad_mediation.h"
#include "platform/services/attribution/attribution.h"
#include "publisher/icd/attribution_setup.h"

namespace publisher {

class AttributionComp : public engine::Component {
 public:
  static constexpr const char* CUSTOM_AD_REVENUE_PREFIX = "ad_revenue_custom_";

  AttributionComp() = default;

  // Editor settings: the service's debug mode and the name of an outside app store.
  void SetDebugMode(bool a_on) { m_debugMode = a_on; }
  void SetStore(std::string a_store) { m_store = std::move(a_store); }

  void Init();
  const AttributionSetup* Setup() const { return m_attributionSetup ? &*m_attributionSetup : nullptr; }
  bool HasSuccessfulConversionData() const { return m_hasSuccessfulConversionData; }

  // The service's conversion callbacks.
  void OnConversionDataSuccess(const std::string& a_conversionData);
  void OnConversionDataFail(const std::string& a_error);
  void OnAppOpenAttribution(const std::string& a_attributionData);
  void OnAppOpenAttributionFailure(const std::string& a_error);

  void LogAdRevenue(const services::ImpressionData& a_impression);

 protected:
  void OnDestroy() override;

 private:
  class Receiver;

  bool m_debugMode = false;
  std::string m_store;
  std::optional<AttributionSetup> m_attributionSetup;
  bool m_hasSuccessfulConversionData = false;
  std::shared_ptr<Receiver> m_receiver;
  std::weak_ptr<services::AdMediation> m_mediation;
};

}  // namespace publisher
