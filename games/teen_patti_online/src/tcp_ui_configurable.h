#pragma once
// An alert whose look and texts come from the scene, one entry per kind (sit-out, no internet,
// exit).
//
// Rules: `SetAlertUIAccordingToData(name)` reads the kind by its member name ("SITOUT",
// "NOINTERNET", "EXIT"); every entry of that kind sets the background picture, the message and the
// two button texts and fades the popup in; then "EventNameEnum => <kind>" is logged. A name of no
// kind is logged and changes nothing. Nothing in the table opens it by itself.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tcp_pop_up_anim.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Image;
class Sprite;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

enum class Enum_AlertUI { SITOUT = 0, NOINTERNET = 1, EXIT = 2 };

struct AlertConfigurableUIData {
  Enum_AlertUI enum_AlertUI = Enum_AlertUI::SITOUT;
  std::shared_ptr<tolvi::ui::Sprite> sprite_AlertBg;
  std::string text_Description;
  std::array<std::string, 2> text_ActionableBtnText;
};

class TCP_UIConfigurable : public tolvi::core::Component {
 public:
  std::vector<AlertConfigurableUIData> alertConfigurableUIDatas;
  tolvi::core::Ref<TCP_PopUpAnim> popup_AlertUI;
  tolvi::core::Ref<tolvi::ui::Image> image_AlertBg;
  std::array<tolvi::core::Ref<tolvi::ui::Text>, 2> text_ActionableBtnText;

  void SetAlertUIAccordingToData(std::string_view alertUIString);
  void SetAlertUIData(Enum_AlertUI kind);

  static std::optional<Enum_AlertUI> KindNamed(std::string_view name);
  static const char* KindName(Enum_AlertUI kind);
};

}  // namespace TeenPatti
