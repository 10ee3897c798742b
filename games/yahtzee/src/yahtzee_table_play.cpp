/*
 * Passes each call of the YahtzeePlay interface on to the dice board, the score sheet or the bonus
 * board. It keeps no game state of its own, only the three pointers, and tests each one before
 * use, so a call whose target is not set does nothing.
 */
#include "yahtzee_table_play.h"

#include "yahtzee_bonus_board.h"
#include "yahtzee_dice_board.h"
#include "yahtzee_score_sheet.h"

namespace Yahtzee {

void YahtzeeTablePlay::Dice_Value_Initialize(const RollDie_Serialize::Data& roll) {
  if (board != nullptr) board->Dice_Value_Initialize(roll);
}
void YahtzeeTablePlay::Assign_DiceValue_Rejoin(const RollDie_Serialize::Data& roll) {
  if (board != nullptr) board->Assign_DiceValue_Rejoin(roll);
}
void YahtzeeTablePlay::Roll_Btn_On() {
  if (board != nullptr) board->Roll_Btn_On();
}
void YahtzeeTablePlay::Roll_btn_Off() {
  if (board != nullptr) board->Roll_btn_Off();
}
void YahtzeeTablePlay::ScaleUp_Roll_Btn() {
  if (board != nullptr) board->ScaleUp_Roll_Btn();
}
void YahtzeeTablePlay::ScaleDown_Play_Btn() {
  if (board != nullptr) board->ScaleDown_Play_Btn();
}
void YahtzeeTablePlay::RollButtonBack() {
  if (board != nullptr) board->RollButtonBack();
}
void YahtzeeTablePlay::SaveHeldDice() {
  if (board != nullptr) board->SaveHeldDice();
}
void YahtzeeTablePlay::RemoveSavedHeldDice() {
  if (board != nullptr) board->RemoveSavedHeldDice();
}
// Writes the board's flag directly; the other board calls go through a method of the same name.
void YahtzeeTablePlay::ClearYatzhy() {
  if (board != nullptr) board->isYatzhy = false;
}
// The argument is ignored, so the kept list must be up to date before this is called.
void YahtzeeTablePlay::Score_Posibilities(const std::vector<std::string>&) {
  // The sheet reads the kept list itself, as the roll animation's end does.
  if (sheet != nullptr) sheet->Score_Posibilities();
}
void YahtzeeTablePlay::PossibilitiesReceived() {
  if (board != nullptr) board->PossibilitiesReceived();
}
void YahtzeeTablePlay::Self_Score_Initialize(const Score& score) {
  if (sheet != nullptr) sheet->Self_Score_Initialize(score);
}
void YahtzeeTablePlay::Reset_Posibilities() {
  if (sheet != nullptr) sheet->Reset_Posibilities();
}
void YahtzeeTablePlay::Assign_Score_Rejoin(const Score& score) {
  if (sheet != nullptr) sheet->Assign_Score_Rejoin(score);
}
void YahtzeeTablePlay::RollTurn(double seconds) {
  if (sheet != nullptr) sheet->RollTurn(seconds);
}
// False also when there is no sheet, so a caller cannot tell that case from the sheet itself
// answering false.
bool YahtzeeTablePlay::SendLastRoundScoreNow() { return sheet != nullptr && sheet->SendLastRoundScoreNow(); }
// Goes to the bonus board, unlike the own score, which goes to the sheet.
void YahtzeeTablePlay::Opponent_Score_Initialize(const OpponentScore& score) {
  if (bonus != nullptr) bonus->Opponent_Score_Initialize(score);
}
// Each part is tested separately, so one missing part does not keep the others from being reset.
// The sheet goes first, with its dice after its own reset, then the dice board and the bonus
// board.
void YahtzeeTablePlay::ResetForNewMatch() {
  if (sheet != nullptr) {
    sheet->ResetForNewMatch();
    sheet->Reset_Dice();
  }
  if (board != nullptr) board->ResetForNewMatch();
  if (bonus != nullptr) bonus->ResetForNewMatch();
}

}  // namespace Yahtzee
