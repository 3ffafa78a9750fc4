// A headless browser dressed as a phone, and what a test does with it: load the site with the
// game's options, wait for the game, read its summary, touch it, take pictures of it, reload,
// reopen, cut the network, hide the page and go back in its history.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

import { colourFigures, decodePng } from './png.mjs';

export const CHROMIUM = '/usr/bin/chromium';
export const OUTPUT = fileURLToPath(new URL('../../build-web/test-output/', import.meta.url));
// The game's canvas, in its own pixels with the origin at the bottom left, as its scripts use.
export const CANVAS = { width: 1080, height: 1920 };

const PHONE = {
  viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  // A phone browser's user agent in its reduced form: no device model, no browser's brand.
  userAgent: 'Mozilla/5.0 (Linux; Android 14; K) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
};
// Long enough for a slow software-rendered start; only a guard against a hung page.
const WAIT_MS = 120000;

export class Phone {
  // A fresh browser profile unless `profile` names one to reuse; `language` sets the browser's
  // languages (the first is its interface language).
  static async open({ profile = null, languages = null } = {}) {
    const folder = profile ?? mkdtempSync(join(tmpdir(), 'ringfall-web-profile-'));
    const args = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--no-first-run', '--no-default-browser-check', '--autoplay-policy=no-user-gesture-required'];
    if (languages) args.push(`--lang=${languages[0]}`, `--accept-lang=${languages.join(',')}`);
    const browser = await puppeteer.launch({
      executablePath: CHROMIUM,
      headless: true,
      userDataDir: folder,
      // The cases' own waits decide how long is too long.
      protocolTimeout: 20 * 60 * 1000,
      args,
      env: languages ? { ...process.env, LANGUAGE: languages[0].replace('-', '_') } : process.env,
    });
    const phone = new Phone(browser, folder, profile === null, languages);
    await phone.newTab();
    return phone;
  }

  constructor(browser, folder, ownsFolder, languages) {
    this.browser = browser;
    this.folder = folder;
    this.ownsFolder = ownsFolder;
    this.languages = languages;
    this.console = [];
    this.page = null;
    this.url = null;
  }

  // A new tab shaped as the phone; the tab before it stays open.
  async newTab() {
    const page = await this.browser.newPage();
    await page.setUserAgent(PHONE.userAgent);
    await page.setViewport(PHONE.viewport);
    if (this.languages) {
      await page.setExtraHTTPHeaders({ 'Accept-Language': this.languages.join(',') });
    }
    page.on('console', (message) => this.console.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => this.console.push(`pageerror: ${error.message}`));
    this.page = page;
    this.cdp = await page.createCDPSession();
    return page;
  }

  // Loads the site at `base` with the game's options as the query ({scene: 'Flappy', autoplay: true}).
  async load(base, options = {}, path = '') {
    const query = Object.entries(options)
      .map(([key, value]) => (value === true ? encodeURIComponent(key) : `${encodeURIComponent(key)}=${encodeURIComponent(value)}`))
      .join('&');
    this.url = `${base}${path}${query ? `?${query}` : ''}`;
    return this.page.goto(this.url, { waitUntil: 'load', timeout: WAIT_MS });
  }

  async reload() {
    return this.page.reload({ waitUntil: 'load', timeout: WAIT_MS });
  }

  // Closes the tab and opens a new one on the same profile at the same address.
  async reopen() {
    await this.page.close();
    await this.newTab();
    return this.page.goto(this.url, { waitUntil: 'load', timeout: WAIT_MS });
  }

  async close() {
    await this.browser.close();
    if (this.ownsFolder) rmSync(this.folder, { recursive: true, force: true });
  }

  waitFor(expression, timeout = WAIT_MS) {
    return this.page.waitForFunction(expression, { timeout, polling: 100 });
  }

  async ready() {
    await this.waitFor('window.ringfall && window.ringfall.ready === true');
  }

