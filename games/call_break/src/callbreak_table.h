#pragma once
// The table as the network sees it: seven narrow interfaces, each what one part of the table does
// for the network side, and `CallBreak_Table`, all seven at once. Each network component holds
// the ones it uses (the game state the hand and the popups, the heartbeat monitor the score board
// and the popups, the connection and the event receiver the whole table), never null: without a
// table they hold `none()`, on which every operation does nothing and every question gets the
// answer written beside it. The scene's table (callbreak_scene_table.h) implements them all,
// forwarding each operation to the component that owns it; the scene builder attaches it to the
// network. A table component that must reach a part of the table above its own uses the same
// interfaces, attached the same way.
//
// Rules for every implementation:
// - Every operation runs on the main loop, inside a message handler, an acknowledgement, a
//   routine or a delayed call of the caller; the caller has written the game state the operation
//   reads before it calls.
// - Seat arguments are server seat indices, unchecked: the panel of a seat is found with the game
//   manager's `GetPlayerSeatIndex`, and a seat no panel shows is logged and skipped.
// - An operation may throw; the message handlers that the receiver guards log it and stop there.
// - The background reset (`ResetAllUserDetailsWhenAppBackground`) leaves the game state alone:
//   the connection resets the store itself right after it.

// An implementation reads the records the operations take.
#include "callbreak_message_records.h"
#include "callbreak_table_controller.h"
#include "callbreak_table_dealer.h"
#include "callbreak_table_hand.h"
#include "callbreak_table_popups.h"
#include "callbreak_table_score_board.h"
#include "callbreak_table_seats.h"
#include "callbreak_table_tutorial.h"

namespace MarloGamesCallBreak {

class CallBreak_Table : public CallBreak_TableTutorial,
                        public CallBreak_TableController,
                        public CallBreak_TableHand,
                        public CallBreak_TableSeats,
                        public CallBreak_TableDealer,
                        public CallBreak_TableScoreBoard,
                        public CallBreak_TablePopups {
 public:
  // The table that does nothing.
  static CallBreak_Table& none();
};

}  // namespace MarloGamesCallBreak
