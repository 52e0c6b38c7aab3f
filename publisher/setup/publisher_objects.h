#pragma once
// The publisher's two objects of the loading scene, built with every component in place
// before any of them comes to life (as a template would be): "AnalyticsManager" with
// AnalyticsManager, PrimaryAnalyticsComp, AttributionComp and SecondaryAnalyticsComp, then
// "AdsManager" with AdsManager, MediationComp, PlaytimeDataSaver and
// TermsAndPrivacyPolicyFlow. Both survive scene loads. Call it from the loading scene's
// builder, after PrimaryAnalyticsComp::Activate ran at program start.

#include "platform/engine/core/scene_object.h"

namespace publisher {

struct PublisherObjects {
  engine::SceneObject* analytics = nullptr;
  engine::SceneObject* ads = nullptr;
};

PublisherObjects CreatePublisherObjects();

}  // namespace publisher
