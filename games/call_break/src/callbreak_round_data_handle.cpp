/*
 * Opens one header tooltip at a time by scaling it, with `OpenToolTipList` remembering the open
 * one between calls, and swaps which of two highlight groups is active.
 */
#include "callbreak_round_data_handle.h"

#include "callbreak_show.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

core::Object* CallBreak_RoundDataHandle::FindDescendant(core::Object* parent, const std::string& name) {
  if (parent == nullptr) return nullptr;
  if (core::Object* child = parent->findChild(name)) return child;
  for (int i = 0; i < parent->childCount(); ++i) {
    if (core::Object* found = FindDescendant(parent->child(i), name)) return found;
  }
  return nullptr;
}

void CallBreak_RoundDataHandle::DisplayToolTip(const std::string& name) {
  core::Object* header = object().findChild("RoundHeader");
  // This method clears the list before adding its own tip, so the front entry is the only one to
  // collapse.
  if (!OpenToolTipList.empty()) {
    setScaled(OpenToolTipList.front(), false);
    OpenToolTipList.clear();
  }
  descendant = FindDescendant(header, name);
  core::Object* tip = descendant ? descendant->child(0) : nullptr;
  // By now the previous tip is already closed, so a name that is not found leaves no tip open.
  if (tip == nullptr) {
    core::logError("CallBreak_RoundDataHandle || no tooltip under " + name);
    return;
  }
  OpenToolTipList.emplace_back(tip);
  tolvi::tween::scale(tip->transform(), 1.0f, 0.1);
}

void CallBreak_RoundDataHandle::HideAllToolTip() {
  // The entries stay listed; the next `DisplayToolTip` collapses the front one again and clears
  // them.
  for (const auto& tip : OpenToolTipList) setScaled(tip, false);
}

void CallBreak_RoundDataHandle::TotalPointsHighlightFTUE() {
  for (const auto& element : TotalBagHighlight) {
    if (element) element->setActive(false);
  }
  for (const auto& element : TotalPointsHighlight) {
    if (element) element->setActive(true);
  }
}

}  // namespace MarloGamesCallBreak
