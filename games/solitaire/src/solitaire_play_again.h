#pragma once
// The score board's second replay: the module reset and a new sign-up sent straight to the
// connection, without the sign-up guard (the result screen's own replay arms it).

namespace Solitaire {

class SolitaireSceneTable;

class SolitairePlayAgain {
 public:
  explicit SolitairePlayAgain(SolitaireSceneTable& table) : table_(table) {}
  void PlayAgainClick();

 private:
  SolitaireSceneTable& table_;
};

}  // namespace Solitaire
