// The browser build in Debian's Chromium, headless: the page loads and draws, follows the window,
// keeps its saves in IndexedDB through reloads and a killed browser, starts and plays without a
// database (its saves then last for the visit), quits on the Back key, gets its WebGL context
// back, starts its sound at the first click, reads a game pad, and a scripted mouse and finger
// join the first dots of page 1.
//
//   node tests/web/browser_test.js        (CTest runs it; exit status 77 = skipped)
// DOTS_WEB_BUILD names the browser build (default build-web beside the sources), DOTS_CHROMIUM the
// browser (default /usr/bin/chromium).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');

const repo = path.resolve(__dirname, '../..');
const webBuild = path.resolve(process.env.DOTS_WEB_BUILD || path.join(repo, 'build-web'));
const chromiumPath = process.env.DOTS_CHROMIUM || '/usr/bin/chromium';
const SKIPPED = 77;

function skip(why) {
  console.log(`browser tests skipped: ${why}`);
  process.exit(SKIPPED);
}
if (!fs.existsSync(path.join(webBuild, 'index.html')) || !fs.existsSync(path.join(webBuild, 'dots.wasm')))
  skip(`no browser build in ${webBuild} (make web builds it)`);
if (!fs.existsSync(chromiumPath)) skip(`no browser at ${chromiumPath}`);
let chromium;
try {
  ({ chromium } = require('playwright-core'));
} catch {
  skip('playwright-core is not installed (scripts/setup.sh runs npm ci in tests/web)');
}
const { serve } = require(path.join(repo, 'web/serve.js'));

// As TOOLCHAIN.md says: software WebGL 2, sound without a click, nothing fetched from outside.
const browserArgs = ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const TIMEOUT = 30000;

let server, url, browser;

before(async () => {
  ({ server, url } = await serve(webBuild));
  browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: browserArgs });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// --- helpers ---------------------------------------------------------------------------------

// Reads the canvas at every frame the game draws until it shows the game's picture, and notes
// when that was (window.firstPictureAt, milliseconds since navigation). Runs before the page's
// own scripts: it wraps the page's frame callback as the loader sets it.
function watchForFirstPicture() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (m) => {
      module = m;
      const told = m.onFramePresented;
      if (!told || told.watched) return;
      m.onFramePresented = function (frames) {
        told(frames);
        if (window.firstPictureAt) return;
        const canvas = document.getElementById('canvas');
        const copy = document.createElement('canvas');
        copy.width = 32;
        copy.height = 32;
        const g = copy.getContext('2d');
        g.drawImage(canvas, 0, 0, 32, 32);
        const pixels = g.getImageData(0, 0, 32, 32).data;
        const colours = new Set();
        for (let i = 0; i < pixels.length; i += 4) colours.add(`${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`);
        if (colours.size >= 8) window.firstPictureAt = performance.now();
      };
      m.onFramePresented.watched = true;
    },
  });
}

// Opens the game in a new page of `context` and waits for its first frame. `problems` collects
// failed requests and page errors; `log` the console.
async function openGame(context, target = url) {
  const page = await context.newPage();
  const problems = [];
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  await page.goto(target);
  await waitForFrame(page, 1);
  return { page, problems, log };
}

function presentedFrames(page) {
  return page.evaluate(() => (window.dotsTimings && window.dotsTimings.presentedFrames) || 0);
}

async function waitForFrame(page, atLeast) {
  await page.waitForFunction((n) => window.dotsTimings && window.dotsTimings.presentedFrames >= n, atLeast,
                             { timeout: TIMEOUT });
}

// What the canvas shows now: its size and how many different colours a grid of samples finds.
function canvasPicture(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const g = copy.getContext('2d');
    g.drawImage(canvas, 0, 0);
    const pixels = g.getImageData(0, 0, copy.width, copy.height).data;
    const colours = new Set();
    const steps = 24;
    for (let j = 0; j < steps; ++j) {
      for (let i = 0; i < steps; ++i) {
        const x = Math.floor((i + 0.5) * copy.width / steps), y = Math.floor((j + 0.5) * copy.height / steps);
        const at = (y * copy.width + x) * 4;
        colours.add(`${pixels[at]},${pixels[at + 1]},${pixels[at + 2]},${pixels[at + 3]}`);
      }
    }
    return { width: canvas.width, height: canvas.height, colours: colours.size };
  });
}

async function assertDrawn(page, what) {
  const picture = await canvasPicture(page);
  // The background alone has a sky, hills, a sun and clouds: far more than a handful of colours.
  assert.ok(picture.colours >= 8, `${what}: the canvas shows only ${picture.colours} colours`);
  return picture;
}

