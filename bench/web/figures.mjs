#!/usr/bin/env node
// The browser build's figures: the site's size per file, raw and gzipped; the game page's first
// frame against the floor page's (a bare WebGL 2 clear), loaded in turns in fresh browser
// contexts; and the cost of GameScene's drawn frames in the page.
//
//   node bench/web/figures.mjs [--site build-web/site] [--turns 5]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { Phone } from '../../tests/web/phone.mjs';
import { startServer } from '../../tests/web/server.mjs';

const DESKTOP = fileURLToPath(new URL('../../build/ringfall', import.meta.url));
const GZIP_GOAL = 5 * 1024 * 1024;
const RATIO_GOAL = 1.5;

function parseArguments(argv) {
  const options = { site: fileURLToPath(new URL('../../build-web/site', import.meta.url)), turns: 5 };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--site' && argv[i + 1]) options.site = resolve(argv[++i]);
    else if (argv[i] === '--turns' && Number(argv[i + 1]) >= 1) options.turns = Number(argv[++i]);
    else {
      console.error(`figures: unknown argument ${argv[i]}\nusage: figures.mjs [--site DIR] [--turns N]`);
      process.exit(2);
    }
  }
  return options;
}

function filesUnder(root) {
  return readdirSync(root, { withFileTypes: true, recursive: true })
    // The packed copies beside the files (NAME.gz) are what the server sends, not more to load.
    .filter((entry) => entry.isFile() && !entry.name.endsWith('.gz'))
    .map((entry) => relative(root, join(entry.parentPath ?? entry.path, entry.name)))
    .sort();
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function printSizes(root) {
  let raw = 0;
  let packed = 0;
  console.log('file                                  bytes      gzip');
  for (const file of filesUnder(root)) {
    const bytes = readFileSync(join(root, file));
    const gzip = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gzip;
    console.log(`${file.padEnd(32)} ${String(bytes.length).padStart(10)} ${String(gzip).padStart(9)}`);
  }
  console.log(`${'total'.padEnd(32)} ${String(raw).padStart(10)} ${String(packed).padStart(9)}`);
  console.log(`gzip total ${(packed / 1048576).toFixed(2)} MiB (goal at most ${GZIP_GOAL / 1048576} MiB): ${packed <= GZIP_GOAL ? 'met' : 'missed'}`);
}

// One load in a context of its own (no cache, no worker), timed by the page's own clock from
// its navigation to its first presented frame.
async function firstFrame(phone, url, ready, firstFrameMs) {
  const context = await phone.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    // The game says when its first frame is drawn; the frame shows on the next animation frame.
    await page.evaluateOnNewDocument(() => {
      const watch = () => {
        if (window.ringfall?.ready) requestAnimationFrame(() => (window.__firstFrameMs = performance.now()));
        else requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    });
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
    await page.waitForFunction(ready, { timeout: 120000, polling: 50 });
    return await page.evaluate(firstFrameMs);
  } finally {
    await context.close();
  }
}

async function printFirstFrames(phone, base, turns) {
  const game = [];
  const floor = [];
  for (let i = 0; i < turns; ++i) {
    floor.push(await firstFrame(phone, `${base}floor/index.html`, 'window.floor && window.floor.firstFrameMs !== null', () => window.floor.firstFrameMs));
    game.push(await firstFrame(phone, `${base}?scene=GameScene&seed=1`, 'window.__firstFrameMs !== undefined', () => window.__firstFrameMs));
  }
  const ratio = median(game) / median(floor);
  console.log(`\nfirst frame, ${turns} loads each in turns (ms): floor ${floor.map((v) => v.toFixed(0)).join(' ')}; game ${game.map((v) => v.toFixed(0)).join(' ')}`);
  console.log(`median floor ${median(floor).toFixed(1)} ms, game ${median(game).toFixed(1)} ms, ratio ${ratio.toFixed(2)} (goal at most ${RATIO_GOAL}): ${ratio <= RATIO_GOAL ? 'met' : 'missed'}`);
}

// The drawn frame (from the start of the frame's drawing to the driver's having drawn it) of the
// same seeded GameScene run in the page and in the desktop's window on this machine's software
// driver, every frame drawn.
async function printDrawnFrames(phone, base) {
  const frames = 600;
  await phone.load(base, { scene: 'GameScene', seed: 1, frames, 'draw-every-frame': true });
  await phone.done(10 * 60 * 1000);
  const page = await phone.summary();
  const folder = mkdtempSync(join(tmpdir(), 'ringfall-figures-'));
  let desktop;
  try {
    const out = execFileSync(DESKTOP, ['--scene', 'GameScene', '--seed', '1', '--frames', String(frames), '--draw-every-frame', '--data-dir', folder], {
      env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null' },
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    desktop = JSON.parse(String(out));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  const show = (s) => (s.draw_ms ? `median ${s.draw_ms.median.toFixed(2)} ms, p99 ${s.draw_ms.p99.toFixed(2)} ms` : 'absent');
  console.log(`\nGameScene drawn frame, ${frames} frames: page (${page.canvas_pixels ?? '?'} px) ${show(page)}; desktop window (${desktop.canvas_pixels ?? '?'} px) ${show(desktop)}`);
  if (page.draw_ms && desktop.draw_ms) console.log(`page against desktop: ${(page.draw_ms.median / desktop.draw_ms.median).toFixed(2)}`);
}

const options = parseArguments(process.argv.slice(2));
printSizes(options.site);
const server = await startServer(options.site);
const phone = await Phone.open();
try {
  await printFirstFrames(phone, server.url, options.turns);
  await printDrawnFrames(phone, server.url);
} finally {
  await phone.close();
  server.stop();
}
