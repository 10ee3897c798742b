#pragma once
// The table's slide-in settings menu: the sound, music and vibration switches in the preference
// store, the rules panel of the variant played, the table information from the server and the
// last deal's request.
//
// Rules:
// - "Sound", "Music" and "Vaibrate" hold "ON" or "OFF"; a key the store lacks is written "ON" when
//   the menu wakes, and any other text counts as off (its first press stores "ON").
// - The rules panel: points, deals by the variant, then a pool of 201 or 101, which wins.
// - The menu slides to (1220, 198) to open and to (1220, 1100) to close, in 0.5 s; closing hides
//   it when it arrives but counts as closed at once.
// - The table id shows "#" and the last min(8, length) characters.

#include <string>

#include "pool_rummy_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_SettingButtonController
    : public tolvi::core::SingleComponent<PoolRummy_SettingButtonController, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr double kSlide = 0.5;

  static PoolRummy_SettingButtonController* Inst() { return current(); }

  void build(TolviSDK::SceneArt& art);
  bool MenuOpen() const { return !isclickOnSettingButton; }

  void ClickOnSettingButton();
  void ClickOnClosedButton() { ClickOnSettingButton(); }
  void ClickOnSoundButton();
  void ClickOnMusicButton();
  void ClickOnVaibateButton();
  void ClickOnHelp();
  void ClickOnTableInformation();
  void ClickOnTableInformationClosedButton();
  void ClickOnLastDeal();
  void GetResponseTableInformation(const GetTableInfoRecieved& record);
  // Closes the menu when it is open.
  void CloseMenu();
  void ResetAllGame();

  tolvi::ui::Button* settingButton = nullptr;
  tolvi::ui::Text* settingButtonText = nullptr;  // the open and closed looks of the menu button
  tolvi::core::Object* settingPanal = nullptr;
  tolvi::core::Object* settingMenuBack = nullptr;
  bool isclickOnSettingButton = true;
  tolvi::ui::Button *sound = nullptr, *music = nullptr, *vaibrate = nullptr, *help = nullptr, *tableInformation = nullptr,
                    *lastDeal = nullptr;
  tolvi::ui::Text *soundImage = nullptr, *musicImage = nullptr, *vibrateImage = nullptr;  // "ON" / "OFF" looks
  tolvi::core::Object *help101 = nullptr, *help201 = nullptr, *helpPoint = nullptr, *helpDeal = nullptr;
  tolvi::core::Object* rummyRulesPanal = nullptr;
  tolvi::core::Object* tableInformationPanal = nullptr;
  tolvi::ui::Text *tableId = nullptr, *gameType = nullptr, *variant = nullptr, *noOfDeckInGame = nullptr,
                  *jokerPerDeck = nullptr, *PrintedValue = nullptr, *firstDrop = nullptr, *secondDrop = nullptr,
                  *thirdDrop = nullptr;

 protected:
  void onWake() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void ShowSwitches();
  void Toggle(const char* key);
  void Send(const char* event);
};

}  // namespace PoolRummy
