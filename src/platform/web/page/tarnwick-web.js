// The page around the game's module: loads the bundle with real progress (drawn as the game's own
// preloader), then carries the outside world into the module and draws what the module hands out.
// What the module calls lives on window.TarnwickWeb (see src/platform/web/*.cpp):
//   drawing  beginFrame, endFrame, artFile, art, text     (WebCanvas.cpp)
//   ahead    prepareBegin, prepareWant, prepareEnd        (WebCanvas.cpp)
//   storage  storageGet, storageSet, storageMove, cannotKeepProgress   (WebRecords.cpp)
//   sound    playMusic, playEffect, stopSounds            (WebSound.cpp)
//   links    openLink                                     (WebLinkOpener.cpp)
//   page     seed, failed                                 (WebGame.cpp)
// Input: pointer events only (one pointer at a time, captured while it is down, so a tap arrives
// once and a drag keeps its finger), the back button through the history API, Escape, and
// visibilitychange / pagehide / pageshow as deactivate and activate.
// Tests: "?seed=N" replays a deal; "?clock=manual" stops the clock, which TarnwickWeb.advance(ms)
// then moves; "?prepare=off" makes nothing ahead; TarnwickWeb.inspect("print PATH") asks the game
// what it shows, and timeTap(x, y) times a tap to its whole picture.
'use strict';

