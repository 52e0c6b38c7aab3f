/*
 * Lets the player enter a name and passes it on. Show stores both receivers and fills the field
 * before activating the part; the button and the field's submit event then both end in SetName,
 * which checks the length, hands the name to the receivers and hides the part.
 */
#include "game/progression/leaderboard/ui/ui_leaderboard_set_name_part.h"

#include "game/core/statics/orvane_statics.h"
#include "game/progression/leaderboard/ui/ui_leaderboard.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/text/utf8.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text_field.h"

namespace game {
namespace {

// The length in UTF-16 units: characters outside the basic plane count as two.
std::size_t Utf16Length(const std::string& a_text) {
  std::size_t units = 0;
  // A plain letter adds 1 and an emoji such as U+1F600 adds 2, so one such emoji alone passes the
  // length check in SetName.
  for (const char32_t codePoint : engine::DecodeUtf8(a_text)) units += codePoint > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

void UILeaderboardSetNamePart::OnEnable() {
  if (engine::Button* ok = m_okButton.Get()) ok->e_onClick.Add(this, &UILeaderboardSetNamePart::OnOkClick);
  if (engine::TextField* input = m_inputField.Get()) input->e_onSubmit.Add(this, &UILeaderboardSetNamePart::OnSubmit);
}

void UILeaderboardSetNamePart::OnDisable() {
  if (engine::Button* ok = m_okButton.Get()) ok->e_onClick.Remove(this, &UILeaderboardSetNamePart::OnOkClick);
  if (engine::TextField* input = m_inputField.Get()) input->e_onSubmit.Remove(this, &UILeaderboardSetNamePart::OnSubmit);
}

void UILeaderboardSetNamePart::Show(LeaderboardController* a_controller, UILeaderboard* a_uiLeaderboard) {
  m_controller = a_controller;
  m_uiLeaderboard = a_uiLeaderboard;
  const std::optional<services::LeaderboardEntry>* mine = a_controller ? &a_controller->MyEntry() : nullptr;
  engine::TextField* input = m_inputField.Get();
  // The pointer is null without a controller and the optional is empty without an entry, so both
  // are tested before the name is read. In these cases the field keeps its text.
  if (input && mine && *mine && !(*mine)->playerName.empty()) {
    input->SetText(OrvaneStatics::GetNickname((*mine)->playerName));
  }
  Owner().SetActive(true);
}

void UILeaderboardSetNamePart::OnOkClick() {
  if (engine::TextField* input = m_inputField.Get()) SetName(input->Text());
}

void UILeaderboardSetNamePart::SetName(const std::string& a_value) {
  if (Utf16Length(a_value) <= 1) return;
  if (LeaderboardController* controller = m_controller.Get()) controller->SetPlayerName(a_value);
  if (UILeaderboard* window = m_uiLeaderboard.Get()) window->OnPlayerNameSet(a_value);
  Owner().SetActive(false);
}

}  // namespace game
