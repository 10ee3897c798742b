#pragma once
// The pools of every domino the client shows: tiles ("Pile"), plain pictures that only fly across
// the screen ("EmptyPlie", face down, 60×100) and face-down boneyard buttons ("ExtraPile"). Each
// pool makes its copies once, when the scene starts, inactive at scale 1 under its parent.
//
// Rules:
// - A copy is handed out only while it is idle (inactive): a pool with every copy in use makes
//   one more, so a copy on screen is never taken away.
// - A tile is asked for by its name, two pips 0 to 6 joined by "-" as the server wrote them; any
//   other name is logged and nothing is spawned. Its face is picture a·(a+1)/2 + b of the 28.
// - A tag without a pool logs "Can't spawn ..." and yields nothing; every caller copes.
// - `ResetAllPiles` returns every copy to idle under the tile pool's parent.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dominoes_dice_controller.h"
#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/sprite.h"

namespace Dominoes {

class DominoesPilesPooler
    : public tolvi::core::SingleComponent<DominoesPilesPooler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesPilesPooler* Inst() { return current(); }

  struct Pool {
    std::string tag;
    // Makes one copy under the parent (the template).
    std::function<tolvi::core::Object*(tolvi::core::Object* parent)> Piles;
    int size = 0;
    tolvi::core::Object* position = nullptr;
    std::vector<tolvi::core::Object*> pileList;
  };

  Pool pilesPools{.tag = "Pile"};
  Pool emptyPilesPool{.tag = "EmptyPlie"};
  Pool extraPilesPool{.tag = "ExtraPile"};
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> AllDiceSprite;
  std::shared_ptr<tolvi::ui::Sprite> defaltSprite;  // the face-down picture

  // Makes every pool's copies (once; also when the component starts).
  void CreatePools();
  DominoesDiceController* SpawnFromPiles(std::string_view tag, tolvi::core::Object* parent, std::string_view piles);
  tolvi::core::Object* SpawnFromEmptyPiles(std::string_view tag, tolvi::core::Object* position);
  tolvi::core::Object* SpawnFromExtraPiles(std::string_view tag, tolvi::core::Object* position);
  std::shared_ptr<tolvi::ui::Sprite> PilesSprite(int index) const;
  void ResetAllPiles();

 protected:
  void onStart() override { CreatePools(); }

 private:
  Pool* poolOf(Pool& pool, std::string_view tag);
  tolvi::core::Object* take(Pool& pool);
  tolvi::core::Object* makeCopy(Pool& pool);
  bool created_ = false;
};

}  // namespace Dominoes
