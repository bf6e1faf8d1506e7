// How the page spends a phone's time: on a still scene it neither draws nor wakes more than once
// a second, and a tap to a scene the player can reach next finds that scene's pictures ready.
// Both measured in the system's Chromium on the emulated phone, on the real clock.
// Run after scripts/build-web: node --test tests/web/pace.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { advance, consoleErrors, expectIn, phone, print, started, tap, toTitle, useBrowser, web } from './harness.mjs';

useBrowser();

// Counts from outside the page's code every callback the browser runs for it: display frames,
// timers and intervals. Whatever loop the page has, its wake-ups show here.
function countCallbacks() {
  window.__callbacks = 0;
  const wrap = (f) => (...a) => { ++window.__callbacks; if (typeof f === 'function') f(...a); };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (f) => raf(wrap(f));
  const later = window.setTimeout.bind(window);
  window.setTimeout = (f, ms, ...a) => later(wrap(f), ms, ...a);
  const every = window.setInterval.bind(window);
  window.setInterval = (f, ms, ...a) => every(wrap(f), ms, ...a);
}

const label = async (page) => (await print(page, 'root')).label;
async function untilLabel(page, want, what = want) {
  await page.waitForFunction((w) => {
    const a = window.TarnwickWeb ? window.TarnwickWeb.inspect('print root') : '';
    return a.startsWith('{') && JSON.parse(a).label === w;
  }, want, { timeout: 30000 });
  assert.equal(await label(page), want, what);
}

// Over `seconds` of a scene left alone: display frames drawn and the page's callbacks a second.
async function stillFor(page, seconds) {
  const sample = () => page.evaluate(() => [window.TarnwickWeb.drawnFrames(), window.__callbacks, performance.now()]);
  const [f0, c0, t0] = await sample();
  await page.waitForTimeout(seconds * 1000);
  const [f1, c1, t1] = await sample();
  return { redraws: f1 - f0, wakesPerSecond: (c1 - c0) / ((t1 - t0) / 1000) };
}

test('a still scene draws nothing and wakes at most once a second', async () => {
  const { context, page } = await phone(countCallbacks);
  await page.goto(web.base + '?seed=1');
  await untilLabel(page, 'playPage', 'the title after the preloader');
  await page.waitForTimeout(1500);  // the title's entrance settles
  const title = await stillFor(page, 4);

  await tap(page, 'root.play_btn');
  await untilLabel(page, 'levelpage');
  await tap(page, 'root.prevlevel');
  await page.waitForTimeout(1200);  // the carousel's slide
  await tap(page, 'root.coml.comlevel.levl2');
  await page.waitForFunction(() => window.TarnwickWeb.inspect('expect room.label bg1') === 'ok', null, { timeout: 10000 });
  await page.waitForTimeout(1000);
  await tap(page, 'room.hit1');
  await page.waitForFunction(() => window.TarnwickWeb.inspect('expect room.label s1') === 'ok', null, { timeout: 10000 });
  await page.waitForTimeout(1500);
  // In a room two timers of the game's own run: the room's clock every second and the idle-ad
  // count every three, so 1.33 wake-ups a second are the game's, not the page's.
  const room = await stillFor(page, 6);
  console.log(`# still title: ${title.redraws} redraws, ${title.wakesPerSecond.toFixed(2)} wake-ups a second; ` +
              `room 2's sofa (s1): ${room.redraws} redraws, ${room.wakesPerSecond.toFixed(2)} wake-ups a second`);
  for (const [what, s, most] of [['title', title, 1], ['room 2, s1', room, 1.5]]) {
    assert.equal(s.redraws, 0, `${what}: redrawn while nothing changed`);
    assert.ok(s.wakesPerSecond <= most, `${what}: the page woke ${s.wakesPerSecond.toFixed(2)} times a second`);
  }
  await context.close();
});

// Room 2's main view on the tests' clock, entered from the level select as a player does.
async function roomTwo(query) {
  const { context, page } = await phone();
  await started(page, '?seed=1&clock=manual' + query);
  await toTitle(page);
  await tap(page, 'root.play_btn');
  await tap(page, 'root.prevlevel');
  await advance(page, 1000);
  await tap(page, 'root.coml.comlevel.levl2');
  await advance(page, 20);
  await expectIn(page, 'room.label bg1');
  return { context, page };
}

// The player looks at the scene for a second of game time, and on until the page has made what it
// makes ahead.
async function lookedAt(page) {
  await advance(page, 1000);
  const frames = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  for (let i = 0; i < 2; ++i) {
    await frames();  // the frame that shows the scene has run, and listed what comes next
    await page.waitForFunction(() => window.TarnwickWeb.pendingPictures() === 0 && window.TarnwickWeb.aheadPending() === 0,
                               null, { timeout: 20000 });
    await page.waitForTimeout(100);
  }
}

async function timedTap(page, p) {
  const [l, t, r, b] = (await print(page, p)).bounds;
  return page.evaluate(([x, y]) => window.TarnwickWeb.timeTap(x, y), [(l + r) / 2, (t + b) / 2]);
}

// Taps of room 2's walkthrough: to a new scene, back to the main view, to another new scene. The
// main view leads to a dozen scenes, more than a phone's budget for pictures made ahead holds at
// full size: the first scenes it lists (the back step, then the hotspots in order) are made whole,
// the later ones only decoded, so their tap still rasterises but never waits for a file.
const TAPS = [['room.hit1', 's1', true], ['room.backbtn', 'bg1', true], ['room.hit5', 's5', false]];

test('a tap to a scene the player can reach next finds its pictures made', async () => {
  const rows = [];
  for (const [ahead, query] of [[false, '&prepare=off'], [true, '']]) {
    const { context, page } = await roomTwo(query);
    for (const [p, scene, whole] of TAPS) {
      await lookedAt(page);
      const t = await timedTap(page, p);
      await expectIn(page, `room.label ${scene}`);
      rows.push({ ahead, scene, whole, ...t });
    }
    rows.push({ ahead, memory: await page.evaluate(() => window.TarnwickWeb.rasterBytes()) });
    await context.close();
  }
  for (const r of rows) {
    const how = r.ahead ? 'made ahead' : 'nothing ahead';
    if (r.memory !== undefined) { console.log(`# ${how}: ${(r.memory / 1048576).toFixed(1)} MiB of pictures kept`); continue; }
    console.log(`# tap to ${r.scene}, ${how}: ${r.ms.toFixed(1)} ms to its whole picture = ${(r.ms / r.blitMs).toFixed(1)} ` +
                `full-canvas blits (one: ${r.blitMs.toFixed(2)} ms); ${r.frames} frame(s), ${r.made} picture(s) made then`);
  }
  for (const r of rows.filter((x) => x.ahead && x.scene)) {
    assert.equal(r.frames, 1, `${r.scene}: every picture is there in the tap's first frame`);
    if (r.whole) assert.equal(r.made, 0, `${r.scene}: the tap's frame had to make ${r.made} picture(s)`);
  }
});

test('no console error in the whole run', () => {
  assert.deepEqual(consoleErrors, []);
});
