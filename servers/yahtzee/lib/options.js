'use strict';
// The command line of the scripted Yahtzee server: the shared options.

const common = require('../../common/options');
const { TABLES } = require('./settings');

const USAGE = `usage: node yahtzee/server.js [options]
${common.sharedUsage(TABLES)}
  --seed N                 the dice's seed`;

function parseOptions(argv) {
  return common.parseOptions(argv, TABLES);
}

module.exports = { parseOptions, USAGE };
