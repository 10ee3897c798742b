'use strict';
// The command line: the shared options of common/options.js over the Dominoes tables.

const common = require('../../common/options');
const { TABLES } = require('./settings');

const USAGE = `usage: node dominoes/server.js [options]\n${common.sharedUsage(TABLES)}`;

function parseOptions(argv) {
  return common.parseOptions(argv, TABLES);
}

module.exports = { parseOptions, USAGE };
