#include "dominoes_boneyard_system.h"

#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesBoneyardSystem || ";

void placeAt(core::Object* object, tolvi::ui::Vec2 at) {
  if (object == nullptr) return;
  if (auto* rect = tolvi::ui::rectOf(object)) rect->setAnchoredPosition(at);
  else object->transform().setLocalPosition({at.x, at.y, 0});
}

}  // namespace

void DominoesBoneyardSystem::CloseBoneyard() {
  core::logInfo(std::string(kPrefix) + "CloseBoneyard ::");
  open_ = false;
  placeAt(boneyardObject.get(), {1000, 0});
  SetAllExtraPileButtom(false);
}

void DominoesBoneyardSystem::SetBoneyard(bool isClickable) {
  core::logInfo(std::string(kPrefix) + "SetBoneyard ::");
  core::logInfo(std::string(kPrefix) + "SetBoneyard :: isClickable ::" + (isClickable ? "True" : "False"));
  SetAllExtraPileButtom(isClickable);
  core::Object* dock = isClickable ? PlayerboneyardPosition.get() : OpponetboneyardPosition.get();
  if (bonyardObject && dock != nullptr) {
    bonyardObject->setParent(dock, false);
    placeAt(bonyardObject.get(), {0, 0});
  }
  if (PlayerBoneyardObject) PlayerBoneyardObject->setActive(isClickable);
  if (OpponetBoneyardObject) OpponetBoneyardObject->setActive(!isClickable);
  placeAt(boneyardObject.get(), {0, 0});
  open_ = true;
}

void DominoesBoneyardSystem::SetAllExtraPileButtom(bool isActive) { clickable_ = isActive; }

}  // namespace Dominoes
