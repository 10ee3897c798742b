/*
 * Picks a step's text and typing interval out of the scene's values by step number and returns
 * them as a copy, so a caller can keep the result while the settings change.
 */
#include "pool_rummy_ftue_settings.h"

namespace PoolRummy {

FTUESettings::StepText FTUESettings::stepText(int step) const {
  switch (step) {
    case 1: return {stap1MSG, stap1MSGduration};
    case 2: return {stap2MSG, stap2MSGduration};
    case 3: return {stap3MSG, stap3MSGduration};
    case 4: return {stap4MSG, stap4MSGduration};
    case 5: return {stap5MSG, stap5MSGduration};
    case 6: return {stap6MSG, stap6MSGduration};
    case 7: return {stap7MSG, stap7MSGduration};
    case 8: return {stap8MSG, stap8MSGduration};
    case 10: return {stap10MSG, stap10MSGduration};
    case 11: return {stap11MSG, stap11MSGduration};
    case 12: return {stap12MSG, stap12MSGduration};
    case 13: return {stap13MSG, stap13MSGduration};
    case 14: return {stap14MSG, stap14MSGduration};
    case 15: return {stap15MSG, stap15MSGduration};
    case 16: return {stap16MSG, stap16MSGduration};
    case 17: return {stap17MSG, stap17MSGduration};
    // Step 9 lands here together with the numbers outside 1 to 17; its empty text gives the
    // typewriter nothing to type.
    default: return {};
  }
}

}  // namespace PoolRummy
