/*
 * Copies a configured alert onto one shared popup. A name goes through KindNamed to a kind and on
 * to SetAlertUIData, which can also be called with the kind directly. KindNamed compares with the
 * output of KindName, so the two directions agree.
 */
#include "tcp_ui_configurable.h"

#include "tolvi/core/log.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

std::optional<Enum_AlertUI> TCP_UIConfigurable::KindNamed(std::string_view name) {
  // A new kind has to be added to this list as well as to the switch in KindName, or its name is
  // not found.
  for (Enum_AlertUI kind : {Enum_AlertUI::SITOUT, Enum_AlertUI::NOINTERNET, Enum_AlertUI::EXIT}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

const char* TCP_UIConfigurable::KindName(Enum_AlertUI kind) {
  switch (kind) {
    case Enum_AlertUI::SITOUT: return "SITOUT";
    case Enum_AlertUI::NOINTERNET: return "NOINTERNET";
    case Enum_AlertUI::EXIT: return "EXIT";
  }
  return "";
}

void TCP_UIConfigurable::SetAlertUIAccordingToData(std::string_view alertUIString) {
  const std::optional<Enum_AlertUI> kind = KindNamed(alertUIString);
  if (!kind) {
    tolvi::core::logError("TCP_UIConfigurable || no alert kind is named \"" + std::string(alertUIString) + "\"");
    return;
  }
  SetAlertUIData(*kind);
}

void TCP_UIConfigurable::SetAlertUIData(Enum_AlertUI kind) {
  // The loop does not stop at the first match, so of several entries for one kind the last one's
  // texts remain. An entry without a sprite keeps the background already there.
  for (const AlertConfigurableUIData& entry : alertConfigurableUIDatas) {
    if (entry.enum_AlertUI != kind) continue;
    if (auto* bg = image_AlertBg.get(); bg && entry.sprite_AlertBg) bg->setSprite(entry.sprite_AlertBg);
    auto* popup = popup_AlertUI.get();
    if (popup) popup->SetPopUpMessage(entry.text_Description, "SetAlertUIData");
    for (std::size_t i = 0; i < text_ActionableBtnText.size(); ++i) {
      if (auto* t = text_ActionableBtnText[i].get()) t->setText(entry.text_ActionableBtnText[i]);
    }
    if (popup) popup->FadeInAnim();
  }
  tolvi::core::logInfo(std::string("EventNameEnum => ") + KindName(kind));
}

}  // namespace TeenPatti
