#pragma once
// The host bridge and game loader: reads the host configuration from the activity's intent when
// it wakes, releases every loaded bundle, loads the game's scene bundle, and runs the timed scene
// start (1 s, the resource bundle, the orientation, 0.5 s, the game's splash picture, 1.5 s, the
// scene by name; game time). Afterwards it waits for a game module's host quit.
//
// Rules:
// - One instance, kept across scene loads; a later copy destroys its own object when it wakes and
//   leaves the first one's configuration untouched.
// - The splash must be awake before this component wakes (the boot scene puts it first).
// - A relative `assetsPath` names a file in the read-only data folder; an empty or missing one
//   names no file.
// - Loading stops, with a log line and the splash animating on, when the configuration text is
//   empty or unreadable, when it has no "data" or no "data.gameData" (with a warning on the
//   splash), when the bundle path is empty, when the bundle does not load, and when it carries no
//   scenes. Only the first warning of a start shows: the missing file, else the missing record,
//   else the empty access token; the token's warning never stops the loading.
// - "selectedColor" is written only when the configuration has its game record; an absent
//   `TokenColor` writes nothing.
// - The configuration text is never logged, whole or in part; the access token is a log secret
//   from the moment the text is read.
// - The host quit always sets the result -1 with the extra "callBackFromUnityToRN" and finishes,
//   also when the scene bundle was never loaded or is released already.

#include <memory>
#include <string>
#include <string_view>

#include "tolvi/bundle/bundle.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/routine.h"
#include "tolvi/shell/sdk_config.h"

namespace tolvi::host {
class HostBridge;
}

namespace TolviSDK {

class TolviGameManager
    : public tolvi::core::SingleComponent<TolviGameManager, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static constexpr int kResultOk = -1;
  static constexpr const char* kResultExtra = "callBackFromUnityToRN";


  static TolviGameManager* instance() { return current(); }

  // The raw configuration text of the intent; "" when there is none.
  static inline std::string sdkConfigJsonString;
  // The game's scene bundle; released by the host quit.
  std::shared_ptr<tolvi::bundle::Bundle> assetBundle;
  // The parsed configuration; an empty record until the parse replaces it.
  SDKConfig sdkConfig;

  void CallBackMethod(std::string_view jsonString);
  tolvi::core::Routine LoadAssteBundleScene(std::string sceneName, bool isLandscapeGame);
  void OnClickQuite(bool isLowInternet);

  // The activity of the run (the host app's side); null without one.
  static tolvi::host::HostBridge* GetCurrentActivity();
  // The bundle file the configuration names, a relative name taken in the read-only data folder.
  std::string bundlePath() const;
  // The result text of the host quit.
  static std::string resultText(bool isLowInternet);

 protected:
  void onWake() override;
  void onStart() override;

 private:
  void onBundlesReleased();
  bool configured_ = false;  // the configuration has its body and game record
};

}  // namespace TolviSDK
