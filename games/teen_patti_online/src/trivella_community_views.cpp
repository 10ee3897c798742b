#include "tcp_comm_card_anim.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/layout.h"
#include "trivella_table.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

void buildCommunityCardViews(TolviSDK::SceneArt& art, core::Object* root, const TrivellaTableSettings& values, TrivellaTable& table) {
  constexpr ui::Vec2 kCard{110, 154};
  auto* anim = core::Object::create("TCP_Comm_CardAnim", root)->addComponent<TCP_Comm_CardAnim>();
  anim->mTime = values.communityFlipTime;
  anim->scaleUpCommunityCard = values.communityScaleUp;
  anim->communityCardGridSpace = values.communitySpread;
  // The row above the pot: a grid whose spacing collapses the slots into a deck or spreads them.
  core::Object* row = TolviSDK::node("CommunityCards", root, {{0, 300}, {3 * kCard.x + 2 * values.communitySpread, kCard.y}});
  auto* grid = row->addComponent<ui::GridLayoutGroup>();
  grid->cellSize = kCard;
  grid->spacing = {TCP_Comm_CardAnim::kCollapsed, 0};
  grid->childAlignment = ui::Alignment::MiddleCenter;
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  anim->gridLayout_CommunityCard = grid;
  for (std::size_t i = 0; i < anim->mCardHolderList.size(); ++i) {
    TCP_Comm_CardAnim::CardHolder& slot = anim->mCardHolderList[i];
    // The slot's card object holds the face with its shadow, the face-down front over it and the
    // two overlays, so that showing or hiding it shows or hides the whole slot.
    core::Object* holder = TolviSDK::node("Slot" + std::to_string(i + 1), row, {{0, 0}, kCard});
    core::Object* card = TolviSDK::node("Card", holder, {{0, 0}, kCard});
    slot.card = card;
    slot.mBackShadow = TolviSDK::picture(art, "Shadow", card, "CardShadow", {{6, -6}, kCard}, {0, 0, 0, 0.35f});
    slot.mBack = TolviSDK::picture(art, "Back", card, "CardBack", {{0, 0}, kCard});
    slot.mFront = TolviSDK::picture(art, "Front", card, "CardBack", {{0, 0}, kCard});
    slot.highlightListCommunityCards = &TolviSDK::picture(art, "Highlight", card, "CardHighlight", {{0, 0}, {kCard.x + 10, kCard.y + 10}},
                                                          {1, 0.85f, 0.2f, 0.6f})->object();
    slot.deHighlightListCommunityCards = &TolviSDK::picture(art, "Dim", card, "CardDim", {{0, 0}, kCard}, {0, 0, 0, 0.45f})->object();
    slot.highlightListCommunityCards->transform().setLocalScale({0, 0, 0});
    slot.deHighlightListCommunityCards->transform().setLocalScale({0, 0, 0});
    card->setActive(false);
  }
  anim->InitStaticVars();
  table.communityCards = anim;
}

}  // namespace TeenPatti
