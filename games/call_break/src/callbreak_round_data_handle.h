#pragma once
// The tooltips of the score board's round header.

#include <string>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"

namespace MarloGamesCallBreak {

class CallBreak_RoundDataHandle
    : public tolvi::core::SingleComponent<CallBreak_RoundDataHandle, tolvi::core::InstancePolicy::LastWins, tolvi::core::ClaimAt::Start> {
 public:
  static CallBreak_RoundDataHandle* Inst() { return current(); }

  std::vector<tolvi::core::Ref<tolvi::core::Object>> OpenToolTipList;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> TotalBagHighlight;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> TotalPointsHighlight;
  // The element found by the last search.
  static inline tolvi::core::Ref<tolvi::core::Object> descendant;

  void DisplayToolTip(const std::string& name);
  void HideAllToolTip();
  void TotalPointsHighlightFTUE();
  // Depth-first: a child with the name ends the search at its level, else each child's subtree in
  // turn.
  static tolvi::core::Object* FindDescendant(tolvi::core::Object* parent, const std::string& name);

 protected:
};

}  // namespace MarloGamesCallBreak
