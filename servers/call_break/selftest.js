'use strict';
// The scripted Call Break server's self-test: `node call_break/selftest.js [name fragment]`.
// Runs every case, prints one line each, and exits 1 when any fails.

const suites = [
  require('./selftest/rules_cases'),
  require('./selftest/game_cases'),
  require('./selftest/rejoin_cases'),
];

async function main(filter) {
  let failed = 0;
  for (const suite of suites) {
    for (const [name, run] of Object.entries(suite)) {
      if (filter && !name.includes(filter)) continue;
      const started = Date.now();
      try {
        await run();
        console.log(`ok   ${name} (${Date.now() - started} ms)`);
      } catch (error) {
        failed += 1;
        console.log(`FAIL ${name}\n${error.stack}`);
      }
    }
  }
  process.exit(failed > 0 ? 1 : 0);
}

main(process.argv[2]);
