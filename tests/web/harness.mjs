// What the browser tests share: the bundle served from build-web/ on a free port, Debian's
// Chromium through Playwright with an emulated phone (844 x 390 CSS pixels, touch, mobile, scale 3),
// every console error of the run collected, and the game asked and tapped through the page.
// A test file calls useBrowser() once; run after scripts/build-web.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const shots = path.join(root, 'build/web-shots');
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const STAGE_W = 1056, STAGE_H = 620;

let server, browser;
export const web = { base: '' };
export const consoleErrors = [];

function chromiumPath() {
  if (process.env.TARNWICK_CHROMIUM) return process.env.TARNWICK_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH (scripts/install-deps installs Debian\'s chromium)');
}

export function useBrowser() {

  before(async () => {
    mkdirSync(shots, { recursive: true });
    server = spawn('python3', [path.join(root, 'scripts/serve-web'), '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    web.base = await new Promise((resolve, reject) => {
      server.stdout.on('data', (d) => { const m = /http:\/\/[^/\s]+\//.exec(d.toString()); if (m) resolve(m[0]); });
      server.on('exit', (code) => reject(new Error('serve-web ended with ' + code)));
    });
    // Playwright starts Chromium with a new empty profile of its own (and adds --no-sandbox itself).
    browser = await chromium.launch({
      executablePath: chromiumPath(),
      headless: true,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    });
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) server.kill();
  });
}

export async function phone(init) {
  const context = await browser.newContext(PHONE);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  return { context, page };
}

// ---- the game through the page: questions by the driver, taps by the touch screen -------------
export const ask = (page, command) => page.evaluate((c) => window.TarnwickWeb.inspect(c), command);
export async function print(page, p) {
  const answer = await ask(page, 'print ' + p);
  assert.ok(answer.startsWith('{'), `print ${p}: ${answer}`);
  return JSON.parse(answer);
}
export async function expectIn(page, line) {
  const answer = await ask(page, 'expect ' + line);
  assert.equal(answer, 'ok', `expect ${line}`);
}
export const advance = (page, ms) => page.evaluate((n) => window.TarnwickWeb.advance(n), ms);

export async function tap(page, p) {
  const c = await print(page, p);
  assert.ok(c.visible !== false && c.bounds, `tap ${p}: nothing to press`);
  const [l, t, r, b] = c.bounds;
  await page.touchscreen.tap(((l + r) / 2) * PHONE.viewport.width / STAGE_W, ((t + b) / 2) * PHONE.viewport.height / STAGE_H);
}
export const frameOf = async (page, p) => (await print(page, p)).frame;

// Pictures still being decoded are drawn as soon as they arrive; a shot waits for them.
export async function settled(page) {
  await page.waitForFunction(() => window.TarnwickWeb && window.TarnwickWeb.pendingPictures() === 0);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}
export async function shot(page, name) {
  await settled(page);
  const file = path.join(shots, name + '.png');
  await page.screenshot({ path: file });
  return file;
}
export async function started(page, query = '?seed=1&clock=manual') {
  await page.goto(web.base + query);
  await page.waitForFunction(() => window.TarnwickWeb && window.TarnwickWeb.times.firstGameFrame !== undefined);
}
export async function toTitle(page) {
  await advance(page, 4500);
  await expectIn(page, 'root.label playPage');
}

