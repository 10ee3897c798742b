'use strict';
// The scripted Tambola server's self-test: `node tambola/selftest.js [name fragment]` (also CTest:
// tambola_server_selftest). The cases run side by side, each with its own server.

const { runSuites } = require('../common/selftest_harness');

runSuites([require('./selftest/game_cases'), require('./selftest/rejoin_cases')], process.argv[2]);
