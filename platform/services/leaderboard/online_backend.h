#pragma once
// OnlineBackend: the server side of the online stand-in, shared by the platform, the sign-in
// and the leaderboards: their settings, the network check, the other players, the record of
// requests (online.jsonl) and the player's file (online_player.json, OnlineState), which
// keeps the anonymous account and the player's scores across runs. Nothing is sent anywhere.
//
// Rules: the player's file is read when the backend is made and written whole after every
// change. A file that cannot be read is logged, moved aside to <file>.unreadable and
// replaced by an empty state; one that cannot be written is logged once and the state lives
// on in memory. Player names go into the player's file only, never into the log or records.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/common/record_file.h"
#include "platform/services/common/services_settings.h"
#include "platform/services/leaderboard/board_rivals.h"
#include "platform/services/leaderboard/online_state.h"
#include "platform/services/leaderboard/online_types.h"
#include "platform/services/network/network.h"

namespace services {

class OnlineBackend {
 public:
  static constexpr const char* kPlayerFileName = "online_player.json";

  // An empty a_folder keeps the player's state and the records in memory only.
  OnlineBackend(OnlineSettings a_settings, const std::filesystem::path& a_folder, std::shared_ptr<Network> a_network);
  OnlineBackend(const OnlineBackend&) = delete;
  OnlineBackend& operator=(const OnlineBackend&) = delete;

  OnlineSettings& Settings() { return m_settings; }
  // Throws NoConnection while the network is not reachable.
  void RequireConnection() const;

  const std::optional<OnlineAccount>& Account() const { return m_state.account; }
  // Makes the device's anonymous account, with a fresh random id and no name.
  const OnlineAccount& CreateAccount();
  // Needs an account.
  void SetPlayerName(const std::string& a_name);

  // The player's score on a board, none before the first.
  const BoardScore* ScoreOf(const std::string& a_board) const;
  void SetScore(const std::string& a_board, BoardScore a_score);
  // Every entry of a board in rank order: higher scores first; at equal scores the other
  // players stay in the fixture's order and come before the player.
  std::vector<LeaderboardEntry> RankedBoard(const std::string& a_board, bool a_includeMetadata) const;

  RecordFile& Records() { return m_records; }
  const OnlineState& State() const { return m_state; }
  // Empty when the state lives in memory only.
  const std::filesystem::path& PlayerFile() const { return m_file; }

 private:
  void Load();
  void Store();

  OnlineSettings m_settings;
  std::shared_ptr<Network> m_network;
  BoardRivals m_rivals;
  RecordFile m_records;
  std::filesystem::path m_file;
  OnlineState m_state;
  bool m_writeFailed = false;
};

}  // namespace services
