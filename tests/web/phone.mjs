// The browser build on an emulated phone (844 x 390 CSS pixels, touch, mobile, scale 3) in the
// system's Chromium: real progress on the preloader, the title, Arabic laid out as on the desktop,
// the level select, room 2 played to its end with taps, the back button, a reload that keeps the
// language and the record, a start with no network, and the faults (no WebAssembly, storage full or
// blocked). No console error may appear in any of it. Shots go to build/web-shots/.
// Run after scripts/build-web: node --test tests/web/phone.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  root, shots, web, consoleErrors, useBrowser, phone,
  ask, print, expectIn, advance, tap, frameOf, shot, started, toTitle,
} from './harness.mjs';

useBrowser();

// ---- room 2's walkthrough, as the C++ walkthrough test plays it, with the page's real input ----
const PHASE_FRAMES = 20;
const TIMING_WINDOWS = [[14, 33], [122, 138], [96, 110], [41, 58], [69, 83]];
async function solveGrid(page, p) {
  const faces = (await print(page, p)).fields.faces;
  let pressed = false;
  for (let k = 1; k <= 9; ++k) {
    if (faces[k - 1] === k) continue;
    const j = faces.indexOf(k);
    await tap(page, `${p}.s${k}`);
    await tap(page, `${p}.s${j + 1}`);
    [faces[k - 1], faces[j]] = [faces[j], faces[k - 1]];
    pressed = true;
  }
  if (!pressed) await tap(page, `${p}.s1`);
  await expectIn(page, `${p}.solved true`);
}
async function solveDials(page, p, want) {
  let presses = 0;
  for (let k = 0; k < want.length; ++k) {
    const dial = `${p}.z${k + 1}`;
    const turns = (want[k] - await frameOf(page, dial) + 10) % 10;
    for (let t = 0; t < turns; ++t, ++presses) await tap(page, dial);
  }
  for (let t = 0; presses === 0 && t < 10; ++t) await tap(page, `${p}.z1`);
}
async function solvePairs(page, p) {
  for (const [first, second, phase] of [[1, 3, 1], [2, 4, 4], [5, 6, 3], [8, 7, 2]]) {
    for (let waited = 0; Math.floor((await frameOf(page, `${p}.s${first}.s`) - 1) / PHASE_FRAMES) + 1 !== phase; waited += 33) {
      assert.ok(waited <= 3000, `${p}.s${first} never reaches phase ${phase}`);
      await advance(page, 33);
    }
    await tap(page, `${p}.s${first}`);
    await tap(page, `${p}.s${second}`);
  }
}
async function solveTiming(page, p) {
  for (const [from, to] of TIMING_WINDOWS) {
    for (let waited = 0; ; waited += 33) {
      const f = await frameOf(page, `${p}.a1`);
      if (f > from && f < to) break;
      assert.ok(waited <= 10000, `${p}.a1 never reaches frames ${from} to ${to}`);
      await advance(page, 33);
    }
    await tap(page, `${p}.button`);
  }
}
async function strip(page, want) {
  const slots = (await print(page, 'strip')).slots;
  assert.deepEqual(slots.filter((s) => s.free === 1).map((s) => s.objId), want, 'the strip');
}

