#!/usr/bin/env node
// Runs the browser build's cases against a finished site: serves it on 127.0.0.1, gives each
// case a phone-shaped headless browser on a fresh profile, prints a line per case and a
// summary, and ends non-zero when a case fails.
//
//   node tests/web/run.mjs [--site build-web/site] [--only TEXT]
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { CASES } from './cases.mjs';
import { CHROMIUM, OUTPUT } from './phone.mjs';
import { startServer } from './server.mjs';

function parseArguments(argv) {
  const options = { site: fileURLToPath(new URL('../../build-web/site', import.meta.url)), only: null };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--site' && argv[i + 1]) options.site = resolve(argv[++i]);
    else if (argv[i] === '--only' && argv[i + 1]) options.only = argv[++i];
    else {
      console.error(`run.mjs: unknown argument ${argv[i]}\nusage: run.mjs [--site DIR] [--only TEXT]`);
      process.exit(2);
    }
  }
  return options;
}

const options = parseArguments(process.argv.slice(2));
for (const needed of [CHROMIUM, resolve(options.site, 'index.html'), resolve(options.site, 'ringfall.wasm')]) {
  if (!existsSync(needed)) {
    console.error(`run.mjs: ${needed} is missing (build the site first: make web)`);
    process.exit(1);
  }
}
const chosen = CASES.filter((c) => options.only === null || c.name.includes(options.only));
if (chosen.length === 0) {
  console.error(`run.mjs: no case is named like "${options.only}"`);
  process.exit(2);
}

const server = await startServer(options.site);
const failed = [];
for (const c of chosen) {
  try {
    await c.run(server.url);
    console.log(`ok    ${c.name}`);
  } catch (error) {
    failed.push(c.name);
    console.log(`FAIL  ${c.name}\n    ${String(error?.stack ?? error).split('\n').join('\n    ')}`);
  }
}
server.stop();
console.log(`\n${chosen.length - failed.length} of ${chosen.length} cases passed; screenshots in ${OUTPUT}`);
if (failed.length) console.log(`failed:\n  ${failed.join('\n  ')}`);
process.exit(failed.length ? 1 : 0);
