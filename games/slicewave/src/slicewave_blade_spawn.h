#pragma once
// The player's input: a touch draws a blade that follows the finger, and the cut window that
// gathers the fruit cut within 0.4 s of the first into one cut report.
//
// Rules:
// - Multi-touch is off, so there is one blade at most; the bookkeeping still goes per finger.
//   Nothing happens while this player's match is over or the game panel is hidden.
// - Began makes "Touch <id>" at the touch's point on the play plane; Moved moves it (the blade
//   sound from a movement of 1.0); Stationary switches its colliders off; Ended destroys it 0.2 s
//   later; no touch at all destroys every blade at once.
// - A window reports and forgets exactly the fruit it collected. "REMOVE_FRUITS" closes the open
//   window to new cuts (the next cut opens a new one); its own report still goes out when its
//   time is up. The resets forget every window without a report.
// - The window's routine belongs to the window's first fruit; once this player's match is over it
//   sends nothing and the window stays open until a reset.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace Slicewave {

class BladeSlice;
class FruitController;

struct TouchLocations {
  TouchLocations(int id, tolvi::core::Object* blade) : fingerID(id), blade(blade) {}
  int fingerID = 0;
  tolvi::core::Ref<tolvi::core::Object> blade;
  tolvi::core::Vec3 startPos{}, endPos{};
  float distance = 0;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> fruitNumbers;
};

class BladeSpawn : public tolvi::core::SingleComponent<BladeSpawn, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr float minSliceVelocity = 0.01f;
  static constexpr double kWindowSeconds = 0.4;
  static constexpr double kBladeLingerSeconds = 0.2;
  static constexpr float kBladeSoundDistance = 1.0f;

  static BladeSpawn* instance() { return current(); }

  std::vector<TouchLocations> touches;
  tolvi::core::Template bladeTrailPrefab;
  bool isFruitCollectionOn = false;
  bool isBlade = false;
  int lifeUpdate = 0;
  tolvi::core::RoutineHandle windowRoutine;

  // The fruit cut in the open window, in cut order (empty while none is open).
  const std::vector<tolvi::core::Ref<tolvi::core::Object>>& cutFruitObjrct() const;

  // A blade's contact with a fruit: joins the window (opening one when none is), then the cut.
  void FruitCut(FruitController& fruit, BladeSlice& blade);
  // "REMOVE_FRUITS": the open window takes no more cuts.
  void CloseWindow();
  // The resets: every window forgotten, none reports.
  void ForgetCutWindows();
  bool BladeDisable();
  void DestroyBlade();
  // The reset hub's member.
  void ResetAllGame();

 protected:
  void onWake() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  using Collection = std::vector<tolvi::core::Ref<tolvi::core::Object>>;
  tolvi::core::Routine FruitEventSender(std::shared_ptr<Collection> window, unsigned generation);
  TouchLocations* record(int finger);

  std::shared_ptr<Collection> window_;
  unsigned generation_ = 0;
};

}  // namespace Slicewave
