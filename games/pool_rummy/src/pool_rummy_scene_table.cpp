#include "pool_rummy_scene_table.h"

#include "pool_rummy_socket_connection.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::label;
using TolviSDK::node;

namespace {

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}
void text(ui::Text* t, const std::string& value) {
  if (t != nullptr) t->setText(value, true);
}

core::Color lookColour(NetworkLook look) {
  switch (look) {
    case NetworkLook::Good: return core::Color{0.2f, 0.8f, 0.3f, 1};
    case NetworkLook::Normal1: return core::Color{0.6f, 0.85f, 0.2f, 1};
    case NetworkLook::Normal2: return core::Color{0.95f, 0.8f, 0.2f, 1};
    case NetworkLook::Low: return core::Color{0.95f, 0.5f, 0.15f, 1};
    case NetworkLook::Bad: return core::Color{0.9f, 0.2f, 0.15f, 1};
    case NetworkLook::NoInternet: return core::Color{0.4f, 0.4f, 0.4f, 1};
  }
  return core::Color::white();
}

}  // namespace

void PoolRummySceneTable::build(TolviSDK::SceneArt& art, core::Object* root) {
  core::Object* header = node("Header", root, {{0, 500}, {1920, 80}});
  TolviSDK::picture(art, "HeaderBar", header, "HeaderBar", {{0, 0}, {1920, 80}}, core::Color{0.05f, 0.2f, 0.15f, 0.9f});
  gameTypeText = label(art, "GameType", header, "", {{-760, 0}, {360, 60}}, {.size = 34, .bold = true});
  currentRoundText = label(art, "CurrentRound", header, "", {{-420, 0}, {240, 60}}, {.size = 30});
  tableId = label(art, "TableId", header, "", {{-160, 0}, {240, 60}}, {.size = 28});
  headerEntryFeesPoint = node("HeaderEntryFeesPoint", header, {{120, 0}, {280, 60}});
  headerEntryFeesPool = node("HeaderEntryFeesPool", header, {{120, 0}, {280, 60}}, false);
  betAmount = label(art, "BetAmount", header, "", {{120, 0}, {240, 60}}, {.size = 30});
  totalBootAmount = label(art, "TotalBootAmount", header, "", {{400, 0}, {240, 60}}, {.size = 30});
  wallatAmount = label(art, "WallatAmount", header, "", {{660, 0}, {240, 60}}, {.size = 30});
  interNetTowerImage = TolviSDK::picture(art, "InterNetTower", header, "Indicator", {{880, 0}, {56, 56}}, lookColour(shownLook));

  internetGonePanal = node("InternetGonePanal", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::picture(art, "Dim", internetGonePanal, "Panel", {{0, 0}, {1920, 1080}}, core::Color{0, 0, 0, 0.7f}, true);
  label(art, "Message", internetGonePanal, "No internet connection", {{0, 0}, {900, 120}}, {.size = 44, .bold = true});

  loader = node("Loader", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::picture(art, "Dim", loader, "Panel", {{0, 0}, {1920, 1080}}, core::Color{0, 0, 0, 0.5f}, true);
  loaderExtra = node("Spinner", loader, {{0, 60}, {120, 120}});
  TolviSDK::picture(art, "Ring", loaderExtra, "Spinner", {{0, 0}, {120, 120}}, core::Color{1, 0.85f, 0.3f, 1});
  loaderText = label(art, "LoaderText", loader, "PLEASE WAIT...", {{0, -60}, {600, 70}}, {.size = 40, .bold = true});
  show(&loaderText->object(), false);

  socketErrorPupUp = node("SocketErrorPupUp", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::picture(art, "Dim", socketErrorPupUp, "Panel", {{0, 0}, {1920, 1080}}, core::Color{0, 0, 0, 0.6f}, true);
  TolviSDK::picture(art, "Box", socketErrorPupUp, "Panel", {{0, 0}, {900, 460}}, core::Color{0.1f, 0.25f, 0.2f, 1});
  socketEroorPopUpText = label(art, "Text", socketErrorPupUp, "", {{0, 60}, {820, 240}}, {.size = 36});
  socketErrorExit = TolviSDK::button(art, "Exit", socketErrorPupUp, "Button", {{0, -150}, {260, 90}}, "EXIT",
                                     {.size = 36, .bold = true});
  socketErrorExit->onClick().addListener([] {
    if (auto* connection = PoolRummy_SocketConnection::instance()) {
      connection->StopInvoke();
      connection->ForceSocketClose();
    }
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
  });
}

void PoolRummySceneTable::SetLoader(bool on) { show(loader, on); }
void PoolRummySceneTable::SetLoaderExtra(bool on) { show(loaderExtra, on); }
void PoolRummySceneTable::SetLoaderText(bool on) {
  if (loaderText != nullptr) show(&loaderText->object(), on);
}
void PoolRummySceneTable::SetLoaderWords(const std::string& words) { text(loaderText, words); }
void PoolRummySceneTable::ShowSocketErrorPopup(const std::string& value) {
  text(socketEroorPopUpText, value);
  show(socketErrorPupUp, true);
}
void PoolRummySceneTable::HideSocketErrorPopup() { show(socketErrorPupUp, false); }
void PoolRummySceneTable::SetInternetGonePanel(bool on) { show(internetGonePanal, on); }
void PoolRummySceneTable::SetNetworkLook(NetworkLook look) {
  shownLook = look;
  if (interNetTowerImage != nullptr) interNetTowerImage->setColor(lookColour(look));
}
void PoolRummySceneTable::SetHeader(HeaderKind kind) {
  show(headerEntryFeesPoint, kind == HeaderKind::Points);
  show(headerEntryFeesPool, kind == HeaderKind::Pool);
  if (currentRoundText != nullptr) show(&currentRoundText->object(), kind == HeaderKind::Pool);
}
void PoolRummySceneTable::SetGameTypeText(const std::string& value) { text(gameTypeText, value); }
void PoolRummySceneTable::SetCurrentRoundText(const std::string& value) { text(currentRoundText, value); }
void PoolRummySceneTable::SetTableIdText(const std::string& value) { text(tableId, value); }
void PoolRummySceneTable::SetBetAmountText(const std::string& value) { text(betAmount, value); }
void PoolRummySceneTable::SetWalletText(const std::string& value) { text(wallatAmount, value); }
void PoolRummySceneTable::SetTotalBootAmountText(const std::string& value) { text(totalBootAmount, value); }

}  // namespace PoolRummy
