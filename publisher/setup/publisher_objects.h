#pragma once
// The publisher's two objects of the loading scene, built with every component in place
// before any of them comes to life (as a template would be): "AnalyticsManager" with
// AnalyticsManager, PrimaryAnalyticsComp, AttributionComp and SecondaryAnalyticsComp, then
// "AdsManager" with AdsManager, MediationComp, PlaytimeDataSaver and
// TermsAndPrivacyPolicyFlow. Both survive scene loads. Call it from the loading scene's
// builder, after PrimaryAnalyticsComp::Activate ran at program start. a_termsPanel shows the
// consent flow's terms panel (null: the automatic one of the services' settings).

#include <memory>

#include "platform/engine/core/scene_object.h"
#include "publisher/consent/terms_panel_presenter.h"

namespace publisher {

struct PublisherObjects {
  engine::SceneObject* analytics = nullptr;
  engine::SceneObject* ads = nullptr;
};

PublisherObjects CreatePublisherObjects(std::shared_ptr<TermsPanelPresenter> a_termsPanel = nullptr);

}  // namespace publisher
