#pragma once
// The scene's table: the views the network side drives, built in code for the landscape
// 1920x1080 canvas. This part holds the connection's views (the loader and its text, the
// socket-error popup with its exit, the no-internet panel, the network indicator) and the header.

#include <string>

#include "pool_rummy_table.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummySceneTable : public PoolRummyTable {
 public:
  // Builds the views under `root`.
  void build(TolviSDK::SceneArt& art, tolvi::core::Object* root);

  void SetLoader(bool on) override;
  void SetLoaderExtra(bool on) override;
  void SetLoaderText(bool on) override;
  void SetLoaderWords(const std::string& words) override;
  void ShowSocketErrorPopup(const std::string& text) override;
  void HideSocketErrorPopup() override;
  void SetInternetGonePanel(bool on) override;
  void SetNetworkLook(NetworkLook look) override;
  void SetHeader(HeaderKind kind) override;
  void SetGameTypeText(const std::string& text) override;
  void SetCurrentRoundText(const std::string& text) override;
  void SetTableIdText(const std::string& text) override;
  void SetBetAmountText(const std::string& text) override;
  void SetWalletText(const std::string& text) override;
  void SetTotalBootAmountText(const std::string& text) override;

  tolvi::core::Object* loader = nullptr;
  tolvi::core::Object* loaderExtra = nullptr;
  tolvi::ui::Text* loaderText = nullptr;
  tolvi::core::Object* socketErrorPupUp = nullptr;
  tolvi::ui::Text* socketEroorPopUpText = nullptr;
  tolvi::ui::Button* socketErrorExit = nullptr;
  tolvi::core::Object* internetGonePanal = nullptr;
  tolvi::ui::Image* interNetTowerImage = nullptr;
  tolvi::core::Object* headerEntryFeesPoint = nullptr;
  tolvi::core::Object* headerEntryFeesPool = nullptr;
  tolvi::ui::Text *gameTypeText = nullptr, *currentRoundText = nullptr, *tableId = nullptr, *betAmount = nullptr,
                  *wallatAmount = nullptr, *totalBootAmount = nullptr;
  NetworkLook shownLook = NetworkLook::Good;
};

}  // namespace PoolRummy
