'use strict';
// The scripted Blackjack server's self-test: `node blackjack/selftest.js [name fragment]`. The
// cases run side by side, each with its own server; one line is printed per case, and the exit
// code is 1 when any fails.

const { runSuites } = require('../common/selftest_harness');

runSuites([
  require('./selftest/game_cases'),
  require('./selftest/rejoin_cases'),
  require('./selftest/control_cases'),
], process.argv[2]);
