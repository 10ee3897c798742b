// The table controller's buttons: every button of the table calls `OnClickBtn` with its name, which
// plays the button sound and runs the button's action, on the table controller itself, the popup
// manager or the score board.

#include "callbreak_all_popup_handler.h"
#include "callbreak_scoreboard.h"
#include "callbreak_table_sounds.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

void CallBreak_UIManager::OnClickBtn(const std::string& btnName) {
  if (soundValueChangeOnAwake) {
    soundValueChangeOnAwake = false;
    return;
  }
  PlayTableSound("ButtonClick");
  auto* popups = CallBreak_AllPopupHandler::Instance();
  if (btnName == "SideMenu") {
    OpenSideMenu();
  } else if (btnName == "CloseSideMenu") {
    CloseSideMenu();
  } else if (btnName == "Exit") {
    CloseSideMenu();
    if (popups != nullptr) popups->OpenExitPopup();
  } else if (btnName == "ExitYes") {
    ExitYesClick();
  } else if (btnName == "ExitNo") {
    if (popups != nullptr) popups->CloseExitPopup();
  } else if (btnName == "OpenInfo") {
    OpenInfo();
  } else if (btnName == "CloseInfo") {
    CloseInfo();
  } else if (btnName == "OpenHelp") {
    SendHelpInfo();
  } else if (btnName == "CloseHelp") {
    CloseHelpInfo();
  } else if (btnName == "ScoreBoard") {
    OpenScoreBoardInPlaying();
  } else if (btnName == "CloseScoreBoard") {
    if (auto* board = CallBreak_Scoreboard::Inst()) board->Close_Score_Board(0.5f);
  } else if (btnName == "SoundToggle") {
    UpdateSoundToggle();
  } else if (btnName == "MusicToggle") {
    UpdateMusicToggle();
  } else if (btnName == "VibrateToggle") {
    UpdateVibrateToggle();
  } else if (btnName == "NewGame") {
    if (popups != nullptr) popups->GameButton();
  } else if (btnName == "RejoinToOldGame") {
    SendRejoinToOldGame();
  } else if (btnName == "StartWithNewGame") {
    SendNewGameDataFromRejoinPopup();
  } else {
    core::logError(" This type Of Button Click Not Define " + btnName);
  }
}

}  // namespace MarloGamesCallBreak
