/*
 * Each accessor holds its hub as a function-local static, built on the first call, so joining
 * doesn't depend on the order in which source files initialise. Every caller gets the same hub,
 * and it lives on across scenes, so membership carries over until the member leaves or LeaveAll
 * runs.
 */
#include "slicewave_all_action.h"

namespace Slicewave {

namespace core = tolvi::core;

core::Hub<int>& AllAction::WrongImageShow() {
  static core::Hub<int> hub;
  return hub;
}

core::Hub<core::Vec2, int>& AllAction::ComboSprites() {
  static core::Hub<core::Vec2, int> hub;
  return hub;
}

core::Hub<const core::Transform&, core::Color, float>& AllAction::SpawnSplash() {
  static core::Hub<const core::Transform&, core::Color, float> hub;
  return hub;
}

core::Hub<SoundEffects>& AllAction::PlaySoundEvent() {
  static core::Hub<SoundEffects> hub;
  return hub;
}

core::Hub<const std::string&>& AllAction::SocketResponseGetter() {
  static core::Hub<const std::string&> hub;
  return hub;
}

core::Hub<bool, const std::string&>& AllAction::SetProfileTexture() {
  static core::Hub<bool, const std::string&> hub;
  return hub;
}

core::Hub<const std::string&>& AllAction::DataSendToServer() {
  static core::Hub<const std::string&> hub;
  return hub;
}

core::Hub<>& AllAction::ResetAll() {
  static core::Hub<> hub;
  return hub;
}

// The hubs are named by hand: an action added above has to be added here too, or its members stay
// joined.
void AllAction::LeaveAll() {
  WrongImageShow().leaveAll();
  ComboSprites().leaveAll();
  SpawnSplash().leaveAll();
  PlaySoundEvent().leaveAll();
  SocketResponseGetter().leaveAll();
  SetProfileTexture().leaveAll();
  DataSendToServer().leaveAll();
  ResetAll().leaveAll();
}

}  // namespace Slicewave