(function () {
  const STAGE_W = 1056, STAGE_H = 620;
  const DATA_PREFIX = '/tarnwick/';
  const params = new URLSearchParams(location.search);
  const manualClock = params.get('clock') === 'manual';
  const canvas = document.getElementById('stage');
  const ctx = canvas.getContext('2d');
  const times = { start: performance.now() };
  let M = null;              // the module, once it runs
  let virtualNow = 0;        // the clock in manual mode
  let forceDraw = true;
  let ended = false;

  function plainPage(message) {
    ended = true;
    document.body.innerHTML = '';
    const div = document.createElement('div');
    div.id = 'plain';
    div.textContent = message;
    document.body.appendChild(div);
  }

  let noticeShown = false;
  function noticeOnce(message) {
    if (noticeShown) return;
    noticeShown = true;
    const n = document.getElementById('notice');
    if (!n) return;
    n.textContent = message;
    n.hidden = false;
    setTimeout(() => { n.hidden = true; }, 8000);
  }

  // ---- canvas size: the whole window, in device pixels ----------------------------------------
  function fitCanvas() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(window.innerWidth * dpr));
    const h = Math.max(1, Math.round(window.innerHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      forceDraw = true;
    }
  }

  // ---- the preloader: the game's own look, with the bundle's real bytes ------------------------
  const preloader = { loaded: 0, total: 1, bg: null, bar: null, samples: [] };
  function loadPicture(url) {
    const img = new Image();
    img.src = url;
    return img.decode().then(() => img, () => null);
  }
  function drawPreloader() {
    fitCanvas();
    const sx = canvas.width / STAGE_W, sy = canvas.height / STAGE_H;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#0e1a33';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    if (preloader.bg) ctx.drawImage(preloader.bg, 0, 0, canvas.width, canvas.height);
    const part = Math.min(1, preloader.loaded / Math.max(1, preloader.total));
    if (preloader.bar && part > 0) ctx.drawImage(preloader.bar, 228 * sx, 406 * sy, 600 * part * sx, 28 * sy);
    ctx.fillStyle = '#eef3fb';
    ctx.font = 'bold ' + Math.round(40 * sy) + 'px sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(Math.floor(part * 100) + '%', canvas.width / 2, 482 * sy);
    if (times.firstPreloaderFrame === undefined) times.firstPreloaderFrame = performance.now();
  }

  async function fetchCounted(url) {
    const res = await fetch(url);
    if (!res.ok) throw new Error(url + ': HTTP ' + res.status);
    const reader = res.body.getReader();
    const chunks = [];
    let n = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      n += value.length;
      preloader.loaded += value.length;
      preloader.samples.push(preloader.loaded);
    }
    const out = new Uint8Array(n);
    let at = 0;
    for (const c of chunks) { out.set(c, at); at += c.length; }
    return out.buffer;
  }

  // ---- fonts: the same subset files as the desktop, as web fonts ------------------------------
  const FONTS = [
    ['TwSans', 'NotoSans', 'ttf'], ['TwArabic', 'NotoSansArabic', 'ttf'], ['TwHebrew', 'NotoSansHebrew', 'ttf'],
    ['TwDevanagari', 'NotoSansDevanagari', 'ttf'], ['TwThai', 'NotoSansThai', 'ttf'],
    ['TwCJKsc', 'NotoSansCJKsc', 'otf'], ['TwCJKjp', 'NotoSansCJKjp', 'otf'], ['TwCJKkr', 'NotoSansCJKkr', 'otf'],
  ];
  async function loadFonts(FS) {
    const loads = [];
    for (const [family, file, ext] of FONTS) {
      for (const [weight, name] of [['400', 'Regular'], ['700', 'Bold']]) {
        const bytes = FS.readFile(DATA_PREFIX + 'assets/fonts/' + file + '-' + name + '.' + ext);
        const face = new FontFace(family, bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength), { weight });
        loads.push(face.load().then((f) => document.fonts.add(f)));
      }
    }
    await Promise.all(loads);
  }

  // ---- art: each SVG file decoded once, rasterised once per pixel size ------------------------
  const files = [];                 // id -> { path, img, state: 0 new, 1 loading, 2 ready, 3 bad, shown }
  const rasters = new Map();        // "id:w:h" -> { canvas, bytes, frame, ahead }, least recently used first
  let rasterBytes = 0, frameNo = 0;
  // A phone's memory: about eight full screens of pictures at 2340 x 1080, of which up to five may
  // be made ahead for the scenes a tap may show next.
  const RASTER_CAP = 96 << 20;
  const AHEAD_CAP = 56 << 20;
  // What each frame drew: how many pictures it had to make, and how many it left out because their
  // file was still being decoded (drawn as soon as it arrives). Tests read them.
  const frameStats = { made: 0, missing: 0 };

  // The viewBox stretched to exactly the size asked for, as on the desktop (aspect not kept).
  function stretchable(svg) {
    return svg.replace(/<svg\b([^>]*)>/, (all, attrs) => {
      const box = /viewBox\s*=\s*["']([^"']*)["']/.exec(attrs);
      const clean = attrs.replace(/\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*')/g, '');
      if (!box) return '<svg' + clean + ' preserveAspectRatio="none">';
      const v = box[1].trim().split(/[\s,]+/).map(Number);
      return '<svg' + clean + ' width="' + v[2] + '" height="' + v[3] + '" preserveAspectRatio="none">';
    });
  }
  function loadArt(f) {
    f.state = 1;
    let text;
    try {
      text = new TextDecoder().decode(M.FS.readFile(f.path));
    } catch (e) {
      f.state = 3;
      console.warn('picture ' + f.path + ' cannot be read; it is left out');
      return;
    }
    const url = URL.createObjectURL(new Blob([stretchable(text)], { type: 'image/svg+xml' }));
    const img = new Image();
    img.src = url;
    img.decode().then(() => {
      f.img = img;
      f.state = 2;
      // A picture a frame left out is drawn now; one decoded ahead waits for its scene.
      if (f.shown) { forceDraw = true; wake(); }
      ahead.schedule();
    }, () => {
      f.state = 3;
      console.warn('picture ' + f.path + ' cannot be drawn; it is left out');
    });
  }
  // The picture of file id at w x h pixels, made if it is not kept yet; frame: the frame that
  // draws it, or -1 when it is made ahead.
  function raster(id, w, h, frame) {
    const key = id + ':' + w + ':' + h;
    let r = rasters.get(key);
    if (!r) {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      c.getContext('2d').drawImage(files[id].img, 0, 0, w, h);
      r = { canvas: c, bytes: w * h * 4, frame, ahead: 0 };
      rasters.set(key, r);
      rasterBytes += r.bytes;
      if (frame >= 0) ++frameStats.made;
    } else if (frame >= 0 && r.frame !== frame) {
      rasters.delete(key);  // used again: to the end of the line, the last to go
      rasters.set(key, r);
    }
    if (frame >= 0) r.frame = frame;
    return r;
  }
  function trimRasters() {
    if (rasterBytes <= RASTER_CAP) return;
    // Least recently used first; never one drawn this frame, and what is made ahead for the next
    // tap only once nothing else is left.
    for (const spareAhead of [true, false]) {
      for (const [key, r] of rasters) {
        if (rasterBytes <= RASTER_CAP) return;
        if (r.frame === frameNo || (spareAhead && r.ahead === ahead.round)) continue;
        rasters.delete(key);
        rasterBytes -= r.bytes;
      }
    }
  }

  // ---- making ahead: the pictures of what a tap may show next, made while the player looks -----
  // The module lists them after each change of the stage, the likeliest first (tw_prepare); they
  // are decoded and rasterised at the drawn size one by one at idle moments, up to AHEAD_CAP, so the
  // frame that shows them only copies them. A new list replaces the old one at once.
  const ahead = {
    off: params.get('prepare') === 'off',  // tests: the page as it was without it
    round: 0, queue: [], bytes: 0, asked: false, made: 0,
    begin() { ++this.round; this.queue = []; this.bytes = 0; },
    want(id, w, h) {
      const r = rasters.get(id + ':' + w + ':' + h);
      if (r && r.ahead === this.round) return;  // listed twice
      // Past the budget a file is only decoded: little memory, and the tap does not wait for the file.
      if (this.bytes + w * h * 4 > AHEAD_CAP) {
        if (files[id].state === 0) this.queue.push([id, 0, 0]);
        return;
      }
      this.bytes += w * h * 4;
      if (r) r.ahead = this.round;
      else this.queue.push([id, w, h]);
    },
    schedule() {
      if (this.off || this.asked || !this.queue.length || ended) return;
      this.asked = true;
      const run = (deadline) => { this.asked = false; this.work(deadline); };
      if (window.requestIdleCallback) requestIdleCallback(run, { timeout: 300 });
      else setTimeout(() => run(null), 15);
    },
    work(deadline) {
      const started = performance.now();
      const more = () => (deadline ? deadline.timeRemaining() > 2 : performance.now() - started < 8);
      const decoding = [];  // back in line when their file has arrived (loadArt schedules the rest)
      while (this.queue.length) {
        const item = this.queue.shift();
        const f = files[item[0]];
        if (f.state === 0) loadArt(f);
        if (f.state === 1) { decoding.push(item); continue; }
        if (f.state !== 2 || item[1] === 0) continue;
        raster(item[0], item[1], item[2], -1).ahead = this.round;
        ++this.made;
        if (!more()) break;
      }
      this.queue = decoding.concat(this.queue);
      if (this.queue.some(([id]) => files[id].state !== 1)) this.schedule();
    },
    pending() { return this.queue.length; },
  };
  function rgb(n, a) {
    return 'rgba(' + ((n >> 16) & 255) + ',' + ((n >> 8) & 255) + ',' + (n & 255) + ',' + a + ')';
  }

  // ---- text: laid out by the desktop's rules, shaped and reordered by the browser -------------
  // Noto Sans's line: its ascent and descent in ems, which set every line's height.
  const ASCENT = 1.069, DESCENT = 0.293;
  const measurer = document.createElement('canvas').getContext('2d');
  const texts = new Map();          // key -> { canvas, placeX, placeY, placeW, placeH, frame }
  const RTL_FIRST = /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufeff]/;
  const STRONG = /[\p{L}]/u;
  const BREAKABLE = /[\u0e00-\u0e7f\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]/;

  function families(text, lang) {
    let han = lang === 'ja' ? 'jp' : lang === 'ko' ? 'kr' : 'sc';
    if (/[\u3040-\u30ff]/.test(text)) han = 'jp';
    else if (/[\u1100-\u11ff\uac00-\ud7af]/.test(text)) han = 'kr';
    const cjk = [han].concat(['sc', 'jp', 'kr'].filter((x) => x !== han)).map((x) => 'TwCJK' + x);
    return ['TwSans', 'TwArabic', 'TwHebrew', 'TwDevanagari', 'TwThai'].concat(cjk).join(', ');
  }
  function paragraphRtl(p) {
    for (const ch of p) if (STRONG.test(ch)) return RTL_FIRST.test(ch);
    return false;
  }
  function resolved(align, rtl) { return !rtl || align === 1 ? align : align === 0 ? 2 : 0; }
  function offsetFor(align, room) { return align === 0 ? 0 : align === 2 ? room : room / 2; }

  function wrapLines(p, maxW, width) {
    if (!(maxW > 0)) return [p];
    const words = p.split(' ');
    const lines = [];
    let line = '';
    const push = (word) => {
      const next = line === '' ? word : line + ' ' + word;
      if (line === '' || width(next) <= maxW) { line = next; return; }
      lines.push(line);
      line = word;
    };
    for (const word of words) {
      if (width(word) > maxW && BREAKABLE.test(word)) {
        // A CJK or Thai word too wide for a line breaks between its characters.
        for (const ch of Array.from(word)) {
          const next = line + ch;
          if (line !== '' && width(next) > maxW) { lines.push(line); line = ch; } else line = next;
        }
      } else {
        push(word);
      }
    }
    lines.push(line);
    return lines;
  }

  function attempt(paragraphs, px, bold, wrap, boxW, boxH, fams) {
    measurer.font = (bold ? 'bold ' : '') + px + 'px ' + fams;
    const lines = [];
    const maxW = boxW > 0 ? boxW + 0.5 : 0;
    for (const p of paragraphs) {
      const rtl = paragraphRtl(p);
      measurer.direction = rtl ? 'rtl' : 'ltr';
      const width = (t) => measurer.measureText(t).width;
      for (const t of wrap ? wrapLines(p, maxW, width) : [p]) lines.push({ text: t, rtl, width: Math.round(width(t)) });
    }
    let w = 0;
    for (const l of lines) w = Math.max(w, l.width);
    const lineH = Math.round(px * ASCENT) + Math.round(px * DESCENT);
    const h = lineH * lines.length;
    const fits = !(maxW > 0 && w > maxW) && !(boxH > 0 && h > boxH + 0.5);
    return { fits, lines, w, h, px, lineH };
  }

  function layout(text, size, rgbValue, align, bold, wrap, boxW, boxH, scale, lang) {
    const paragraphs = text.replace(/\r\n?/g, '\n').split('\n');
    const fams = families(text, lang);
    const own = Math.min(1000, Math.max(1, Math.round(size * scale)));
    let a = attempt(paragraphs, own, bold, wrap, boxW, boxH, fams);
    if (!a.fits) {
      // The largest whole-pixel size that fits: wrapping changes with the size, so it is searched.
      let lo = 1, hi = own - 1, best = 1;
      while (lo <= hi) {
        const mid = (lo + hi) >> 1;
        if (attempt(paragraphs, mid, bold, wrap, boxW, boxH, fams).fits) { best = mid; lo = mid + 1; } else hi = mid - 1;
      }
      a = attempt(paragraphs, best, bold, wrap, boxW, boxH, fams);
    }
    let width = a.w;
    let blockAlign = a.lines.length ? resolved(align, a.lines[0].rtl) : align;
    const mixed = a.lines.some((l) => resolved(align, l.rtl) !== blockAlign);
    if (mixed && boxW > 0) { width = Math.max(width, Math.round(boxW)); blockAlign = 1; }
    if (width <= 0 || a.h <= 0) return null;
    // Room around the line boxes for ink that reaches beyond them (marks above Thai, tails below Arabic).
    const padX = Math.ceil(a.px * 0.15), padY = Math.ceil(a.px * 0.5);
    const c = document.createElement('canvas');
    c.width = width + 2 * padX;
    c.height = a.h + 2 * padY;
    const g = c.getContext('2d');
    g.font = (bold ? 'bold ' : '') + a.px + 'px ' + fams;
    g.fillStyle = rgb(rgbValue, 1);
    g.textBaseline = 'alphabetic';
    g.textAlign = 'left';
    let top = padY;
    for (const l of a.lines) {
      g.direction = l.rtl ? 'rtl' : 'ltr';
      g.fillText(l.text, padX + offsetFor(resolved(align, l.rtl), width - l.width), top + Math.round(a.px * ASCENT));
      top += a.lineH;
    }
    const bx = blockAlign === 0 ? 0 : blockAlign === 2 ? boxW - width : (boxW - width) / 2;
    const by = (boxH - a.h) / 2;
    return { canvas: c, x: (bx - padX) / scale, y: (by - padY) / scale };
  }

  function drawTextBlock(text, size, colour, align, bold, wrap, bx, by, bw, bh, a, b, c, d, e, f, alpha, lang) {
    const scale = Math.hypot(c, d);
    if (!(scale > 0) || !(size > 0) || text === '') return;
    const key = [text, size, colour, align, bold, wrap, bw, bh, scale, lang].join('\u0001');
    let t = texts.get(key);
    if (t === undefined) {
      t = layout(text, size, colour, align, bold, wrap, bw * scale, bh * scale, scale, lang);
      texts.set(key, t);
    }
    if (!t) return;
    t.frame = frameNo;
    const px = bx + t.x, py = by + t.y;
    ctx.setTransform(a / scale, b / scale, c / scale, d / scale, e + a * px + c * py, f + b * px + d * py);
    ctx.globalAlpha = alpha;
    ctx.drawImage(t.canvas, 0, 0);
  }

  function drawCheckSquare(selected, colour, x, y, side, a, b, c, d, e, f, alpha) {
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = alpha;
    ctx.strokeStyle = rgb(colour, 1);
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    const u = side / 100;
    ctx.lineWidth = 9 * u;
    ctx.beginPath();
    ctx.roundRect ? ctx.roundRect(x + 7 * u, y + 7 * u, 86 * u, 86 * u, 18 * u) : ctx.rect(x + 7 * u, y + 7 * u, 86 * u, 86 * u);
    ctx.stroke();
    if (selected) {
      ctx.lineWidth = 12 * u;
      ctx.beginPath();
      ctx.moveTo(x + 26 * u, y + 52 * u);
      ctx.lineTo(x + 44 * u, y + 70 * u);
      ctx.lineTo(x + 76 * u, y + 31 * u);
      ctx.stroke();
    }
  }

  // ---- storage ---------------------------------------------------------------------------------
  function storage() {
    try { return window.localStorage; } catch (e) { return null; }
  }

  // ---- sound: WebAudio after the first tap -----------------------------------------------------
  const audio = { ctx: null, buffers: new Map(), music: null, wantMusic: null, token: 0, effects: new Map(), warned: new Set() };
  const vorbis = (() => {
    try { return new Audio().canPlayType('audio/ogg; codecs="vorbis"') !== ''; } catch (e) { return false; }
  })();
  function soundUrl(asset) {
    let p = asset.startsWith(DATA_PREFIX) ? asset.slice(DATA_PREFIX.length) : asset;
    if (!vorbis) p = p.replace(/\.ogg$/, '.mp3');
    return p;
  }
  function soundBuffer(asset) {
    let p = audio.buffers.get(asset);
    if (!p) {
      p = fetch(soundUrl(asset))
        .then((r) => { if (!r.ok) throw new Error('HTTP ' + r.status); return r.arrayBuffer(); })
        .then((bytes) => audio.ctx.decodeAudioData(bytes))
        .catch((e) => {
          if (!audio.warned.has(asset)) { audio.warned.add(asset); console.warn('sound ' + asset + ' cannot be played: ' + e); }
          audio.buffers.delete(asset);
          return null;
        });
      audio.buffers.set(asset, p);
    }
    return p;
  }
  function stopMusic() {
    if (audio.music) { try { audio.music.stop(); } catch (e) { /* already ended */ } audio.music = null; }
  }
  function startMusic() {
    const asset = audio.wantMusic;
    const token = ++audio.token;
    stopMusic();
    if (!asset || !audio.ctx) return;
    soundBuffer(asset).then((buf) => {
      if (!buf || token !== audio.token || audio.wantMusic !== asset) return;
      const src = audio.ctx.createBufferSource();
      src.buffer = buf;
      src.loop = true;
      src.connect(audio.ctx.destination);
      src.start();
      audio.music = src;
    });
  }
  function unlockAudio() {
    if (audio.ctx) {
      if (audio.ctx.state === 'suspended' && !document.hidden) audio.ctx.resume();
      return;
    }
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    audio.ctx = new AC();
    audio.ctx.resume();
    if (audio.wantMusic) startMusic();
  }

  // ---- wake lock -------------------------------------------------------------------------------
  let wantAwake = false, wakeLock = null;
  function keepAwake() {
    wantAwake = true;
    if (wakeLock || document.hidden || !navigator.wakeLock) return;
    navigator.wakeLock.request('screen').then((l) => {
      wakeLock = l;
      l.addEventListener('release', () => { wakeLock = null; });
    }, () => { /* refused (battery saver, no permission): the screen may sleep */ });
  }

  // ---- what the module calls -------------------------------------------------------------------
  window.TarnwickWeb = {
    times,
    preloader,
    seed() { const s = params.get('seed'); return s !== null && /^\d+$/.test(s) ? Number(s) : -1; },
    failed(why) { plainPage(why); },

    beginFrame() {
      ++frameNo;
      frameStats.made = 0;
      frameStats.missing = 0;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    },
    endFrame() {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      trimRasters();
      if (texts.size > 4000) {
        for (const [k, t] of texts) if (!t || t.frame !== frameNo) texts.delete(k);
      }
    },
    artFile(id, path) { files[id] = { path, img: null, state: 0, shown: false }; },
    prepareBegin() { ahead.begin(); },
    prepareWant(id, w, h) { ahead.want(id, w, h); },
    prepareEnd() { ahead.schedule(); },
    art(id, a, b, c, d, e, f, w, h, alpha, shade, glowRgb, glowBlur, glowAlpha, glowStrength) {
      const file = files[id];
      if (!file) return;
      file.shown = true;
      if (file.state === 0) loadArt(file);
      if (file.state !== 2) { ++frameStats.missing; return; }
      const pic = raster(id, w, h, frameNo).canvas;
      ctx.setTransform(a / w, b / w, c / h, d / h, e, f);
      ctx.globalAlpha = alpha;
      if (glowRgb >= 0 && glowBlur > 0) {
        // The glow: the picture's own shape as a soft coloured halo under it.
        ctx.shadowColor = rgb(glowRgb, glowAlpha);
        ctx.shadowBlur = glowBlur;
        for (let i = 0; i < Math.min(3, Math.ceil(glowStrength)); ++i) ctx.drawImage(pic, 0, 0);
        ctx.shadowColor = 'rgba(0,0,0,0)';
        ctx.shadowBlur = 0;
      }
      if (shade < 1) {
        // Dimmed: the picture darkened channel by channel, as the desktop draws it.
        ctx.filter = 'brightness(' + shade + ')';
        ctx.drawImage(pic, 0, 0);
        ctx.filter = 'none';
      } else {
        ctx.drawImage(pic, 0, 0);
      }
    },
    text(kind, selected, text, size, colour, align, bold, wrap, bx, by, bw, bh, a, b, c, d, e, f, alpha, lang) {
      if (kind === 0) {
        drawTextBlock(text, size, colour, align, bold, wrap, bx, by, bw, bh, a, b, c, d, e, f, alpha, lang);
        return;
      }
      // A check box: its square takes 0.8 of the text size, the label starts 1.35 squares in.
      let side = size * 0.8;
      if (bh > 0) side = Math.min(side, bh);
      drawCheckSquare(selected, colour, bx, by + (bh - side) / 2, side, a, b, c, d, e, f, alpha);
      const labelX = bx + side * 1.35;
      let labelW = 0;
      if (bw > 0) { labelW = bx + bw - labelX; if (labelW <= 0) return; }
      drawTextBlock(text, size, colour, align, bold, wrap, labelX, by, labelW, bh, a, b, c, d, e, f, alpha, lang);
    },

    storageGet(key) {
      const s = storage();
      if (!s) return undefined;
      try { return s.getItem(key); } catch (e) { return undefined; }
    },
    storageSet(key, text) {
      const s = storage();
      if (!s) return false;
      try { s.setItem(key, text); return true; } catch (e) { return false; }
    },
    storageMove(from, to) {
      const s = storage();
      if (!s) return false;
      try {
        const v = s.getItem(from);
        if (v !== null) s.setItem(to, v);
        s.removeItem(from);
        return true;
      } catch (e) { return false; }
    },
    cannotKeepCalls: 0,
    cannotKeepProgress() {
      ++window.TarnwickWeb.cannotKeepCalls;
      noticeOnce('Progress cannot be kept in this browser: its storage is full or turned off. The game plays on, ' +
                 'but what you reach lasts only until the page is closed.');
    },

    effectsPlayed: 0,
    playMusic(asset) { audio.wantMusic = asset; if (audio.ctx) startMusic(); },
    playEffect(asset) {
      if (!audio.ctx || audio.ctx.state !== 'running') return;
      soundBuffer(asset).then((buf) => {
        if (!buf) return;
        const old = audio.effects.get(asset);
        if (old) { try { old.stop(); } catch (e) { /* ended */ } }
        const src = audio.ctx.createBufferSource();
        src.buffer = buf;
        src.connect(audio.ctx.destination);
        src.onended = () => { if (audio.effects.get(asset) === src) audio.effects.delete(asset); };
        src.start();
        audio.effects.set(asset, src);
        ++window.TarnwickWeb.effectsPlayed;
      });
    },
    stopSounds() {
      audio.wantMusic = null;
      ++audio.token;
      stopMusic();
      for (const src of audio.effects.values()) { try { src.stop(); } catch (e) { /* ended */ } }
      audio.effects.clear();
    },

    openLink(url) {
      // Only https links reach here (the module checks them); the new page gets no handle on this one.
      if (!/^https:\/\//.test(url)) return;
      window.open(url, '_blank', 'noopener,noreferrer');
    },

    // Tests.
    inspect(command) { return M ? M.ccall('tw_inspect', 'string', ['string'], [command]) : 'error: not started'; },
    advance(ms) {
      if (!M) return;
      M._tw_advance(ms);
      virtualNow += ms;
      wake();
    },
    musicPlaying() { return audio.music !== null; },
    pendingPictures() { return files.filter((f) => f && f.state === 1).length; },
    drawnFrames() { return frameNo; },
    wakes() { return pace.wakes; },
    madeAhead() { return ahead.made; },
    aheadPending() { return ahead.pending(); },
    rasterBytes() { return rasterBytes; },
    // A tap at stage point x, y as a finger gives it, timed to the end of the first frame that shows
    // every picture of what it brought (ms), with the frames that took and the pictures they made;
    // blitMs: one full-canvas drawImage (median of 15) measured just before, the unit of the ratio.
    timeTap(x, y) {
      const spare = document.createElement('canvas');
      spare.width = canvas.width;
      spare.height = canvas.height;
      spare.getContext('2d').fillRect(0, 0, 1, 1);
      const blits = [];
      for (let i = 0; i < 15; ++i) {
        const t = performance.now();
        ctx.drawImage(spare, 0, 0);
        ctx.getImageData(0, 0, 1, 1);  // the copy is done, not only queued
        blits.push(performance.now() - t);
      }
      blits.sort((a, b) => a - b);
      forceDraw = true;
      return new Promise((resolve) => {
        const before = frameNo;
        const t0 = performance.now();
        let made = 0;
        const end = TarnwickWeb.endFrame;
        TarnwickWeb.endFrame = function () {
          end.call(this);
          made += frameStats.made;
          if (frameStats.missing) return;
          ctx.getImageData(0, 0, 1, 1);
          TarnwickWeb.endFrame = end;
          resolve({ ms: performance.now() - t0, blitMs: blits[7], frames: frameNo - before, made });
        };
        beforeInput();
        M._tw_pointer(1, x, y);
        M._tw_pointer(2, x, y);
        afterInput();
      });
    },
  };

  // ---- input -----------------------------------------------------------------------------------
  let activePointer = null;
  function stagePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * STAGE_W / Math.max(1, r.width), (e.clientY - r.top) * STAGE_H / Math.max(1, r.height)];
  }
  // Input runs at the time it comes, whatever the loop slept through, and wakes it to draw.
  function beforeInput() { if (M) M._tw_sync(gameNow()); }
  function afterInput() {
    if (manualClock && M) M._tw_advance(0);
    wake();
  }
  function wireInput() {
    canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      unlockAudio();
      if (activePointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      activePointer = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is already gone */ }
      const [x, y] = stagePoint(e);
      beforeInput();
      M._tw_pointer(1, x, y);
      afterInput();
    });
    canvas.addEventListener('pointermove', (e) => {
      // A mouse hovers with no button down; a finger counts only while it is the one down.
      if (activePointer === null ? e.pointerType !== 'mouse' : e.pointerId !== activePointer) return;
      const [x, y] = stagePoint(e);
      beforeInput();
      M._tw_pointer(0, x, y);
      afterInput();
    });
    const release = (e) => {
      if (e.pointerId !== activePointer) return;
      activePointer = null;
      const [x, y] = stagePoint(e);
      beforeInput();
      M._tw_pointer(2, x, y);
      afterInput();
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());

    // The back button: one entry of our own stays on top of the history; going back from it is the back key.
    history.replaceState({ tarnwick: 'base' }, '');
    history.pushState({ tarnwick: 'game' }, '');
    window.addEventListener('popstate', () => {
      if (ended) return;
      beforeInput();
      if (M._tw_back()) history.pushState({ tarnwick: 'game' }, '');
      else history.back();
      afterInput();
    });
    window.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.repeat) { e.preventDefault(); beforeInput(); M._tw_back(); afterInput(); }
    });

    let active = !document.hidden;
    const focus = (now) => {
      if (now === active || ended) return;
      active = now;
      if (audio.ctx) { if (now) audio.ctx.resume(); else audio.ctx.suspend(); }
      beforeInput();
      M._tw_focus(now ? 1 : 0);
      afterInput();
      if (now && wantAwake) keepAwake();
    };
    window.addEventListener('resize', wake);
    document.addEventListener('visibilitychange', () => focus(!document.hidden));
    window.addEventListener('pagehide', () => focus(false));
    window.addEventListener('pageshow', () => focus(!document.hidden));
  }

  function exitGame() {
    TarnwickWeb.stopSounds();
    if (wakeLock) wakeLock.release();
    window.close();  // an installed app closes; a tab opened by the player stays, so it says so
    plainPage('Tarnwick has closed. Reload the page to play again.');
  }

  // ---- the loop: it runs only while the game has something to do ------------------------------
  // After each frame the game says how long it may sleep (tw_wait): a display frame while something
  // moves, a timer until the next thing due, or nothing at all on a still scene, where only input,
  // a picture that arrives, a resize or the page coming back wakes it (wake). A phone's battery
  // is spent on what the player sees change, never on a scene left alone.
  const pace = { frameAsked: false, timer: null, wakes: 0 };
  const gameNow = () => (manualClock ? virtualNow : performance.now());
  function wake() {
    if (ended || !M || pace.frameAsked) return;
    if (pace.timer !== null) { clearTimeout(pace.timer); pace.timer = null; }
    pace.frameAsked = true;
    requestAnimationFrame(() => { pace.frameAsked = false; frame(); });
  }
  function frame() {
    if (ended) return;
    ++pace.wakes;
    fitCanvas();
    const force = forceDraw;
    forceDraw = false;
    const r = M._tw_frame(gameNow(), canvas.width, canvas.height, force ? 1 : 0);
    if (times.firstGameFrame === undefined) times.firstGameFrame = performance.now();
    if (r & 2 && !wantAwake) keepAwake();
    if (r & 1) { exitGame(); return; }
    const wait = M._tw_wait();
    // Between frames with nothing gliding: what a tap may show next is made while the player looks
    // (the module lists it again only when the stage has changed).
    if (wait !== 0 && !ahead.off) M._tw_prepare(canvas.width, canvas.height);
    // On the tests' own clock time moves only when they move it (advance wakes the loop then).
    if (wait < 0 || manualClock) return;
    if (wait <= 16) { wake(); return; }
    // The timer does the work itself: one wake-up for one thing due. A little late rather than
    // early, so the thing is due when it runs.
    pace.timer = setTimeout(() => { pace.timer = null; frame(); }, Math.ceil(wait) + 1);
  }

  // ---- start -----------------------------------------------------------------------------------
  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      plainPage('Tarnwick needs a browser with WebAssembly, which this one lacks or has turned off. ' +
                'A current Chrome, Firefox, Safari or Edge plays it.');
      return;
    }
    let preloading = true;
    const tick = () => { if (!preloading || ended) return; drawPreloader(); requestAnimationFrame(tick); };
    drawPreloader();
    requestAnimationFrame(tick);
    loadPicture('preloader/bg_preloader.svg').then((img) => { preloader.bg = img; });
    loadPicture('preloader/bar_fill.svg').then((img) => { preloader.bar = img; });

    let wasm, data;
    try {
      const bundle = await (await fetch('bundle.json')).json();
      preloader.total = bundle.files['tarnwick.wasm'] + bundle.files['tarnwick.data'];
      [wasm, data] = await Promise.all([fetchCounted('tarnwick.wasm'), fetchCounted('tarnwick.data')]);
    } catch (e) {
      plainPage('Tarnwick could not be loaded (' + e.message + '). Check the connection and reload the page.');
      return;
    }
    drawPreloader();
    times.bundleLoaded = performance.now();

    window.Module = {
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      preRun: [function () {
        // After the package is in the file system: the fonts must be ready before any text is measured.
        const mod = window.Module;
        mod.addRunDependency('tarnwick-fonts');
        Promise.resolve().then(() => loadFonts(mod.FS)).then(
          () => mod.removeRunDependency('tarnwick-fonts'),
          (e) => plainPage('The game\'s fonts could not be loaded (' + e + '). Reload the page.'));
      }],
      onRuntimeInitialized() {
        M = window.Module;
        preloading = false;
        times.moduleReady = performance.now();
        wireInput();
        wake();
        if ('serviceWorker' in navigator) {
          navigator.serviceWorker.register('sw.js').catch(() => { /* storage turned off: no offline copy */ });
        }
      },
      onAbort: (what) => plainPage('Tarnwick stopped (' + what + '). Reload the page to play again.'),
    };
    for (const src of ['tarnwick-data.js', 'tarnwick.js']) {
      await new Promise((resolve, reject) => {
        const s = document.createElement('script');
        s.src = src;
        s.onload = resolve;
        s.onerror = () => reject(new Error(src));
        document.body.appendChild(s);
      }).catch((e) => plainPage('Tarnwick could not be loaded (' + e.message + '). Reload the page.'));
      if (ended) return;
    }
  }

  start();
})();
