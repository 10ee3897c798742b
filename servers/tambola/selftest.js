'use strict';
// The scripted Tambola server's self-test: `node tambola/selftest.js [name fragment]`.
// The cases run side by side, each with its own server; one line is printed per case, and the
// exit code is 1 when any fails.

const suites = [require('./selftest/game_cases'), require('./selftest/rejoin_cases')];

async function runCase(name, run) {
  const started = Date.now();
  try {
    await run();
    return { ok: true, text: `ok   ${name} (${Date.now() - started} ms)` };
  } catch (error) {
    return { ok: false, text: `FAIL ${name}\n${error.stack}` };
  }
}

async function main(filter) {
  const cases = suites.flatMap((suite) => Object.entries(suite)).filter(([name]) => !filter || name.includes(filter));
  const results = await Promise.all(cases.map(([name, run]) => runCase(name, run)));
  for (const result of results) console.log(result.text);
  const failed = results.filter((result) => !result.ok).length;
  if (cases.length === 0) console.log(`no case matches ${filter}`);
  process.exit(failed > 0 || cases.length === 0 ? 1 : 0);
}

main(process.argv[2]);
