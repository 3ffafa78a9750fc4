#!/usr/bin/env node
// The page's drawn frame against its own fill floor, in headless Chromium shaped as a phone:
// the same seeded GameScene run (and the main menu) with every program swapped for a constant
// colour (RINGFALL_SHADING=flat) and as the game draws it, loaded in turns, each in a tab of its
// own. WebGL's finish() returns before the GPU side has drawn, so both read one pixel back after
// each frame (the probe's "wait"), a real wait; the figure is the median of the summary's draw_ms.
//
//   node bench/web/fill_floor.mjs [--site build-web/site] [--turns 5] [--frames 300] [--parts]
//                                 [--before DIR] [--scene NAME]
//
// --parts adds, per scene, where the time above the floor goes: each part drawn flat alone, the
// dither and the fog left out, each part left out (every run with "wait").
// --before DIR adds, in the same turns, the game's frame drawn by another build's site (the code
// before a change).
// --scene NAME measures that scene alone (GameScene or MainScene; both by default).
//
// The page takes no environment: the probe's words are set in the module's ENV before it runs.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Phone } from '../../tests/web/phone.mjs';
import { startServer } from '../../tests/web/server.mjs';

function parseArguments(argv) {
  const options = {
    site: fileURLToPath(new URL('../../build-web/site', import.meta.url)),
    turns: 5,
    frames: 300,
    parts: false,
    before: null,
    scenes: ['GameScene', 'MainScene'],
  };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--site' && argv[i + 1]) options.site = resolve(argv[++i]);
    else if (argv[i] === '--turns' && Number(argv[i + 1]) >= 1) options.turns = Number(argv[++i]);
    else if (argv[i] === '--frames' && Number(argv[i + 1]) >= 10) options.frames = Number(argv[++i]);
    else if (argv[i] === '--parts') options.parts = true;
    else if (argv[i] === '--before' && argv[i + 1]) options.before = resolve(argv[++i]);
    else if (argv[i] === '--scene' && argv[i + 1]) options.scenes = [argv[++i]];
    else {
      console.error(`fill_floor: unknown argument ${argv[i]}\nusage: fill_floor.mjs [--site DIR] [--turns N] [--frames N] [--parts] [--before DIR] [--scene NAME]`);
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

const PARTS = ['flat-background', 'flat-meshes', 'flat-ui', 'no-dither', 'no-fog', 'skip-background', 'skip-meshes', 'skip-ui'];

// Each probe once a turn; the median draw_ms of each.
async function printParts(phone, base, scene, turns, frames) {
  const probes = ['', 'flat', ...PARTS];
  const costs = new Map(probes.map((p) => [p, []]));
  for (let i = 0; i < turns; ++i) {
    for (let k = 0; k < probes.length; ++k) {
      const probe = probes[(i + k) % probes.length];
      const words = probe ? `${probe},wait` : 'wait';
      costs.get(probe).push((await run(phone, base, scene, words, frames)).draw_ms.median);
    }
  }
  console.log(`${scene} by part, median draw_ms of ${turns} runs each in turns (ms): ` +
    probes.map((p) => `${p || 'full'} ${median(costs.get(p)).toFixed(2)}`).join(', '));
}

const options = parseArguments(process.argv.slice(2));
const server = await startServer(options.site);
const beforeServer = options.before ? await startServer(options.before) : null;
const phone = await Phone.open();
try {
  for (const scene of options.scenes) {
    if (options.parts) {
      await printParts(phone, server.url, scene, options.turns, options.frames);
      continue;
    }
    const game = [];
    const floor = [];
    const before = [];
    let pixels = '?';
    // Each turn starts one later in the list: in a fixed order the same site, run twice a turn,
    // came out about a tenth apart by its place in the turn alone.
    const kinds = [
      async () => {
        const full = await run(phone, server.url, scene, 'wait', options.frames);
        game.push(full.draw_ms.median);
        pixels = full.canvas_pixels ?? pixels;
      },
      async () => floor.push((await run(phone, server.url, scene, 'flat,wait', options.frames)).draw_ms.median),
      ...(beforeServer ? [async () => before.push((await run(phone, beforeServer.url, scene, 'wait', options.frames)).draw_ms.median)] : []),
    ];
    for (let i = 0; i < options.turns; ++i)
      for (let k = 0; k < kinds.length; ++k) await kinds[(i + k) % kinds.length]();
    const ratio = median(game) / median(floor);
    const list = (values) => values.map((v) => v.toFixed(2)).join(' ');
    console.log(`${scene} in the page (${pixels} px), ${options.turns} runs each in turns, draw_ms medians (ms): ` +
      `game ${list(game)}; fill floor ${list(floor)}${beforeServer ? `; before ${list(before)}` : ''}`);
    console.log(`${scene}: game ${median(game).toFixed(2)} ms, fill floor ${median(floor).toFixed(2)} ms, ratio ${ratio.toFixed(2)} (goal at most 1.5): ${ratio <= 1.5 ? 'met' : 'missed'}` +
      (beforeServer ? `; before ${median(before).toFixed(2)} ms, ratio ${(median(before) / median(floor)).toFixed(2)}` : ''));
  }
} finally {
  await phone.close();
  server.stop();
  beforeServer?.stop();
}
