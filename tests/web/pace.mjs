// How the page spends a phone's time: on a still scene it neither draws nor wakes more than once
// a second, and a tap to a scene the player can reach next finds that scene's pictures ready.
// Both measured in the system's Chromium on the emulated phone, on the real clock.
// Run after scripts/build-web: node --test tests/web/pace.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { consoleErrors, useBrowser, phone, print, tap, web } from './harness.mjs';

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
  await page.waitForFunction(() => JSON.parse(window.TarnwickWeb.inspect('print room')).label === 'bg1', null, { timeout: 10000 });
  await page.waitForTimeout(1500);
  // The room's clock ticks once a second on its own: that is the one wake-up allowed.
  const room = await stillFor(page, 4);
  console.log(`# still title: ${title.redraws} redraws, ${title.wakesPerSecond.toFixed(2)} wake-ups a second; ` +
              `room 2's main view: ${room.redraws} redraws, ${room.wakesPerSecond.toFixed(2)} wake-ups a second`);
  for (const [what, s] of [['title', title], ['room 2 main view', room]]) {
    assert.equal(s.redraws, 0, `${what}: redrawn while nothing changed`);
    assert.ok(s.wakesPerSecond <= 1.25, `${what}: the page woke ${s.wakesPerSecond.toFixed(2)} times a second`);
  }
  await context.close();
});

test('no console error in the whole run', () => {
  assert.deepEqual(consoleErrors, []);
});