function hook(page, name, ...args) {
  return page.evaluate(([n, a]) => Module.ccall(n, 'string', a.map(() => 'string'), a), [name, args]);
}

async function storedPrefs(page) {
  return JSON.parse(await hook(page, 'dots_debug_prefs'));
}

// Where the named object is, in the page's CSS pixels; null when it is not in the scene.
async function objectOnPage(page, objectPath) {
  const at = JSON.parse(await hook(page, 'dots_debug_point', objectPath));
  if (!at) return null;
  return page.evaluate((p) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left + p.x / p.width * r.width, y: r.top + (1 - p.y / p.height) * r.height };
  }, at);
}

function writeBacks(page) {
  return page.evaluate(() => Module.dotsStorage.written);
}

async function waitForWriteBacks(page, moreThan) {
  await page.waitForFunction((n) => Module.dotsStorage.written > n && !Module.dotsStorage.writing, moreThan,
                             { timeout: TIMEOUT });
}

// What the browser does when the player switches to another tab or app ('hidden') and back.
function setVisibility(page, state) {
  return page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

// Hides and shows the page once, so that the game saves; waits until the save is in IndexedDB.
// Once a write-back has happened and none is under way, IndexedDB holds what the game last wrote.
// (A save that would write what the file already holds writes nothing, so a save need not add one.)
async function waitForWritesSettled(page) {
  await page.waitForFunction(() => Module.dotsStorage.written > 0 && !Module.dotsStorage.writing, null,
                             { timeout: TIMEOUT });
}

// Pausing saves; its write-back, when there is one, starts before the pause returns.
async function saveNow(page) {
  await setVisibility(page, 'hidden');
  await setVisibility(page, 'visible');
  await waitForWritesSettled(page);
}

// Lets the browser run `count` display frames: each one a frame the game would have had, were it running.
function browserFrames(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const step = () => (--n > 0 ? requestAnimationFrame(step) : resolve());
    requestAnimationFrame(step);
  }), count);
}

// Waits until the game has run `count` more frames (drawn or not: a still scene draws nothing).
async function waitForGameFrames(page, count) {
  const target = JSON.parse(await hook(page, 'dots_debug_scene')).frame + count;
  await page.waitForFunction((n) => JSON.parse(Module.ccall('dots_debug_scene', 'string', [], [])).frame >= n, target,
                             { timeout: TIMEOUT });
}

async function waitForLine(page, log, text) {
  for (let waited = 0; waited < TIMEOUT && !log.some((line) => line.includes(text)); waited += 50)
    await page.waitForTimeout(50);
}

// The dots of a page are scene objects "1", "2", ... under "app/level" (the puzzle's PageDot).
const dotProgressKey = /^(u\d+_)?d_\d+$/;  // the last dot joined, mode 1 at difficulty 0

// Where the first three dots of the page are, once they are there.
async function firstDots(page) {
  await page.waitForFunction(() => Module.ccall('dots_debug_point', 'string', ['string'], ['level/3']) !== 'null',
                             null, { timeout: TIMEOUT });
  const dots = [];
  for (const dot of ['1', '2', '3']) dots.push(await objectOnPage(page, `level/${dot}`));
  return dots;
}

// The last dot joined that the saved configuration holds (0 for none).
async function lastJoined(page) {
  const prefs = await storedPrefs(page);
  return Math.max(0, ...Object.entries(prefs).filter(([k]) => dotProgressKey.test(k)).map(([, v]) => v));
}

async function waitForSavedDot(page, dot) {
  for (let waited = 0; waited < TIMEOUT && (await lastJoined(page)) < dot; waited += 50) await page.waitForTimeout(50);
}

// A child's finger or the mouse: down on the first dot, slide over the next ones, lift.
const slides = {
  mouse: async (page, dots) => {
    await page.mouse.move(dots[0].x, dots[0].y);
    await page.mouse.down();
    for (const d of dots.slice(1)) await page.mouse.move(d.x, d.y, { steps: 8 });
    await page.mouse.up();
  },
  touch: async (page, dots) => {
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
    await touch('touchStart', dots[0]);
    for (let i = 1; i < dots.length; ++i) {
      const from = dots[i - 1], to = dots[i];
      for (let k = 1; k <= 8; ++k)
        await touch('touchMove', { x: from.x + (to.x - from.x) * k / 8, y: from.y + (to.y - from.y) * k / 8 });
    }
    await touch('touchEnd');
  },
};

// --- tests -----------------------------------------------------------------------------------

