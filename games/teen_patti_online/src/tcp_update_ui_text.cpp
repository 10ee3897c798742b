/*
 * Writes a text into its widget, either at once or through a counting tween. The writes go through
 * show, so shown_ holds the latest text even when no widget is attached. tweens_ keeps the handles
 * of the count and the icon's pop, which lets KillAnim stop them on wake and on destroy.
 */
#include "tcp_update_ui_text.h"

#include <algorithm>
#include <cctype>

#include "tcp_generic_strings.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

void TCP_UpdateUI_Text::onWake() {
  if (!text_Score) text_Score = getComponent<tolvi::ui::Text>();
  KillAnim();
}

void TCP_UpdateUI_Text::onStart() {
  // Whatever colour the widget has at this moment is the one SetTextInDefaultColor puts back
  // later.
  if (auto* text = text_Score.get()) color_DefaultColorTextOfPlayer = text->color();
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void TCP_UpdateUI_Text::onDestroy() {
  KillAnim();
  TCP_StackManager::action_OnReset().leave(this);
}

void TCP_UpdateUI_Text::show(std::string text) {
  shown_ = std::move(text);
  if (auto* t = text_Score.get()) t->setText(shown_);
}

void TCP_UpdateUI_Text::SetText(const std::string& score) { show(score); }

void TCP_UpdateUI_Text::SetTextWithRupeeSign(const std::string& score) {
  // An empty string counts as blank too, since all_of is true for an empty range. The unsigned
  // char parameter matters because isspace is undefined for negative values, which the bytes of
  // non-ASCII text can give.
  const bool blank = std::all_of(score.begin(), score.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  show(blank ? std::string() : TCP_GenericStrings::InOrUsMoneySign + score);
}

void TCP_UpdateUI_Text::UpdateUIText(double Initialvalue, double FinalValue, std::function<void()> OnComplete) {
  if (Initialvalue == FinalValue) {
    if (OnComplete) OnComplete();
    return;
  }
  // The completion needs the handle of its own tween, which exists only after the tween is
  // created. The shared box is captured first and filled by the assignment, so the completion can
  // take exactly that handle out of tweens_.
  auto count = std::make_shared<tolvi::tween::TweenHandle>();
  *count = tolvi::tween::value<double>(Initialvalue, FinalValue, 0.2, [this](double v) { show(moneyText(v)); }, *this)
               .onComplete([this, count, OnComplete = std::move(OnComplete)] {
                 std::erase(tweens_, *count);
                 if (auto* image = icon.get()) {
                   auto& t = image->object().transform();
                   t.setLocalScale({0, 0, 0});
                   tweens_.push_back(tolvi::tween::value<float>(0.0f, 1.0f, 0.2, [&t](float s) { t.setLocalScale({s, s, s}); }, *this)
                                         .setEase(tolvi::tween::Ease::OutBounce));
                 }
                 if (OnComplete) OnComplete();
               });
  tweens_.push_back(*count);
}

void TCP_UpdateUI_Text::SetItGrayOnPack() {
  // The flag is set even when the widget or the stack manager is absent and no colour changes.
  gray_ = true;
  if (auto* text = text_Score.get()) {
    if (auto* stack = TCP_StackManager::instance()) text->setColor(stack->color_TextGray);
  }
}

void TCP_UpdateUI_Text::SetTextInDefaultColor() {
  gray_ = false;
  if (auto* text = text_Score.get()) text->setColor(color_DefaultColorTextOfPlayer);
}

void TCP_UpdateUI_Text::KillAnim() {
  for (auto& t : tweens_) t.kill(false);
  tweens_.clear();
}

void TCP_UpdateUI_Text::ResetDataOnRound() { SetTextInDefaultColor(); }

}  // namespace TeenPatti
