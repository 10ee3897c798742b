'use strict';
// The scripted Swapfire server's self-test: `node swapfire/selftest.js [name fragment]` (also
// CTest: swapfire_server_selftest). The cases run side by side, each with its own server.

const { runSuites } = require('../common/selftest_harness');

runSuites([require('./selftest/game_cases'), require('./selftest/match_cases'), require('./selftest/tool_cases')], process.argv[2]);