test('the page loads with nothing missing and the first frames draw the game', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  await context.addInitScript(watchForFirstPicture);
  const { page, problems } = await openGame(context);
  await page.waitForFunction(() => window.firstPictureAt, null, { timeout: TIMEOUT });
  const timings = await page.evaluate(() => ({ ...window.dotsTimings, picture: window.firstPictureAt }));
  console.log(`# after navigation: bundles fetched ${timings.bundlesFetched.toFixed(0)} ms, first frame ` +
              `${timings.firstFrame.toFixed(0)} ms, the game's picture ${timings.picture.toFixed(0)} ms`);
  const picture = await assertDrawn(page, 'the first frames');
  assert.deepEqual([picture.width, picture.height], [640, 360]);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).pointerEvents), 'none',
               'the progress bar is put away at the first frame');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the canvas follows the window and the pixel ratio, and a hidden canvas keeps its size', { timeout: TIMEOUT },
     async () => {
  const context = await browser.newContext({ viewport: { width: 480, height: 270 }, deviceScaleFactor: 2 });
  const { page } = await openGame(context);
  assert.deepEqual(Object.values(await canvasPicture(page)).slice(0, 2), [960, 540]);

  const frames = await presentedFrames(page);
  await page.setViewportSize({ width: 400, height: 300 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 800, null, { timeout: TIMEOUT });
  await waitForFrame(page, frames + 1);
  const resized = await assertDrawn(page, 'after the resize');
  assert.equal(resized.height, 600);

  const screen = async () => {
    const at = JSON.parse(await hook(page, 'dots_debug_point', 'camera'));
    return [at.width, at.height];
  };
  assert.deepEqual(await screen(), [800, 600]);
  await page.evaluate(() => { document.getElementById('canvas').style.display = 'none'; });
  await waitForGameFrames(page, 10);  // each frame measures the canvas
  assert.deepEqual(await screen(), [800, 600], 'the game keeps the last good size while the canvas has none');
  await page.evaluate(() => { document.getElementById('canvas').style.display = ''; });
  await page.setViewportSize({ width: 500, height: 300 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 1000, null, { timeout: TIMEOUT });
  await assertDrawn(page, 'shown again');
  await context.close();
});

test('a save goes to IndexedDB at once and the reloaded page reads it back', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const { page } = await openGame(context);
  await saveNow(page);
  const saved = await storedPrefs(page);
  assert.ok(Object.keys(saved).length > 0, 'the pause saved the configuration');

  // The database holds exactly what the game wrote, while the page is still open.
  const inDatabase = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const keys = store.getAllKeys();
      keys.onsuccess = () => {
        const result = {};
        let pending = keys.result.length;
        if (!pending) resolve(result);
        keys.result.forEach((key) => {
          const one = store.get(key);
          one.onsuccess = () => {
            const f = one.result;
            if (f.contents) {
              // The file system hands the database signed or unsigned bytes: compare them unsigned.
              const stored = new Uint8Array(f.contents.buffer, f.contents.byteOffset, f.contents.length);
              const onDisk = Module.FS.readFile(key);
              result[key] = onDisk.length === stored.length && onDisk.every((b, i) => b === stored[i]);
            }
            if (--pending === 0) resolve(result);
          };
        });
      };
    };
  }));
  assert.ok(Object.keys(inDatabase).length > 0, 'files of the data folder are in IndexedDB');
  for (const [file, equal] of Object.entries(inDatabase)) assert.ok(equal, `${file} in IndexedDB is the file on disk`);

  await page.reload();
  await waitForFrame(page, 1);
  assert.deepEqual(await storedPrefs(page), saved);
  await context.close();
});

