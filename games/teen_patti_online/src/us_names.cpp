/*
 * Maps a settings name to a kind, and by that kind overwrites one text or one image's sprite; the
 * earlier content is not kept.
 */
#include "us_names.h"

#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

void USNames::Apply() {
  switch (m_UIType) {
    case UIType::ePack:
      if (auto* t = mUIText.get()) t->setText(m_FoldString);
      break;
    case UIType::eChaal:
      if (auto* t = mUIText.get()) t->setText(m_CallString);
      break;
    case UIType::eRapid:
      if (auto* t = mUIText.get()) t->setText(m_RapidModeString);
      break;
    case UIType::eHandRank:
      // Needs both the image and the picture; with either missing, the image keeps the sprite it
      // has.
      if (auto* i = m_HandRankImage.get(); i && m_USHandRankSprite) i->setSprite(m_USHandRankSprite);
      break;
    case UIType::eRebuyIcon:
      if (auto* i = m_RebuyImage.get(); i && m_USRebuySprite) i->setSprite(m_USRebuySprite);
      break;
    case UIType::eNone:
      break;
  }
}

// The match is exact and case-sensitive: "epack" gives eNone, and Apply then changes nothing.
USNames::UIType USNames::TypeNamed(const std::string& name) {
  if (name == "ePack") return UIType::ePack;
  if (name == "eChaal") return UIType::eChaal;
  if (name == "eHandRank") return UIType::eHandRank;
  if (name == "eRebuyIcon") return UIType::eRebuyIcon;
  if (name == "eRapid") return UIType::eRapid;
  return UIType::eNone;
}

}  // namespace TeenPatti
