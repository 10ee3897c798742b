'use strict';
// The command line: the options every scripted server shares (common/options.js) and the game's
// shorthands. Every option but --port, --pace and --demo can also be changed later over stdin.

const common = require('../../common/options');
const { TABLES } = require('./settings');

const USAGE = `usage: node snakes_ladders/server.js [options]
${common.sharedUsage(TABLES)}
  --seed N --seat N --players N --moves N --board N
                           shorthands of --set`;

function parseOptions(argv) {
  return common.parseOptions(argv, TABLES);
}

module.exports = { parseOptions, USAGE };