test('a save outlives a browser that is killed', { timeout: 2 * TIMEOUT }, async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dots-browser-'));
  // A browser of our own, so that it can be killed without a goodbye: no pagehide, no quit.
  const launch = () => new Promise((resolve, reject) => {
    // Like playwright's own launch: no sandbox (it refuses to start as root with one).
    const args = ['--headless=new', '--no-sandbox', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
                  ...browserArgs, 'about:blank'];
    const child = spawn(chromiumPath, args, { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
    let text = '';
    child.stderr.on('data', (d) => {
      text += d;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) {
        child.stderr.removeAllListeners('data');
        child.stderr.resume();
        resolve({ child, endpoint: found[1] });
      }
    });
    child.once('exit', (code) => reject(new Error(`the browser ended early (${code}): ${text}`)));
  });
  const kill = (child) => new Promise((resolve) => {
    child.removeAllListeners('exit');
    child.once('exit', resolve);
    process.kill(-child.pid, 'SIGKILL');  // the browser and its helper processes, started here
  });
  try {
    let { child, endpoint } = await launch();
    let cdp = await chromium.connectOverCDP(endpoint);
    let { page } = await openGame(cdp.contexts()[0]);
    await saveNow(page);
    const saved = await storedPrefs(page);
    await kill(child);

    ({ child, endpoint } = await launch());
    cdp = await chromium.connectOverCDP(endpoint);
    ({ page } = await openGame(cdp.contexts()[0]));
    assert.deepEqual(await storedPrefs(page), saved);
    await kill(child);
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

// Browsers that offer no database (some private windows, pages opened from a file) refuse it at
// once, while the program is still starting, or answer the request with an error a little later.
const refusedDatabases = {
  'at once': () => {
    indexedDB.open = () => { throw new DOMException('IndexedDB is not available here', 'InvalidStateError'); };
  },
  'with an error': () => {
    indexedDB.open = () => {
      const request = { error: new DOMException('IndexedDB is not available here', 'UnknownError') };
      setTimeout(() => request.onerror({ type: 'error', target: request, preventDefault() {} }));
      return request;
    };
  },
};

for (const [how, refuse] of Object.entries(refusedDatabases)) {
  test(`a browser that refuses the database ${how} still starts the game, which plays and keeps its saves for the visit`,
       { timeout: 2 * TIMEOUT }, async () => {
    const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
    await context.addInitScript(refuse);
    const { page, log, problems } = await openGame(context);
    assert.ok(log.some((line) => line.includes('the data folder is kept for this visit only')),
              'the game says its saves last for this visit only');
    await assertDrawn(page, 'the first frames');

    await slides.mouse(page, await firstDots(page));
    await waitForSavedDot(page, 3);
    assert.equal(await lastJoined(page), 3, 'three dots joined and saved in the page');
    assert.deepEqual(await page.evaluate(() => [Module.dotsStorage.written, Module.dotsStorage.failed]), [0, 0],
                     'no save is sent to a database that is not there');
    assert.deepEqual(problems, []);

    await page.reload();
    await waitForFrame(page, 1);
    assert.equal(await lastJoined(page), 0, 'a new visit starts afresh');
    await context.close();
  });
}

test('the Back key quits: the game saves, stops, and leaves its last frame', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const { page, log } = await openGame(context);
  await page.keyboard.press('Escape');
  await waitForLine(page, log, 'web: the game has quit');
  assert.ok(log.some((line) => line.includes('web: the game has quit')), 'the game says it has quit');
  await waitForWritesSettled(page);
  const saved = await storedPrefs(page);
  const frames = await presentedFrames(page);
  await page.setViewportSize({ width: 600, height: 360 });
  await browserFrames(page, 20);  // a running game would have drawn the new size in the first of them
  assert.equal(await presentedFrames(page), frames, 'no frames after quitting');
  await assertDrawn(page, 'after quitting');
  await page.reload();
  await waitForFrame(page, 1);
  assert.deepEqual(await storedPrefs(page), saved, 'what the game held when it quit is what it reads back');
  await context.close();
});

test('a lost WebGL context comes back and the game draws again', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const { page, log } = await openGame(context);
  const framesBefore = await page.evaluate(() => {
    const lose = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 100);
    return window.dotsTimings.presentedFrames;
  });
  // Nothing in the scene changes meanwhile: the frame after the return is drawn because of it.
  await waitForFrame(page, framesBefore + 1);
  assert.ok(log.some((line) => line.includes('the WebGL context is back')), 'the host saw the context come back');
  await assertDrawn(page, 'after the context came back');
  await context.close();
});

