'use strict';
// The scripted Call Break server's self-test: `node call_break/selftest.js [name fragment]`.
// The cases run side by side, each with its own server; one line is printed per case, and the
// exit code is 1 when any fails.

const { runSuites } = require('../common/selftest_harness');

runSuites([
  require('./selftest/rules_cases'),
  require('./selftest/game_cases'),
  require('./selftest/rejoin_cases'),
  require('./selftest/control_cases'),
  require('./selftest/hall_cases'),
], process.argv[2]);