async function playWalkthrough(page, file, onLine) {
  const lines = readFileSync(file, 'utf8').split('\n');
  for (let n = 0; n < lines.length; ++n) {
    const code = lines[n].replace(/#.*/, '').trim();
    if (!code) continue;
    const w = code.split(/\s+/);
    const where = `${path.basename(file)} line ${n + 1}: ${code}`;
    try {
      if (w[0] === 'tap') await tap(page, w[1]);
      else if (w[0] === 'wait') await advance(page, Number(w[1]));
      else if (w[0] === 'expect') await expectIn(page, w.slice(1).join(' '));
      else if (w[0] === 'print') assert.ok(!(await ask(page, code)).startsWith('error'), 'print');
      else if (w[0] === 'strip') await strip(page, w.slice(1).map(Number));
      else if (w[0] === 'solve' && w[1] === 'grid') await solveGrid(page, w[2]);
      else if (w[0] === 'solve' && w[1] === 'dials') await solveDials(page, w[2], w.slice(3).map(Number));
      else if (w[0] === 'solve' && w[1] === 'pairs') await solvePairs(page, w[2]);
      else if (w[0] === 'solve' && w[1] === 'timing') await solveTiming(page, w[2]);
      else assert.fail('unknown line');
    } catch (e) {
      e.message = where + ': ' + e.message;
      throw e;
    }
    if (onLine) await onLine(code);
  }
}

// ---- comparing a phone shot with the desktop's shot of the same screen -----------------------
// Both are brought down to 264 x 155 (a quarter of the stage), where text and shapes still stand
// where they are but anti-aliasing and the two text engines' pixel differences average out.
// regions: stage rectangles [left, top, right, bottom]; each is compared by itself at 160 x 40, where
// a text set in another place, order or size shows as a large difference.
async function likeness(page, phoneFile, desktopFile, regions = []) {
  const data = (f) => 'data:image/png;base64,' + readFileSync(f).toString('base64');
  return page.evaluate(async ([a, b, regions]) => {
    const load = (src) => new Promise((res, rej) => { const i = new Image(); i.onload = () => res(i); i.onerror = rej; i.src = src; });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const W = 264, H = 155;
    const px = (img) => {
      const c = document.createElement('canvas');
      c.width = W; c.height = H;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, W, H);
      return g.getImageData(0, 0, W, H).data;
    };
    const diff = (pa, pb) => {
      let sum = 0, far = 0;
      for (let i = 0; i < pa.length; i += 4) {
        const d = (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2])) / 3;
        sum += d;
        if (d > 48) ++far;
      }
      return { mean: sum / (pa.length / 4), far: far / (pa.length / 4) };
    };
    const whole = diff(px(ia), px(ib));
    const part = (img, [l, t, r, b]) => {
      const c = document.createElement('canvas');
      c.width = 160; c.height = 40;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      const sx = img.naturalWidth / 1056, sy = img.naturalHeight / 620;
      g.drawImage(img, l * sx, t * sy, (r - l) * sx, (b - t) * sy, 0, 0, 160, 40);
      return g.getImageData(0, 0, 160, 40).data;
    };
    whole.regions = regions.map((r) => diff(part(ia, r), part(ib, r)).mean);
    return whole;
  }, [data(phoneFile), data(desktopFile), regions]);
}

function desktopShot(scriptLines, name) {
  const game = path.join(root, 'build/test/tarnwick');
  const dir = mkdtempSync(path.join(tmpdir(), 'tarnwick-desktop-'));
  const file = path.join(shots, name + '.png');
  execFileSync(game, ['--headless', '--script', '-', '--seed', '1', '--save-dir', dir],
               { input: scriptLines.concat(['shot ' + file]).join('\n') + '\n', stdio: ['pipe', 'ignore', 'inherit'] });
  rmSync(dir, { recursive: true, force: true });
  return file;
}

// ---- the tests -------------------------------------------------------------------------------

