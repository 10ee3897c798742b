#pragma once
// The timed result and rejoin sequences of the table screens, started by the receiver with the
// parsed message and run as its routines. Each looks the screens up again after every wait, so a
// scene that ends under a sequence ends the sequence with it.
//
// Rules:
// - A result entry fills slot 0 when its "userId" is the player's own id, else slot 1 (with more
//   than two entries the last other one wins). A finished-state rejoin places its entries by user
//   id the same way, and the beaten text names the opponent's entry, never the list's second.
// - The screens' reset and the reset hub stop every sequence (`SocketEventGetter.StopSequences`),
//   so a result never shows again over the next match.

#include "slicewave_message_records.h"
#include "tolvi/core/routine.h"

namespace Slicewave::ResultSequences {

tolvi::core::Routine GameOverDataSet(GameOverMain message);
tolvi::core::Routine TieDataSet(TieResMain message);
tolvi::core::Routine WinningDataSet(WinningRootMain message);
tolvi::core::Routine SingleWinningDataSet(SingleWinnerMain message);
tolvi::core::Routine RejoinDataSet(RejoinMain message);

}  // namespace Slicewave::ResultSequences