  async done(timeout = WAIT_MS) {
    await this.waitFor('window.ringfall && window.ringfall.done === true', timeout);
  }

  async summary() {
    const text = await this.page.evaluate(() => JSON.stringify(window.ringfall.summary()));
    return JSON.parse(text);
  }

  // Waits until the game has run `count` more frames than it had when asked.
  async frames(count) {
    const from = (await this.summary()).frames;
    await this.page.waitForFunction((target) => window.ringfall.summary().frames >= target, { timeout: WAIT_MS, polling: 50 }, from + count);
  }

  async saved(atLeast) {
    await this.page.waitForFunction((n) => (window.ringfall.saved ?? 0) >= n, { timeout: WAIT_MS, polling: 100 }, atLeast);
  }

  // The CSS pixel of a point of the game's canvas.
  async toPage(point) {
    const box = await this.page.$eval('#canvas', (canvas) => {
      const r = canvas.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    return { x: box.x + (point.x / CANVAS.width) * box.width, y: box.y + (1 - point.y / CANVAS.height) * box.height };
  }

  async touch(type, points) {
    const touchPoints = [];
    for (const [id, point] of points) {
      const at = await this.toPage(point);
      touchPoints.push({ x: at.x, y: at.y, id, radiusX: 4, radiusY: 4, force: 1 });
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : touchPoints });
  }

  // Fingers that go down at their `from` points, move together to their `to` points in `steps`
  // moves a frame apart, and lift; each finger is {from, to} in canvas pixels.
  async drag(fingers, steps = 10) {
    const at = (t) => fingers.map((f, id) => [id, { x: f.from.x + (f.to.x - f.from.x) * t, y: f.from.y + (f.to.y - f.from.y) * t }]);
    await this.touch('touchStart', at(0));
    await this.frames(1);
    for (let i = 1; i <= steps; ++i) {
      await this.touch('touchMove', at(i / steps));
      await this.frames(1);
    }
    await this.touch('touchEnd', at(1));
  }

  async tap(point) {
    await this.touch('touchStart', [[0, point]]);
    await this.frames(2);
    await this.touch('touchEnd', [[0, point]]);
  }

  // A quick stroke: only three moves, as a flick of the thumb.
  async swipe(from, to) {
    await this.drag([{ from, to }], 3);
  }

  // Saves the page as OUTPUT/name.png and gives its pixels.
  async screenshot(name) {
    mkdirSync(OUTPUT, { recursive: true });
    const png = Buffer.from(await this.page.screenshot({ type: 'png' }));
    writeFileSync(join(OUTPUT, `${name}.png`), png);
    return decodePng(png);
  }

  // The canvas's box in the screenshot's pixels.
  async canvasBox() {
    const ratio = PHONE.viewport.deviceScaleFactor;
    const top = await this.toPage({ x: 0, y: CANVAS.height });
    const bottom = await this.toPage({ x: CANVAS.width, y: 0 });
    const x = Math.ceil(top.x * ratio);
    const y = Math.ceil(top.y * ratio);
    return { x, y, width: Math.floor(bottom.x * ratio) - x, height: Math.floor(bottom.y * ratio) - y };
  }

  // The screenshot's figures inside the canvas: distinct colours and the share of a hue.
  async pictureOfCanvas(name, hue) {
    const picture = await this.screenshot(name);
    return colourFigures(picture, await this.canvasBox(), hue);
  }

  async setOffline(offline) {
    await this.page.setOfflineMode(offline);
  }

  // Hides the page as a phone does when another app comes to the front, or shows it again.
  async setHidden(hidden) {
    await this.cdp.send('Emulation.setFocusEmulationEnabled', { enabled: !hidden });
    await this.cdp.send('Page.setWebLifecycleState', { state: hidden ? 'frozen' : 'active' });
  }

  async back() {
    await this.page.evaluate(() => history.back());
  }
}
