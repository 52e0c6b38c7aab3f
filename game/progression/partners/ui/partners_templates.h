#pragma once
// The partners screens as built for the main screen: the templates of a card, a modifier
// row and a modifier's list of cards (registered by address), the partners window that goes
// into the bottom menu's partners panel, and the partner popup over the whole screen. All
// are laid out in reference-canvas units (1080 x 1920) in the art's visual language.
//
// Rules: register the templates once the runtime exists, before a window is built.

#include "platform/engine/core/scene_object.h"

namespace game {

class UIPartners;
class UIPartnerInfoPopup;

namespace PartnersTemplates {
inline constexpr char CARD[] = "Assets/_Orvane/Prefabs/UI/Partners/UIPartnersListEntry.prefab";
inline constexpr char MODIFIER_ROW[] = "Assets/_Orvane/Prefabs/UI/Partners/UIPartnerModifier.prefab";
inline constexpr char TOTAL_ROW[] = "Assets/_Orvane/Prefabs/UI/Partners/UIPartnerTotalModifier.prefab";
inline constexpr char BY_MF_LIST[] = "Assets/_Orvane/Prefabs/UI/Partners/UIPartnersByMfList.prefab";
}  // namespace PartnersTemplates

void RegisterPartnersTemplates();

// The window, filling a_parent (the partners panel's content area), inactive parts hidden.
UIPartners* BuildPartnersWindow(engine::SceneObject& a_parent);
// The popup, filling a_parent (the main screen's safe area), hidden.
UIPartnerInfoPopup* BuildPartnerInfoPopup(engine::SceneObject& a_parent);

}  // namespace game
