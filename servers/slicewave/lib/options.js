'use strict';
// The command line of the scripted Slicewave server: the shared options.

const common = require('../../common/options');
const { TABLES } = require('./settings');

const USAGE = `usage: node slicewave/server.js [options]
${common.sharedUsage(TABLES)}
  --seed N                 the launches' seed`;

function parseOptions(argv) {
  return common.parseOptions(argv, TABLES);
}

module.exports = { parseOptions, USAGE };
