#pragma once
// The money movements: a bet's chip from a seat to the pot (every match, raise, all-in, the boot
// and the side show's fee) and a win's chip from the pot to the winner.
//
// Rules (game time):
// - Bet throw: the seat's chips count to the new total; 0.1 s later its last bet counts (0.2 s)
//   to the bet; then a chip showing the bet flies for `AnimDuration` (1 s) to the target; on
//   arrival the pot counts from `potAmount` to `totalMainPotAmount` and the HUD's pot becomes it,
//   then the completion. With the defaults the chip lands at 1.3 s and the pot is set at 1.5 s.
// - Win: a chip leaves the pot label at once, the pot counts from the number its label holds (0
//   when blank) to the new pot, the chip flies `winChipsAnimSpeed` (0.5 s) to the seat, then its
//   chips count to their total and the completion runs.
// - `KillAnim` (the reset) stops every throw, destroys the chips in flight and drops every
//   completion still to run.

#include <functional>
#include <string>
#include <vector>

#include "tcp_player_profile_data.h"
#include "tcp_update_ui_text.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"

namespace TeenPatti {

class TCP_ChipThrow_Anim
    : public tolvi::core::SingleComponent<TCP_ChipThrow_Anim, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_ChipThrow_Anim* instance() { return current(); }

  tolvi::core::Ref<TCP_UpdateUI_Text> potAmountRef;
  tolvi::core::Ref<tolvi::core::Object> PotAmountUI;
  tolvi::core::Ref<tolvi::core::Object> chipLayer;
  float AnimDuration = 1;
  float winChipsAnimSpeed = 0.5f;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> ChipsPrefabs;
  // Builds a chip under the chip layer (the scene's look, with a `TCP_Bet_Chips_PrefabInfo` for its
  // amount); none: a bare object.
  std::function<tolvi::core::Object*(tolvi::core::Object* parent)> makeChip;

  void ThrowChips(TCP_PlayerProfileData& seat, double betAmount, double potAmount, double totalMainPotAmount,
                  double playerTotalAmount, std::function<void()> OnComplete);
  void StartBootColectionAnim(TCP_PlayerProfileData& seat, double entryAmount, double potAmount,
                              double totalMainPotAmount, double playerTotalAmount, std::function<void()> OnComplete) {
    ThrowChips(seat, entryAmount, potAmount, totalMainPotAmount, playerTotalAmount, std::move(OnComplete));
  }
  void PlayWinChipsAnim(TCP_PlayerProfileData& seat, double WinAmount, double playerRemainingAmount, double PotAmount,
                        std::function<void()> OnComplete);
  void UpdateSidePotUI(double from, double to, TCP_UpdateUI_Text* label, std::function<void()> OnComplete);
  void KillAnim();
  std::size_t chipsInFlight() const { return ChipsPrefabs.size(); }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  tolvi::core::Object* chipAt(tolvi::core::Object* from, const std::string& text);
  void fly(tolvi::core::Object* chip, tolvi::core::Object* to, double seconds, std::function<void()> landed);
  void dropChip(tolvi::core::Object* chip);
  std::vector<tolvi::tween::TweenHandle> tweens_;
  std::uint64_t generation_ = 0;
};

}  // namespace TeenPatti
