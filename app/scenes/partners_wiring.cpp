/*
 * Creates the controller under the mode object, registers the templates, then builds the window
 * into the partners panel's "Content" child and the popup into the safe area. The two builds are
 * independent: if one place is absent, its interface field stays as it was and the other is still
 * filled.
 */
#include "app/scenes/partners_wiring.h"

#include "app/scenes/main_screen.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/partners/partners_controller.h"
#include "game/progression/partners/ui/partners_templates.h"
#include "game/progression/partners/ui/ui_partner_info_popup.h"
#include "game/progression/partners/ui/ui_partners.h"
#include "platform/engine/core/scene_object.h"

namespace app {

void WirePartners(engine::SceneObject& a_modeRoot, game::UIMain& a_ui) {
  engine::SceneObject::Create("PartnersController", &a_modeRoot)->AddComponent<game::PartnersController>();

  game::RegisterPartnersTemplates();
  engine::SceneObject* panel = MenuPanel(a_ui, game::EMenuPanelTypes::PATNERS);
  engine::SceneObject* content = panel ? panel->FindChild("Content") : nullptr;
  if (content) a_ui.m_partners = game::InterfaceRef<game::IPartnersScreen>(game::BuildPartnersWindow(*content));
  if (engine::SceneObject* safeArea = a_ui.SafeArea()) {
    a_ui.m_partnerInfoPopup = game::InterfaceRef<game::IPartnerInfoPopup>(game::BuildPartnerInfoPopup(*safeArea));
  }
}

}  // namespace app
