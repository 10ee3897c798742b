/*
 * Copies the current table's amounts into the panel's texts when the panel is enabled; a table
 * changed while it is open shows at the next enabling.
 */
#include "teen_table_info.h"

#include "staticlass.h"
#include "table_manager.h"
#include "teen_patti_game_manager.h"

namespace OfflineTeenPatti {

void Teen_TableInfo::onEnable() {
  // Uses current() directly, which skips the error that Instance() logs for a missing manager.
  auto* manager = TeenPattiGameManager::current();
  if (manager == nullptr || manager->tableManager == nullptr) return;
  const Table& t = manager->tableManager->table;
  if (bootamount != nullptr) bootamount->setText(Staticlass::GetString(t.BootAmount));
  if (blindlimit != nullptr) blindlimit->setText(Staticlass::GetString(t.maxBlind));
  if (challlimit != nullptr) challlimit->setText(Staticlass::GetString(t.ChallLimit));
  if (potlimit != nullptr) potlimit->setText(Staticlass::GetString(t.PotLimit));
}

}  // namespace OfflineTeenPatti