test('the preloader shows the real bytes of the bundle, then the title; both timed', async () => {
  const { context, page } = await phone();
  // A slow line (about 1.5 MB/s), so the bar is seen part of the way.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 1.5e6, uploadThroughput: 1e6 });
  await page.goto(web.base);
  await page.waitForFunction(() => { const p = window.TarnwickWeb.preloader; return p.loaded > 0.3 * p.total && p.loaded < 0.7 * p.total; });
  await shot(page, 'preloader');
  await page.waitForFunction(() => window.TarnwickWeb.times.firstGameFrame !== undefined, null, { timeout: 60000 });
  const p = await page.evaluate(() => window.TarnwickWeb.preloader);
  assert.equal(p.loaded, p.total, 'every byte of the module and the data counted');
  assert.ok(p.samples.length > 10, 'progress came in many steps, not at once');
  for (let i = 1; i < p.samples.length; ++i) assert.ok(p.samples[i] > p.samples[i - 1]);
  await context.close();

  // At full speed: from navigation to the first preloader frame, and to the title screen.
  const fast = await phone();
  await fast.page.goto(web.base);
  await fast.page.waitForFunction(() => window.TarnwickWeb && window.TarnwickWeb.times.firstGameFrame !== undefined);
  let title;
  for (;;) {
    const r = await fast.page.evaluate(() => [window.TarnwickWeb.inspect('print root'), performance.now()]);
    if (JSON.parse(r[0]).label === 'playPage') { title = r[1]; break; }
    await fast.page.waitForTimeout(20);
  }
  const times = await fast.page.evaluate(() => window.TarnwickWeb.times);
  console.log(`# timing: first preloader frame ${times.firstPreloaderFrame.toFixed(0)} ms, bundle loaded ` +
              `${times.bundleLoaded.toFixed(0)} ms, module running ${times.moduleReady.toFixed(0)} ms, title ${title.toFixed(0)} ms after navigation`);
  assert.ok(times.firstPreloaderFrame < 1000, 'the preloader is on screen within a second');
  await fast.context.close();
});

test('title, Arabic laid out as on the desktop, and the level select', async () => {
  const { context, page } = await phone();
  await started(page);
  await toTitle(page);
  const title = await shot(page, 'title');
  const titleDesktop = desktopShot(['wait 4500'], 'title-desktop');
  const t = await likeness(page, title, titleDesktop);
  console.log(`# title against the desktop: mean difference ${t.mean.toFixed(2)}, far pixels ${(t.far * 100).toFixed(2)}%`);

  // Browsers hold sound back until the first tap; then the theme plays.
  assert.equal(await page.evaluate(() => window.TarnwickWeb.musicPlaying()), false, 'no sound before a tap');
  // The picker opens under the finger; a tap on a row's name picks it.
  await tap(page, 'root.combobox');
  await page.waitForFunction(() => window.TarnwickWeb.musicPlaying());
  await expectIn(page, 'root.langbox.visible true');
  await tap(page, 'root.langbox.lb10.txt');
  await advance(page, 500);
  await expectIn(page, 'root.combobox.txt.text العربية');
  const arabic = await shot(page, 'title-arabic');
  const arabicDesktop = desktopShot(['wait 4500', 'tap root.combobox', 'tap root.langbox.lb10.txt', 'wait 500'],
                                    'title-arabic-desktop');
  // The texts themselves: the picker's box, the play button's label and the title.
  const regions = [];
  for (const p of ['root.combobox.txt', 'root.play_btn.txt', 'root.title1.txt']) regions.push((await print(page, p)).bounds);
  const a = await likeness(page, arabic, arabicDesktop, regions);
  console.log(`# Arabic title against the desktop: mean difference ${a.mean.toFixed(2)}, far pixels ${(a.far * 100).toFixed(2)}%, ` +
              `in the texts ${a.regions.map((m) => m.toFixed(1)).join(', ')}`);
  for (const [what, l] of [['title', t], ['Arabic title', a]]) {
    assert.ok(l.mean < 6 && l.far < 0.02, `${what}: the phone's screen differs from the desktop's (${JSON.stringify(l)})`);
  }
  // The measure tells layouts apart: the English texts against the Arabic ones are far off.
  const wrong = await likeness(page, arabic, titleDesktop, regions);
  console.log(`# Arabic phone against the English desktop, in the texts: ${wrong.regions.map((m) => m.toFixed(1)).join(', ')}`);
  a.regions.forEach((m, i) => {
    assert.ok(m < 8, `Arabic text ${i + 1} is not where the desktop puts it (difference ${m.toFixed(1)})`);
  });
  assert.ok(Math.max(...wrong.regions.slice(0, 2)) > 20, 'the text measure cannot tell English from Arabic');

  await tap(page, 'root.play_btn');
  await expectIn(page, 'root.label levelpage');
  await shot(page, 'level-select');
  await context.close();
});

