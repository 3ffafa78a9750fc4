// The browser build's cases, written against the page contract: the query carries the game's
// options, window.ringfall gives the summary and says when the game is ready or done.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { CANVAS, Phone } from './phone.mjs';
import { readPngSize } from './png.mjs';

const HANGUL = /[\uac00-\ud7a3]/;

// Uncaught exceptions and the game's own error lines (its info lines may go to console.error).
function errorsOf(phone) {
  return phone.console.filter((line) => line.startsWith('pageerror:') || line.includes('[error]'));
}

// Runs `body` with a phone on a fresh profile, closed afterwards whatever happens.
async function withPhone(options, body) {
  const phone = await Phone.open(options);
  try {
    return await body(phone);
  } catch (error) {
    error.message += phone.console.length ? `\n    console:\n      ${phone.console.slice(-15).join('\n      ')}` : '';
    throw error;
  } finally {
    await phone.close();
  }
}

// The raw path as sent, not normalised on the way as fetch would.
function request(base, path, headers = {}) {
  const url = new URL(base);
  return new Promise((resolve, reject) => {
    get({ host: url.hostname, port: url.port, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const SCENES = [
  // The hue that covers most of the scene's first frame: the sky or the level's background.
  { scene: 'MainScene', hue: 220, share: 0.3 },
  { scene: 'GameScene', hue: 230, share: 0.3 },
  { scene: 'Game', hue: 20, share: 0.15 },
  { scene: 'Flappy', hue: 220, share: 0.3 },
];

const firstFrames = SCENES.map(({ scene, hue, share }) => ({
  name: `${scene} draws its first frame`,
  run: (site) =>
    withPhone({}, async (phone) => {
      await phone.load(site, { scene, seed: 1 });
      await phone.ready();
      await phone.frames(10);
      const summary = await phone.summary();
      assert.equal(summary.scene, scene);
      assert.ok(summary.frames_drawn >= 1, `frames drawn: ${summary.frames_drawn}`);
      const picture = await phone.pictureOfCanvas(`first-frame-${scene}`, hue);
      assert.ok(picture.colours > 16, `only ${picture.colours} colours on the canvas`);
      assert.ok(picture.hueShare >= share, `hue ${hue} covers ${picture.hueShare.toFixed(2)} of the canvas, less than ${share}`);
      assert.deepEqual(errorsOf(phone), []);
    }),
}));

const page = [
  {
    name: 'the page letterboxes a portrait canvas without scrolling and drops its loading note',
    run: (site) =>
      withPhone({}, async (phone) => {
        await phone.load(site, { scene: 'MainScene' });
        await phone.ready();
        await phone.frames(2);
        const layout = await phone.page.evaluate(() => {
          const r = document.getElementById('canvas').getBoundingClientRect();
          return {
            left: r.left, right: innerWidth - r.right, top: r.top, bottom: innerHeight - r.bottom,
            width: r.width, height: r.height,
            scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
            loading: document.getElementById('note')?.checkVisibility() ?? false,
            touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
          };
        });
        assert.ok(Math.abs(layout.width / layout.height - 9 / 16) < 0.01, `canvas ${layout.width}x${layout.height}`);
        assert.ok(Math.abs(layout.left - layout.right) <= 1 && Math.abs(layout.top - layout.bottom) <= 1, `not centred: ${JSON.stringify(layout)}`);
        assert.ok(Math.min(layout.left, layout.top) <= 0.5, `the canvas touches neither pair of edges: ${JSON.stringify(layout)}`);
        assert.equal(layout.scrolls, false);
        assert.equal(layout.loading, false);
        assert.equal(layout.touchAction, 'none');
      }),
  },
  {
    name: 'the manifest names the game and its icons are PNGs of their sizes',
    run: async (site) => {
      const manifest = JSON.parse((await request(site, '/manifest.webmanifest')).body);
      assert.equal(manifest.name, 'Ringfall');
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.orientation, 'portrait');
      assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'));
      for (const icon of manifest.icons) {
        const answer = await request(site, `/${icon.src}`);
        assert.equal(answer.status, 200, icon.src);
        const { width, height } = readPngSize(answer.body);
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
      }
    },
  },
];

const SERVED = [
  { path: '/', status: 200, type: 'text/html; charset=utf-8' },
  { path: '/ringfall.wasm', status: 200, type: 'application/wasm' },
  { path: '/ringfall.data', status: 200, type: 'application/octet-stream' },
  { path: '/manifest.webmanifest', status: 200, type: 'application/manifest+json' },
  { path: '/floor', status: 301 },
  { path: '/icons/', status: 404 },
  { path: '/../../etc/passwd', status: 403 },
  { path: '/%2e%2e/%2e%2e/etc/passwd', status: 403 },
  { path: '/icons/..%2f..%2f..%2fetc/passwd', status: 403 },
  { path: '/%E0%A4%A', status: 400 },
];

const server = [
  {
    name: 'the server sends the right types, no listings, nothing outside its folder',
    run: async (site) => {
      for (const { path, status, type } of SERVED) {
        const answer = await request(site, path);
        assert.equal(answer.status, status, path);
        if (type) assert.equal(answer.headers['content-type'], type, path);
      }
      const packed = await request(site, '/ringfall.js', { 'Accept-Encoding': 'br, gzip' });
      assert.equal(packed.headers['content-encoding'], 'gzip');
      const plain = await request(site, '/ringfall.js', { 'Accept-Encoding': 'gzip;q=0' });
      assert.equal(plain.headers['content-encoding'], undefined);
    },
  },
];

const touches = [
  {
    name: 'a finger dragged sideways turns the tower a third of a degree per canvas pixel',
    run: (site) =>
      withPhone({}, async (phone) => {
        await phone.load(site, { scene: 'GameScene', seed: 1 });
        await phone.ready();
        await phone.frames(5);
        const before = (await phone.summary()).tower_turn;
        await phone.drag([{ from: { x: 290, y: 1100 }, to: { x: 740, y: 1100 } }], 15);
        await phone.frames(5);
        const turned = Math.abs((await phone.summary()).tower_turn - before);
        assert.ok(Math.abs(turned - 150) < 15, `the tower turned ${turned} degrees for 450 canvas pixels`);
      }),
  },
  {
    name: 'a tap in the flight flaps once',
    run: (site) =>
      withPhone({}, async (phone) => {
        await phone.load(site, { scene: 'Flappy', seed: 1 });
        await phone.ready();
        await phone.frames(10);
        await phone.tap({ x: 540, y: 1500 });
        await phone.frames(10);
        const summary = await phone.summary();
        assert.equal(summary.sounds.flap, 1);
        assert.equal(summary.flappy.state, 'Playing');
      }),
  },
  {
    name: 'a swipe up from the ball throws it',
    run: (site) =>
      withPhone({}, async (phone) => {
        await phone.load(site, { scene: 'Game', seed: 1 });
        await phone.ready();
        await phone.frames(10);
        await phone.swipe({ x: 540, y: 320 }, { x: 540, y: 1000 });
        await phone.frames(30);
        assert.equal((await phone.summary()).sounds.throw, 1);
      }),
  },
];

const LANGUAGES = [
  { languages: ['ko-KR', 'ko'], device: 'Korean', language: 'ko', script: HANGUL },
  { languages: ['en-US', 'en'], device: 'English', language: 'en', script: /^[\x20-\x7e]+$/ },
];

const languages = LANGUAGES.map(({ languages: list, device, language, script }) => ({
  name: `a browser in ${list[0]} gets the game in ${device}`,
  run: (site) =>
    withPhone({ languages: list }, async (phone) => {
      await phone.load(site, { scene: 'MainScene' });
      await phone.ready();
      assert.deepEqual(await phone.page.evaluate(() => navigator.languages), list);
      const summary = await phone.summary();
      assert.equal(summary.device_language, device);
      assert.equal(summary.language, language);
      assert.match(summary.labels.GameStartText ?? '', script);
    }),
}));

const storage = [
  {
    name: 'a preference survives a reload, a closed tab and a restarted browser',
    run: async (site) => {
      const phone = await Phone.open();
      const profile = phone.folder;
      try {
        await phone.load(site, { level: 4 });
        await phone.ready();
        await phone.saved(1);
        // From here on the address says nothing of the level: only the store can.
        await phone.load(site, { scene: 'GameScene' });
        await phone.ready();
        assert.equal((await phone.summary()).level, 4, 'after a reload');
        await phone.reopen();
        await phone.ready();
        assert.equal((await phone.summary()).level, 4, 'after a closed tab');
        await phone.browser.close();
        const again = await Phone.open({ profile });
        try {
          await again.load(site, { scene: 'GameScene' });
          await again.ready();
          assert.equal((await again.summary()).prefs.CurrentLevelIndex, 4, 'after a restarted browser');
        } finally {
          await again.close();
        }
      } finally {
        await phone.close().catch(() => {});
      }
    },
  },
];

// A store that IndexedDB hands back damaged (a half-written copy from another build, a disk
// fault) is moved aside as on the desktop, the game starts from the defaults, and the copy kept
// aside is kept in IndexedDB too.
storage.push({
  name: 'a damaged store in IndexedDB is kept aside and the game starts afresh',
  run: (site) =>
    withPhone({}, async (phone) => {
      await phone.load(site, { level: 4 });
      await phone.ready();
      await phone.saved(1);
      await phone.page.evaluate(
        () =>
          new Promise((resolve, reject) => {
            Module.FS.writeFile('/ringfall-data/prefs.json', '{"CurrentLevelIndex": 4,');
            Module.FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
          }),
      );
      const keptAside = () => phone.page.evaluate(() => Module.FS.readdir('/ringfall-data').filter((name) => name.startsWith('prefs.json.corrupt-')));
      await phone.load(site, { scene: 'GameScene' });
      await phone.ready();
      assert.equal((await phone.summary()).level, 1);
      assert.equal((await keptAside()).length, 1, 'kept aside in the page');
      await phone.saved(1);
      await phone.load(site, { scene: 'GameScene' });
      await phone.ready();
      assert.equal((await keptAside()).length, 1, 'kept aside in IndexedDB');
      assert.equal((await phone.summary()).level, 1);
    }),
});

// What two presses of the phone's back key do, as the desktop's --platform android shows.
const BACKS = [
  { scene: 'MainScene', steps: [{ panel: 'ExitPanel', shown: true, timeScale: 1 }, { panel: 'ExitPanel', shown: false, timeScale: 1 }] },
  { scene: 'GameScene', steps: [{ panel: 'PausePanel', shown: true, timeScale: 0 }, { panel: 'PausePanel', shown: false, timeScale: 1 }] },
];

const backs = BACKS.map(({ scene, steps }) => ({
  name: `the back gesture in ${scene} walks the panels as the phone's back key`,
  run: (site) =>
    withPhone({}, async (phone) => {
      await phone.load(site, { scene, seed: 1 });
      await phone.ready();
      await phone.frames(10);
      for (const [i, step] of steps.entries()) {
        await phone.back();
        await phone.frames(5);
        const summary = await phone.summary();
        assert.equal(summary.panels.includes(step.panel), step.shown, `back ${i + 1}: panels ${JSON.stringify(summary.panels)}`);
        assert.equal(summary.time_scale, step.timeScale, `back ${i + 1}`);
        assert.equal(phone.page.url(), phone.url, `back ${i + 1} left the game`);
      }
    }),
}));

const lifecycle = [
  {
    name: 'a hidden page pauses the tower game and comes back paused',
    run: (site) =>
      withPhone({}, async (phone) => {
        await phone.load(site, { scene: 'GameScene', seed: 1 });
        await phone.ready();
        await phone.frames(10);
        assert.equal((await phone.summary()).time_scale, 1);
        await phone.setHidden(true);
        await phone.setHidden(false);
        await phone.frames(10);
        const summary = await phone.summary();
        assert.ok(summary.panels.includes('PausePanel'), `panels ${JSON.stringify(summary.panels)}`);
        assert.equal(summary.time_scale, 0);
      }),
  },
  {
    name: 'a second load with the network cut plays from the offline copy',
    run: (site) =>
      withPhone({}, async (phone) => {
        await phone.load(site, { scene: 'GameScene' });
        await phone.ready();
        await phone.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        const fromNetwork = [];
        phone.page.on('response', (response) => {
          if (!response.fromServiceWorker()) fromNetwork.push(response.url());
        });
        await phone.setOffline(true);
        await phone.reload();
        await phone.ready();
        await phone.frames(5);
        const summary = await phone.summary();
        assert.equal(summary.scene, 'GameScene');
        assert.ok(summary.frames_drawn >= 1, `frames drawn: ${summary.frames_drawn}`);
        assert.deepEqual(fromNetwork, []);
        const picture = await phone.pictureOfCanvas('offline-GameScene', 230);
        assert.ok(picture.colours > 16, `only ${picture.colours} colours on the canvas`);
      }),
  },
];

// The desktop build's headless run of the same options, in a data folder of its own.
const DESKTOP = fileURLToPath(new URL('../../build/ringfall', import.meta.url));
function desktopSummary(args) {
  const folder = mkdtempSync(join(tmpdir(), 'ringfall-desktop-'));
  try {
    const out = execFileSync(DESKTOP, ['--headless', '--data-dir', folder, ...args], { stdio: ['ignore', 'pipe', 'ignore'] });
    return JSON.parse(String(out));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// A seeded page steps as a headless run does; the menu, the tower (3D physics) and the flight
// (2D physics) then end in the desktop's state. The ball throw does not: its court's pieces are
// turned by the C library's sinf and cosf, whose last bit differs between glibc and the page's.
const sameGame = ['MainScene', 'GameScene', 'Flappy'].map((scene) => ({
  name: `a seeded ${scene} run ends in the state the desktop's does`,
  run: (site) =>
    withPhone({}, async (phone) => {
      const options = { scene, seed: 7, autoplay: true, frames: 300, 'device-language': 'English' };
      await phone.load(site, options);
      await phone.done();
      const page = await phone.summary();
      const desktop = desktopSummary(['--scene', scene, '--seed', '7', '--autoplay', '--frames', '300', '--device-language', 'English']);
      assert.equal(page.frames, 300);
      assert.equal(page.score, desktop.score);
      assert.equal(page.state_hash, desktop.state_hash);
    }),
}));

const bots = [
  {
    name: 'the tower bot completes three levels',
    run: (site) =>
      withPhone({}, async (phone) => {
        await phone.load(site, { autoplay: true, levels: 3, seed: 1 });
        await phone.done(15 * 60 * 1000);
        const summary = await phone.summary();
        assert.equal(summary.levels_completed, 3);
        assert.equal(summary.level, 4);
        assert.equal(summary.runs_lost, 0);
      }),
  },
];

export const CASES = [...server, ...page, ...firstFrames, ...touches, ...languages, ...storage, ...backs, ...lifecycle, ...sameGame, ...bots];
export { CANVAS };
