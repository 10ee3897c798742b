'use strict';
// The command line of the scripted Bingo server: the shared options.

const common = require('../../common/options');
const { TABLES } = require('./settings');

const USAGE = `usage: node bingo/server.js [options]
${common.sharedUsage(TABLES)}
  --seed N                 the boards' and balls' seed`;

function parseOptions(argv) {
  return common.parseOptions(argv, TABLES);
}

module.exports = { parseOptions, USAGE };