test('the sound waits for the first click, as browsers want', { timeout: TIMEOUT }, async () => {
  // This browser keeps the default rule: no sound before the player has done something. The page
  // is only watched, never evaluated in, before the click: playwright evaluates as a user gesture.
  const strict = await chromium.launch({ executablePath: chromiumPath, headless: true,
                                         args: browserArgs.filter((a) => !a.startsWith('--autoplay-policy')) });
  try {
    const context = await strict.newContext({ viewport: { width: 640, height: 360 } });
    // Thirty display frames after the game opens its sound, a line says that they have passed.
    await context.addInitScript(() => {
      const Original = window.AudioContext;
      window.AudioContext = function (...args) {
        const c = new Original(...args);
        console.log(`sound: ${c.state}`);
        c.addEventListener('statechange', () => console.log(`sound: ${c.state}`));
        let frames = 30;
        const count = () => (--frames > 0 ? requestAnimationFrame(count) : console.log('30 frames since the sound opened'));
        requestAnimationFrame(count);
        return c;
      };
    });
    const page = await context.newPage();
    const sound = [];
    page.on('console', (m) => { if (m.text().startsWith('sound: ')) sound.push(m.text().slice(7)); });
    const framesLater = page.waitForEvent('console', { predicate: (m) => m.text() === '30 frames since the sound opened',
                                                       timeout: TIMEOUT });
    await page.goto(url);
    await framesLater;
    assert.deepEqual(sound, ['suspended'], 'the game opened its sound, and the browser holds it back');
    await page.mouse.click(320, 180);
    for (let i = 0; i < 100 && !sound.includes('running'); ++i) await page.waitForTimeout(50);
    assert.deepEqual(sound, ['suspended', 'running']);
  } finally {
    await strict.close();
  }
});

test('a game pad connects, takes over the input and steers the brush', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  // A pad in the browser's standard layout, as the Gamepad API reports one.
  await context.addInitScript(() => {
    const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                  axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad, null, null, null];
  });
  const { page, log } = await openGame(context);
  const logged = async (line) => {
    for (let i = 0; i < 100 && !log.includes(line); ++i) await page.waitForTimeout(50);
    assert.ok(log.includes(line), `the game logs "${line}"`);
  };
  await logged('controller 1 connected');
  const press = (pressed) => page.evaluate((p) => { testPad.buttons[0].pressed = p; testPad.buttons[0].value = p ? 1 : 0; }, pressed);
  await press(true);
  await logged('Controller');  // a held button makes the pad the game's input
  await press(false);

  const brush = async () => JSON.parse(await hook(page, 'dots_debug_point', 'cursor'));
  const before = await brush();
  await page.evaluate(() => { testPad.axes[0] = 1; });  // the left stick to the right
  await page.waitForTimeout(500);
  await page.evaluate(() => { testPad.axes[0] = 0; });
  assert.ok((await brush()).x > before.x + 10, 'the brush moved right');
  await context.close();
});


for (const [input, slide] of Object.entries(slides)) {
  test(`a scripted ${input} joins the first dots of page 1, and a reload keeps them`, { timeout: 2 * TIMEOUT }, async () => {
    const context = await browser.newContext({ viewport: { width: 960, height: 540 }, hasTouch: input === 'touch' });
    const { page } = await openGame(context);
    const before = await writeBacks(page);
    await slide(page, await firstDots(page));

    // The game saves shortly after a change; then the save goes to IndexedDB.
    await waitForSavedDot(page, 3);
    assert.equal(await lastJoined(page), 3, 'three dots joined and saved');
    await waitForWriteBacks(page, before);

    await page.reload();
    await waitForFrame(page, 1);
    assert.equal(await lastJoined(page), 3, 'the reloaded page knows the dots joined');
    await context.close();
  });
}

test('a finished picture is kept in the game\'s storage and is still there after a reload', { timeout: 3 * TIMEOUT },
     async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  const { page, log } = await openGame(context);
  await firstDots(page);
  const dots = [];
  for (let d = 1; d <= 12; ++d) dots.push(await objectOnPage(page, `level/${d}`));  // page 1 has 12 dots
  await slides.mouse(page, dots);
  await waitForSavedDot(page, 12);
  await page.waitForTimeout(6000);  // the celebration is over, the pots are out

  // Page 1's four regions, each from a pot of its own (the middle of a region's bounds lies inside it).
  const tap = async (objectPath) => {
    const at = await objectOnPage(page, objectPath);
    await page.mouse.click(at.x, at.y);
    await waitForGameFrames(page, 3);
  };
  const before = await writeBacks(page);
  for (let region = 1; region <= 4; ++region) {
    await tap(`color${region}`);
    await tap(`level/el${region}`);
  }
  await waitForLine(page, log, 'pictures: the finished page 1 is kept in /data/pictures/page01-numbers-');
  const kept = JSON.parse(await hook(page, 'dots_kept_pictures_for_grown_ups'));
  assert.equal(kept.length, 1, `one picture kept: ${JSON.stringify(kept)}\n${log.join('\n')}`);
  assert.ok(kept[0].bytes > 10000, 'a whole picture, not an empty file');
  await waitForWriteBacks(page, before);

  await page.reload();
  await waitForFrame(page, 1);
  assert.deepEqual(JSON.parse(await hook(page, 'dots_kept_pictures_for_grown_ups')), kept,
                   'the reloaded game has the picture in its storage');
  await context.close();
});
