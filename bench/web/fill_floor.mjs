#!/usr/bin/env node
// The page's drawn frame against its own fill floor, in headless Chromium shaped as a phone:
// the same seeded GameScene run (and the main menu) with every program swapped for a constant
// colour (RINGFALL_SHADING=flat) and as the game draws it, loaded in turns, each in a tab of its
// own. WebGL's finish() returns before the GPU side has drawn, so both read one pixel back after
// each frame (the probe's "wait"), a real wait; the figure is the median of the summary's draw_ms.
//
//   node bench/web/fill_floor.mjs [--site build-web/site] [--turns 5] [--frames 300]
//
// The page takes no environment: the probe's words are set in the module's ENV before it runs.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Phone } from '../../tests/web/phone.mjs';
import { startServer } from '../../tests/web/server.mjs';

function parseArguments(argv) {
  const options = { site: fileURLToPath(new URL('../../build-web/site', import.meta.url)), turns: 5, frames: 300 };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--site' && argv[i + 1]) options.site = resolve(argv[++i]);
    else if (argv[i] === '--turns' && Number(argv[i + 1]) >= 1) options.turns = Number(argv[++i]);
    else if (argv[i] === '--frames' && Number(argv[i + 1]) >= 10) options.frames = Number(argv[++i]);
    else {
      console.error(`fill_floor: unknown argument ${argv[i]}\nusage: fill_floor.mjs [--site DIR] [--turns N] [--frames N]`);
      process.exit(2);
    }
  }
  return options;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// One run in a fresh tab with the probe's `words`; its summary.
async function run(phone, base, scene, words, frames) {
  await phone.page.close();
  await phone.newTab();
  phone.console.length = 0;
  await phone.page.evaluateOnNewDocument((probe) => {
    // The page's boot script hands its module object over as window.Module; the module's ENV
    // is read when the game first asks for a variable, after its pre-run steps.
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.preRun = [].concat(module.preRun ?? [], () => {
          // eslint-disable-next-line no-undef
          ENV.RINGFALL_SHADING = probe;
        });
      },
    });
  }, words);
  await phone.load(base, { scene, seed: 1, frames, 'draw-every-frame': true });
  await phone.done(10 * 60 * 1000);
  const summary = await phone.summary();
  if (!phone.console.some((line) => line.endsWith(`shading probe in force: ${words}`)))
    throw new Error(`the page did not take RINGFALL_SHADING=${words}`);
  return summary;
}

const options = parseArguments(process.argv.slice(2));
const server = await startServer(options.site);
const phone = await Phone.open();
try {
  for (const scene of ['GameScene', 'MainScene']) {
    const game = [];
    const floor = [];
    let pixels = '?';
    for (let i = 0; i < options.turns; ++i) {
      const full = await run(phone, server.url, scene, 'wait', options.frames);
      const flat = await run(phone, server.url, scene, 'flat,wait', options.frames);
      game.push(full.draw_ms.median);
      floor.push(flat.draw_ms.median);
      pixels = full.canvas_pixels ?? pixels;
    }
    const ratio = median(game) / median(floor);
    console.log(`${scene} in the page (${pixels} px), ${options.turns} runs each in turns, draw_ms medians (ms): ` +
      `game ${game.map((v) => v.toFixed(2)).join(' ')}; fill floor ${floor.map((v) => v.toFixed(2)).join(' ')}`);
    console.log(`${scene}: game ${median(game).toFixed(2)} ms, fill floor ${median(floor).toFixed(2)} ms, ratio ${ratio.toFixed(2)} (goal at most 1.5): ${ratio <= 1.5 ? 'met' : 'missed'}`);
  }
} finally {
  await phone.close();
  server.stop();
}
