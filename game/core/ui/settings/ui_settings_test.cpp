// The settings popup: what each toggle stores and shows, the haptics icon against the game
// instance's flag, a toggle without a sound manager, and the popup's own buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/audio.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/ui/settings/ui_settings.h"
#include "game/core/ui/settings/ui_settings_button.h"
#include "game/core/ui/settings/ui_settings_toggle.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/desktop/url_opener.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using Kind = UISettingsToggle::ESettingsToggle;

// Gives each test its own set of sprites and builds toggles whose icon can be told by which sprite
// it holds.
class UISettingsTest : public engine::testing::RuntimeTest {
 protected:
  UISettingsTest() {
    engine::AudioDevice::Install(nullptr);
    // The haptics flag is static and outlives a test, so it is switched on both before and after.
    GameInstance::SetHapticEnabled(true);
    // Each sprite is a separate object, and shared pointers compare by object, so even blank
    // sprites can be told apart.
    for (int i = 0; i < 8; ++i) m_sprites.push_back(std::make_shared<engine::Sprite>());
  }
  ~UISettingsTest() override { GameInstance::SetHapticEnabled(true); }

  // A toggle with the on icon of every kind at 0..3 and the off icons at 4..7.
  UISettingsToggle* MakeToggle(Kind a_kind) {
    engine::SceneObject* object = engine::SceneObject::Create("Toggle");
    object->AddComponent<engine::Button>();
    // The object stays inactive while the fields are filled in. Activating it at the end runs
    // OnEnableRoutine, which draws the icon from the kind, the icon lists and the colours, so all
    // of them must be set by then.
    object->SetActive(false);
    UISettingsToggle* toggle = object->AddComponent<UISettingsToggle>();
    toggle->m_toggle = a_kind;
    toggle->m_icon = object->AddComponent<engine::Image>();
    toggle->m_onIcons.assign(m_sprites.begin(), m_sprites.begin() + 4);
    toggle->m_offIcons.assign(m_sprites.begin() + 4, m_sprites.end());
    toggle->m_onOffColors = {engine::Color::White(), {0.5f, 0.5f, 0.5f, 1.0f}};
    object->SetActive(true);
    return toggle;
  }
  // "on", "off" or "other" by the icon shown.
  std::string Shown(const UISettingsToggle* a_toggle) const {
    const engine::SpritePtr& sprite = a_toggle->m_icon->GetSprite();
    // The kind's number picks the icon: SFX is 1, so its on icon is sprite 1 and its off icon is
    // sprite 5.
    const auto index = static_cast<std::size_t>(a_toggle->m_toggle);
    if (sprite == m_sprites[index]) return "on";
    if (sprite == m_sprites[index + 4]) return "off";
    return "other";
  }

  engine::testing::MemoryPrefsScope m_prefs;
  std::vector<engine::SpritePtr> m_sprites;
};

// The start value of 0.4 counts as on because it is above 0. The first click stores 0 and the
// second stores 1, since Toggle does not remember the earlier volume.
TEST_F(UISettingsTest, AVolumeToggleTurnsSoundOffAndThenBackOnToFullVolume) {
  struct Case {
    Kind kind;
    std::string_view key;
  };
  // The volume setters store a value only while the sound manager exists, so it is built first.
  Ferrule::Audio::Build();
  for (const Case& c : {Case{Kind::SFX, Ferrule::Audio::kSfxVolumeKey}, Case{Kind::MUSIC, Ferrule::Audio::kMusicVolumeKey}}) {
    SCOPED_TRACE(std::string(c.key));
    engine::Prefs::SetFloat(c.key, 0.4f);
    UISettingsToggle* toggle = MakeToggle(c.kind);
    EXPECT_EQ(Shown(toggle), "on");
    EXPECT_EQ(toggle->m_icon->GetColor(), engine::Color::White());

    toggle->MyButton->Click();
    // The default of -1 tells a missing value from a stored 0.
    EXPECT_EQ(engine::Prefs::GetFloat(c.key, -1.0f), 0.0f);
    EXPECT_EQ(Shown(toggle), "off");
    EXPECT_EQ(toggle->m_icon->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    toggle->MyButton->Click();
    EXPECT_EQ(engine::Prefs::GetFloat(c.key, -1.0f), 1.0f) << "full volume, not the 0.4 from before";
    EXPECT_EQ(Shown(toggle), "on");
  }
}

TEST_F(UISettingsTest, TheHapticsToggleFollowsTheGameInstancesFlag) {
  for (bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    // The flag is set before the stored value is overwritten, so that the two disagree when the
    // toggle first draws its icon.
    GameInstance::SetHapticEnabled(flag);
    engine::Prefs::SetInt(Constants::SaveKey::HAPTIC, flag ? 0 : 1);  // the stored value says otherwise
    UISettingsToggle* toggle = MakeToggle(Kind::VIBRO);
    EXPECT_EQ(Shown(toggle), flag ? "on" : "off");

    toggle->MyButton->Click();
    EXPECT_EQ(GameInstance::HapticEnabled(), !flag);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::SaveKey::HAPTIC, -1), flag ? 0 : 1);
    EXPECT_EQ(Shown(toggle), flag ? "off" : "on");
  }
}

