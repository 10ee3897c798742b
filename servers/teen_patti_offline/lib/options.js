'use strict';
// The command line of the scripted server: the shared options only.

const common = require('../../common/options');
const { TABLES } = require('./settings');

const USAGE = `usage: node teen_patti_offline/server.js [options]
${common.sharedUsage(TABLES)}`;

function parseOptions(argv) {
  return common.parseOptions(argv, TABLES);
}

module.exports = { parseOptions, USAGE };
