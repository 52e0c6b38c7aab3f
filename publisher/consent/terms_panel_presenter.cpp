/*
 * Supplies the panel presenter that answers by itself after a configured delay, and the check that
 * lets only web addresses reach the URL opener.
 */
#include "publisher/consent/terms_panel_presenter.h"

#include <utility>

#include "platform/engine/desktop/url_opener.h"
#include "platform/engine/log/log.h"
#include "platform/services/common/later.h"

namespace publisher {

void AutomaticTermsPanel::Show(engine::SceneObject*, std::function<void()> a_onAccepted) {
  ++m_shown;
  // The showing has been counted even when no answer will follow.
  if (!m_settings.accepts || !a_onAccepted) return;
  services::Later(m_settings.answerAfterSeconds, std::move(a_onAccepted), m_alive);
}

bool OpenPrivacyLink(std::string_view a_link) {
  if (a_link.empty()) return false;
  if (!engine::UrlOpener::IsOpenable(a_link)) {
    engine::Log::Error("[Korvid] The privacy link is not a web address (http or https); it is not opened.");
    return false;
  }
  return engine::UrlOpener::Open(a_link);
}

}  // namespace publisher
