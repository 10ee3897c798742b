#pragma once
// The tests' recording table, with the calls a move makes counted instead of written out as
// text: what a message costs the client is then measured apart from the fixture's formatting.

#include <cstddef>

#include "recording_table.h"

namespace Quick_Classic::testing {

class CountingTable : public RecordingTable {
 public:
  std::size_t moveCalls = 0;

  void SetSelfMovesCountText(const std::string&) override { ++moveCalls; }
  void SetOppoMovesLeftText(const std::string&) override { ++moveCalls; }
  void SetSelfUserTotalScoreText(const std::string&) override { ++moveCalls; }
  void SetOpponentUserTotalScoreText(const std::string&) override { ++moveCalls; }
  void MovePiece(const CheakMoveResponse&) override { ++moveCalls; }
  void CastlingMove(const CheakMoveResponse&) override { ++moveCalls; }
  void KillPlayer(const CheakMoveResponse&) override { ++moveCalls; }
  void PlayClip(ChessClip) override { ++moveCalls; }
  void ResetKillParent() override { ++moveCalls; }
  void UpdateKillCount(const KillCount&, const KillCount&) override { ++moveCalls; }
  void ShowKillPlayerHighLight(const CheakMoveResponse&) override { ++moveCalls; }
};

}  // namespace Quick_Classic::testing
