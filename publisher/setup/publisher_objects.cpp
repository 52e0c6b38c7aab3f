/*
 * Assembles the analytics object and then the ads object, each inside a BuildObject callback that
 * adds its components, and returns pointers to both. The terms panel presenter passes through to
 * the consent flow on the ads object.
 */
#include "publisher/setup/publisher_objects.h"

#include "publisher/ads/ads_manager.h"
#include "publisher/ads/mediation_comp.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/analytics/attribution_comp.h"
#include "publisher/analytics/primary_analytics_comp.h"
#include "publisher/analytics/secondary_analytics_comp.h"
#include "publisher/consent/terms_and_privacy_policy_flow.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace publisher {

PublisherObjects CreatePublisherObjects(std::shared_ptr<TermsPanelPresenter> a_termsPanel) {
  PublisherObjects objects;
  objects.analytics = engine::BuildObject("AnalyticsManager", [](engine::SceneObject& a_object) {
    a_object.AddComponent<AnalyticsManager>();
    a_object.AddComponent<PrimaryAnalyticsComp>();
    a_object.AddComponent<AttributionComp>();
    a_object.AddComponent<SecondaryAnalyticsComp>();
  });
  // The presenter is captured by reference so that the callback can move it out, which relies on
  // the callback running before this function returns.
  objects.ads = engine::BuildObject("AdsManager", [&a_termsPanel](engine::SceneObject& a_object) {
    a_object.AddComponent<AdsManager>();
    a_object.AddComponent<MediationComp>();
    a_object.AddComponent<PlaytimeDataSaver>();
    TermsAndPrivacyPolicyFlow* flow = a_object.AddComponent<TermsAndPrivacyPolicyFlow>();
    // With a null presenter the setter is not called, leaving the flow as constructed.
    if (a_termsPanel) flow->SetTermsPanelPresenter(std::move(a_termsPanel));
  });
  return objects;
}

}  // namespace publisher