test('room 2 played through with taps; the back button; a reload keeps the language and the record; offline start', async () => {
  const { context, page } = await phone();
  await started(page);
  let scene = false, panel = false;
  await playWalkthrough(page, path.join(root, 'tests/rooms/level2/walkthrough.txt'), async (code) => {
    // The first scene with items in the strip, and the first close-up panel, as a phone shows them.
    if (!scene && code === 'strip 1 2 3 4') { scene = true; await shot(page, 'room2-scene-strip'); }
    if (!panel && /^expect room\.panel1_mc\.x /.test(code)) { panel = true; await shot(page, 'room2-panel'); }
  });
  await expectIn(page, 'root.label escapepage');
  await shot(page, 'level-complete');
  assert.ok(await page.evaluate(() => window.TarnwickWeb.effectsPlayed) > 10, 'the taps were answered with sound effects');
  const record = (await print(page, 'save')).Ostrel;
  assert.ok(record.timeCount2 > 0, 'room 2 time stored');

  // The browser's back button is the back key: the exit panel comes up, and the page stays.
  await tap(page, 'root.nextbtnn');
  await expectIn(page, 'root.label levelpage');
  await page.goBack();
  await page.waitForFunction(() => JSON.parse(window.TarnwickWeb.inspect('print root.gamesClose_mc')).visible === true);
  await advance(page, 600);
  await shot(page, 'exit-panel');
  assert.ok(page.url().startsWith(web.base), 'still on the game');

  // A language and a record, then a reload: both are still there.
  await page.reload();
  await page.waitForFunction(() => window.TarnwickWeb && window.TarnwickWeb.times.firstGameFrame !== undefined);
  const again = (await print(page, 'save')).Ostrel;
  assert.equal(again.timeCount2, record.timeCount2);

  // Offline: once the worker holds the bundle, the game starts with no network at all.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.TarnwickWeb && window.TarnwickWeb.times.firstGameFrame !== undefined);
  await toTitle(page);
  await context.setOffline(false);
  await context.close();
});

test('the language picked lasts across a reload', async () => {
  const { context, page } = await phone();
  await started(page);
  await toTitle(page);
  await tap(page, 'root.combobox');
  await tap(page, 'root.langbox.lb10.txt');
  await page.reload();
  await page.waitForFunction(() => window.TarnwickWeb && window.TarnwickWeb.times.firstGameFrame !== undefined);
  await toTitle(page);
  await expectIn(page, 'root.combobox.txt.text العربية');
  await context.close();
});

test('faults: no WebAssembly gets a plain page; storage full or blocked keeps the game and says so once', async () => {
  const none = await phone(() => { delete window.WebAssembly; });
  await none.page.goto(web.base);
  await none.page.waitForSelector('#plain');
  assert.match(await none.page.textContent('#plain'), /WebAssembly/);
  await none.context.close();

  for (const [what, init] of [
    ['full', () => { Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); }; }],
    ['blocked', () => { Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } }); }],
  ]) {
    const { context, page } = await phone(init);
    await started(page);
    await toTitle(page);
    // Two writes of the record, each a new language; then the game goes on.
    for (const row of [5, 1]) {
      await tap(page, 'root.combobox');
      await tap(page, `root.langbox.lb${row}.txt`);
    }
    await tap(page, 'root.play_btn');
    await expectIn(page, 'root.label levelpage');
    assert.match(await page.textContent('#notice'), /Progress cannot be kept/, what);
    assert.equal(await page.evaluate(() => window.TarnwickWeb.cannotKeepCalls), 1, `${what}: said once`);
    await context.close();
  }
});

test('no console error in the whole run', () => {
  assert.deepEqual(consoleErrors, []);
});