// The sound manager is not built here. The click asks for volume 0, nothing is stored, and Toggle
// draws the state it reads back, which is still on at 0.4.
TEST_F(UISettingsTest, WithoutASoundManagerAToggleChangesNothingAndShowsSo) {
  engine::Prefs::SetFloat(Ferrule::Audio::kSfxVolumeKey, 0.4f);
  UISettingsToggle* toggle = MakeToggle(Kind::SFX);
  toggle->MyButton->Click();
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Ferrule::Audio::kSfxVolumeKey, -1.0f), 0.4f);
  EXPECT_EQ(Shown(toggle), "on") << "the icon does not claim the sound went off";
}

TEST_F(UISettingsTest, AToggleWithoutAnIconForItsKindKeepsItsLook) {
  UISettingsToggle* toggle = MakeToggle(Kind::VIBRO);
  // VIBRO is 3, and lists cut to two entries end at index 1, so no sprite is found. Refresh then
  // returns before it touches the sprite or the colour; otherwise the colour would turn grey.
  toggle->m_onIcons.resize(2);
  toggle->m_offIcons.resize(2);
  toggle->m_icon->SetSprite(nullptr);
  toggle->MyButton->Click();
  EXPECT_EQ(toggle->m_icon->GetSprite(), nullptr);
  EXPECT_EQ(toggle->m_icon->GetColor(), engine::Color::White());
  EXPECT_FALSE(GameInstance::HapticEnabled()) << "the setting changed all the same";
}

TEST_F(UISettingsTest, ThePopupOpensFromItsButtonClosesFromItsOwnOrTheBackKeyAndLinksToThePrivacyPolicy) {
  std::vector<std::vector<std::string>> launched;
  // Receives the launch command in place of a browser, so the test can read which address was
  // asked for.
  engine::ScopedUrlLauncher launcher([&launched](const std::vector<std::string>& a_argv) {
    launched.push_back(a_argv);
    return true;
  });
  UISettings* settings = nullptr;
  // The buttons are assigned inside the callback because OnCreate binds them just once; a button
  // assigned after that would have no handler.
  engine::SceneObject* popup = engine::BuildObject("Settings", [&settings](engine::SceneObject& a_root) {
    settings = a_root.AddComponent<UISettings>();
    settings->m_closeButton = engine::SceneObject::Create("Close", &a_root)->AddComponent<engine::Button>();
    settings->m_privacyPolicyButton = engine::SceneObject::Create("Privacy", &a_root)->AddComponent<engine::Button>();
    settings->m_privacyPolicyUrl = "https://example.org/privacy";
  });
  popup->SetActive(false);
  UIMain* ui = engine::SceneObject::Create("MainUI")->AddComponent<UIMain>();
  // UIMain::ToggleSettings reaches the popup through this field, so both the opener and the close
  // button depend on it.
  ui->m_settings = settings;
  engine::SceneObject* opener = engine::SceneObject::Create("SettingsButton");
  opener->AddComponent<engine::Button>();
  opener->AddComponent<UISettingsButton>();

  opener->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(popup->ActiveSelf());
  settings->m_privacyPolicyButton->Click();
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].back(), "https://example.org/privacy");
  settings->m_closeButton->Click();
  EXPECT_FALSE(popup->ActiveSelf());

  // The popup is hidden, so OnDisable has already removed its handler for the back request.
  runtime().e_onBackRequested.Raise();
  EXPECT_FALSE(popup->ActiveSelf()) << "the back key opens nothing";
  UIMain::ToggleSettings(true);
  runtime().e_onBackRequested.Raise();
  EXPECT_FALSE(popup->ActiveSelf()) << "and closes the popup while it is shown";
}

}  // namespace
}  // namespace game
