#pragma once
// Alternative labels of the United States variant of the table, applied when the component wakes
// (the scene sets its kind and pictures first and wakes it): a pack button reads `m_FoldString`, a
// chaal button `m_CallString`, the rapid-mode hint `m_RapidModeString`; the hand-rank and rebuy
// images take the US pictures. `eNone` changes nothing.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Image;
class Sprite;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class USNames : public tolvi::core::Component {
 public:
  enum class UIType { ePack = 0, eChaal = 1, eHandRank = 2, eRebuyIcon = 3, eNone = 4, eRapid = 5 };

  UIType m_UIType = UIType::eNone;
  tolvi::core::Ref<tolvi::ui::Text> mUIText;
  tolvi::core::Ref<tolvi::ui::Image> m_HandRankImage, m_RebuyImage;
  std::shared_ptr<tolvi::ui::Sprite> m_USHandRankSprite, m_USRebuySprite, m_IndiaHandRankSprite;
  std::string m_FoldString = "FOLD";
  std::string m_CallString = "CALL";
  std::string m_RapidModeString = "Auto-start new table on every 'FOLD'";

  // What waking does; the scene calls it once it has set the fields.
  void Apply();
  // The kind named in the settings ("ePack" ...); an unknown name is eNone.
  static UIType TypeNamed(const std::string& name);

 protected:
  void onWake() override { Apply(); }
};

}  // namespace TeenPatti
