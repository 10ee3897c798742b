#pragma once
// The popup manager (CallBreak_AllPopupHandler): the server popups, the offline and rejoin
// popups, the exit popup, the message toasts and the round countdown.
// One of the table's narrow interfaces; their common rules are in callbreak_table.h.

#include <string>

#include "tolvi/json/value.h"

// The records these operations take (callbreak_message_records.h).
namespace CallBreak_Socketmanager {
struct CallBreak_Server_Popup;
struct RejoinResponseHandler;
}  // namespace CallBreak_Socketmanager

namespace MarloGamesCallBreak {

class CallBreak_TablePopups {
 public:
  virtual ~CallBreak_TablePopups() = default;
  // The part of the table that does nothing (of `CallBreak_Table::none()`).
  static CallBreak_TablePopups& none();

  // `message` is the message object the popup reads its texts from; absent when there is none.
  virtual void OpenOfflineCommonPopup(const std::string& kind, const tolvi::json::Value& message) = 0;
  virtual void CloseOfflineCommomPopup() = 0;
  virtual void HideServer_CommonPopup() = 0;
  virtual void Show_Server_Popup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup) = 0;
  virtual void ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler& popup) = 0;
  virtual void StartRTSTimer(int seconds, const std::string& caption) = 0;
  virtual void StopRtstimer() = 0;
  // The round countdown's `rtsTimer` = 0.
  virtual void ResetRtsTimer() = 0;
  virtual void CloseExitPopup() = 0;
  virtual void OpenTopMsgToast(const std::string& message) = 0;
  virtual void CloseTopMsgToast() = 0;
  virtual void CloseCenterMsgToast() = 0;
  virtual void OpenBigTopMsgToast(const std::string& message) = 0;
  virtual void CloseBigTopMsgToast() = 0;
};

}  // namespace MarloGamesCallBreak
