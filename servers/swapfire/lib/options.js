'use strict';
// The command line of the scripted Swapfire server: the shared options.

const common = require('../../common/options');
const { TABLES } = require('./settings');

const USAGE = `usage: node swapfire/server.js [options]
${common.sharedUsage(TABLES)}
  --seed N                 the boards' seed
  --seat N                 the client's seat (0 or 1)`;

function parseOptions(argv) {
  return common.parseOptions(argv, TABLES);
}

module.exports = { parseOptions, USAGE };
