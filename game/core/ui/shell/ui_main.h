#pragma once
// UIMain: the root of the main screen. It holds every screen and popup of the main scene,
// begins and ends the parts of the main screen that are always there when the main game mode
// begins and ends play, and offers the static operations through which every feature opens or
// closes its screen, shows a short localized message, or sends flying resource icons to the
// counter of the resource gained.
//
// Rules callers rely on:
// - Every static operation does nothing (or returns null) while no UIMain exists, and none
//   makes one; a toggle does nothing while its screen is not set or is gone.
// - ToggleMenu acts exactly as a click on the menu button of that panel.
// - Flying icons go only to a counter registered in the upper panel under the item's key; a
//   big number sends at most 10 icons, an item at most 12. Each call loads its own group of
//   icons on a later frame; the load is dropped when UIMain goes first.
// - The main game mode begins and ends it (BeginPlay after its controllers, EndPlay before).

#include <string>
#include <string_view>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/core/manager.h"
#include "framework/items/item.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "game/core/ui/menu/menu_panel_types.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {
class UIPopUps;
}

namespace game {

class UIMainUpperPanel;
class UIMenu;
class UISettings;

class UIMain : public Ferrule::AManager<UIMain>, public IMainUI {
 public:
  // Scene data, set when the main screen is built.
  engine::Ref<engine::SceneObject> m_safeArea;  // overlays such as the tutorial's go under it
  engine::Ref<UISettings> m_settings;
  engine::Ref<UIMainUpperPanel> m_upperPanel;
  engine::Ref<Ferrule::UIPopUps> m_popUps;
  engine::Ref<UIMenu> m_menu;
  InterfaceRef<IMergeObjectsCellsScreen> m_mergeObjectsCells;
  InterfaceRef<IItemPopup> m_unitCellInfo;
  InterfaceRef<IToggleScreen> m_boosts;
  InterfaceRef<IToggleScreen> m_missions;
  InterfaceRef<IToggleScreen> m_idleDrop;
  InterfaceRef<IBoostSpecialButton> m_boostSpecialButton;
  InterfaceRef<IBoostSpecialPopup> m_boostSpecial;
  InterfaceRef<IItemPopup> m_autoItemInfoPopup;
  InterfaceRef<IToggleScreen> m_forgeLevels;
  InterfaceRef<IPartnersScreen> m_partners;
  InterfaceRef<IItemPopup> m_qteWaspPopup;
  InterfaceRef<IPartnerInfoPopup> m_partnerInfoPopup;
  InterfaceRef<IOfferPopupsController> m_offers;
  InterfaceRef<IUnitsScreen> mUnits;
  InterfaceRef<IToggleScreen> m_leaderboard;
  InterfaceRef<IToggleScreen> m_raid;
  InterfaceRef<IToggleScreen> m_petSkillsInfo;

  engine::SceneObject* SafeArea() const { return m_safeArea.Get(); }

  // Screens.
  static void ToggleUnitCellInfo(bool a_on, const Ferrule::Item* a_itemToUpgrade);
  static void ToggleForgeLevels(bool a_on);
  static void ToggleIdleDrop(bool a_on);
  static void ToggleLeaderboard(bool a_on);
  static void TogglePetSkillsInfo(bool a_on);
  static void ToggleRaid(bool a_on);
  static void ToggleUnitSkins(bool a_on, IUnitsScreen::EntryClickCallback a_entryClickCallback);
  static void TogglePartnerInfoPopup(bool a_on, const PartnerData* a_data);
  static void ToggleQTEWaspPopup(bool a_on, const Ferrule::Item* a_reward);
  static void ToggleAutoItemInfoPopup(bool a_on, const Ferrule::Item* a_item);
  static void ToggleBoostSpecial(bool a_on, const std::string& a_boostId);
  static void ToggleSettings(bool a_on);
  static void ToggleBoosts(bool a_on);
  static void ToggleMissions(bool a_on);
  static void ToggleMenu(EMenuPanelTypes a_type);

  // A toast with the localized text of a_sid for a_showTime seconds (the game uses 1.2 s).
  static void ShowMessagePopup(std::string_view a_sid, float a_showTime);
  // The item views of the gun board, or null.
  static const std::vector<engine::Ref<UICellItem>>* GetMergeObjectsCellItems();

  // Flying icons of a gain into its counter, from a world point or a screen point (pixels
  // from the lower-left corner) at a_scale. Nothing for a null item.
  static void ShowResVFXWorld(const Ferrule::Item* a_item, const engine::Vec3& a_startWorldPos);
  static void ShowResVFXWorld(const Ferrule::BigNum& a_bigNum, const engine::Vec3& a_startWorldPos);
  static void ShowResVFXUI(const Ferrule::Item* a_item, const engine::Vec3& a_startUIPos, float a_scale);
  static void ShowResVFXUI(const Ferrule::BigNum& a_bigNum, const engine::Vec3& a_startUIPos, float a_scale);
  // The step behind the four above: a_aim is where the icons land.
  static void ShowResVFX(const Ferrule::Item& a_item, engine::Vec3 a_startPos, const engine::Ref<engine::SceneObject>& a_aim,
                         float a_scale, bool a_fromWorldToScreenSpace);
  // The item that stands for a big number's icons: "BIGNUM"/id with its amount, at most 10.
  static Ferrule::Item BigNumIconsItem(const Ferrule::BigNum& a_bigNum);

  // IMainUI.
  void BeginPlay() override;
  void EndPlay() override;
  // A new list holding the gun board's view, and only it (none without one).
  std::vector<InterfaceRef<IBoardScreen>> GetAllCells() const override;
  void ShowToast(std::string_view a_sid, float a_seconds) override { ShowMessagePopup(a_sid, a_seconds); }

 private:
  static UIMain* Live() { return Exist() ? I() : nullptr; }
  void ResVFXTask(Ferrule::Item a_item, std::string a_iconPath, engine::Ref<engine::SceneObject> a_aim,
                  engine::Vec3 a_startPos, float a_scale);
};

}  // namespace game
