// The browser build in Debian's Chromium, headless: the page loads and draws its first screen before
// the other bundles have arrived (a menu opened before its pictures waits on the loading screen),
// the server sends the build's brotli or gzip copies, the page checks every file it fetches and
// says so plainly when one fails,
// keeps playing offline from its own cache once visited, can be installed, follows the window,
// keeps its saves in IndexedDB through reloads and a killed browser, starts and plays without a
// database (its saves then last for the visit), shows a "tap to play again" overlay on the Back key,
// keeps its sound silent while hidden, gets its WebGL context back, starts its sound at the first
// click, reads a game pad, and a scripted mouse and finger join the first dots of page 1.
//
//   node tests/web/browser_test.js        (CTest runs it; exit status 77 = skipped)
// DOTS_WEB_BUILD names the browser build (default build-web beside the sources; its site is in
// site/), DOTS_CHROMIUM the browser (default /usr/bin/chromium); DOTS_WEB_SCREENSHOTS a folder for
// the screenshots of the loading screen, a failure, the Back overlay and a phone held upright.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const { spawn } = require('child_process');
const zlib = require('zlib');

const repo = path.resolve(__dirname, '../..');
const webBuild = path.resolve(process.env.DOTS_WEB_BUILD || path.join(repo, 'build-web'));
const site = path.join(webBuild, 'site');
const chromiumPath = process.env.DOTS_CHROMIUM || '/usr/bin/chromium';
const SKIPPED = 77;

function skip(why) {
  console.log(`browser tests skipped: ${why}`);
  process.exit(SKIPPED);
}
if (!fs.existsSync(path.join(site, 'index.html')) || !fs.existsSync(path.join(site, 'dots.wasm')))
  skip(`no browser site in ${site} (make web builds it)`);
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
  ({ server, url } = await serve(site));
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

// Screenshots for people to look at, when DOTS_WEB_SCREENSHOTS names a folder for them.
const screenshots = process.env.DOTS_WEB_SCREENSHOTS;
async function shoot(page, name) {
  if (!screenshots) return;
  fs.mkdirSync(screenshots, { recursive: true });
  await page.screenshot({ path: path.join(screenshots, `${name}.png`) });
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

test('the game\'s log lines are information, not warnings', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => { if (m.text().startsWith('web: ')) lines.push(m.type()); });
  await page.goto(url);
  await waitForFrame(page, 1);
  assert.ok(lines.length > 0, 'the game logs as it starts');
  assert.deepEqual([...new Set(lines)], ['info']);
  await context.close();
});

test('the loading screen and a phone held upright look right', { timeout: TIMEOUT }, async () => {
  // The loading screen, held while the largest bundle is on its way.
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const release = await holdRequests(context, '**/assets/builtin.bndl');
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('loading-fill').style.width !== '0px' &&
                             document.getElementById('loading-fill').style.width !== '', null, { timeout: TIMEOUT });
  assert.equal(await page.locator('#loading-text').textContent(), 'Getting the pictures ready\u2026');
  await shoot(page, 'loading');
  release();
  await waitForFrame(page, 1);
  await context.close();

  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
                                           isMobile: true });
  await phone.addInitScript(watchForFirstPicture);
  const { page: upright } = await openGame(phone);
  await upright.waitForFunction(() => window.firstPictureAt, null, { timeout: TIMEOUT });
  assert.deepEqual(Object.values(await assertDrawn(upright, 'upright')).slice(0, 2), [1170, 2532]);
  await upright.waitForTimeout(500);
  await shoot(upright, 'phone-portrait');
  await phone.close();
});

// Holds the requests for `pattern` in `context` until the returned function is called.
async function holdRequests(context, pattern) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route(pattern, async (route) => { await held; await route.continue(); });
  return release;
}

function bundleInPlace(page, name) {
  return page.evaluate((n) => Module.FS.analyzePath(`/assets/${n}`).exists, name);
}

test('the first frame comes before the menus\' pictures, the music and the other pages, which follow in the background',
     { timeout: 2 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const release = await holdRequests(context, /\/assets\/(builtin_later|music|page02)\.bndl$/);
  const { page } = await openGame(context);
  await assertDrawn(page, 'the first frame');
  assert.deepEqual([await bundleInPlace(page, 'page01.bndl'), await bundleInPlace(page, 'page02.bndl'),
                    await bundleInPlace(page, 'music.bndl'), await bundleInPlace(page, 'builtin_later.bndl')],
                   [true, false, false, false]);
  release();
  await page.waitForFunction(() => window.dotsTimings.allBundlesArrived, null, { timeout: TIMEOUT });
  const listing = JSON.parse(fs.readFileSync(path.join(site, 'assets/bundles.json'), 'utf8'));
  for (const b of listing.bundles) assert.ok(await bundleInPlace(page, b.name), `${b.name} arrived`);
  // The music plays from a queue of buffers that the frames keep refilled.
  await clickOnTheSky(page);  // the first click lets the sound start
  await page.waitForFunction(() => Object.values(AL.currentCtx.sources).some(
    (s) => s.state === 0x1012 /* AL_PLAYING */ && s.bufQueue.length > 1), null, { timeout: TIMEOUT });
  await context.close();
});

test('a page chosen before its bundle has arrived waits for it and then appears', { timeout: 2 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const release = await holdRequests(context, '**/assets/page03.bndl');
  const { page, log } = await openGame(context);
  const firstPageDot = await objectOnPage(page, 'level/1');
  await page.evaluate(() => Module.ccall('dots_debug_open_page', null, ['number'], [3]));
  await waitForGameFrames(page, 30);
  assert.ok(!(await bundleInPlace(page, 'page03.bndl')), 'the bundle is still on its way');
  assert.ok(!log.some((line) => line.includes('stays empty')), 'the game waits instead of showing an empty page');
  release();
  await page.waitForFunction((before) => {
    const at = JSON.parse(Module.ccall('dots_debug_point', 'string', ['string'], ['level/1']));
    return at && (at.x !== before.x || at.y !== before.y);
  }, JSON.parse(await hook(page, 'dots_debug_point', 'level/1')), { timeout: TIMEOUT });
  assert.ok(firstPageDot, 'page 1 had its dots');
  await assertDrawn(page, 'page 3');
  assert.ok(!log.some((line) => line.includes('stays empty')));
  await context.close();
});

function menuObjects(scene, menu) {
  return scene.objects.filter((o) => o.path.startsWith(`app/menu/${menu}`));
}

test('a menu opened before its pictures have arrived waits on the loading screen and then opens whole',
     { timeout: 2 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const release = await holdRequests(context, '**/assets/builtin_later.bndl');
  const { page, problems } = await openGame(context);
  await page.waitForTimeout(700);  // the corner buttons have come in
  const corner = await objectOnPage(page, 'pages-button');
  await page.mouse.click(corner.x, corner.y);
  await waitForGameFrames(page, 30);
  assert.deepEqual(menuObjects(JSON.parse(await hook(page, 'dots_debug_scene')), 'PagesMenu'), [],
                   'no menu without its pictures');
  await page.waitForFunction(() => !document.getElementById('loading').classList.contains('done'), null, { timeout: TIMEOUT });
  assert.equal(await page.locator('#loading-text').textContent(), 'Getting the pictures ready\u2026');
  await shoot(page, 'menu-waiting');
  release();
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('done'), null, { timeout: TIMEOUT });
  await page.waitForFunction(() => JSON.parse(Module.ccall('dots_debug_scene', 'string', [], []))
    .objects.some((o) => o.path.startsWith('app/menu/PagesMenu')), null, { timeout: TIMEOUT });
  await page.waitForTimeout(700);  // the menu has finished opening
  await assertDrawn(page, 'the pages menu');
  await shoot(page, 'menu-arrived');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a page whose bundle cannot be had shows the message instead of an empty page', { timeout: 2 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  await context.route('**/assets/page03.bndl', (route) => route.abort('failed'));
  const { page, log } = await openGame(context);
  await page.evaluate(() => Module.ccall('dots_debug_open_page', null, ['number'], [3]));
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), null,
                             { timeout: TIMEOUT });
  assert.ok(await page.locator('#loading-retry').isVisible(), 'the button to try again is shown');
  assert.ok(!log.some((line) => line.includes('stays empty')), 'no empty page');
  await context.close();
});

// What can go wrong on the way to the first frame. Each shows one plain sentence with a button,
// never a developer's message, and the button starts the game once the network is back.
const brokenDownloads = {
  'a page bundle cut short with status 200': {
    pattern: '**/assets/page01.bndl',
    spoil: async (route) => {
      const body = await (await route.fetch()).body();
      await route.fulfill({ status: 200, contentType: 'application/octet-stream', body: body.subarray(0, body.length >> 1) });
    },
  },
  'a bundle whose bytes changed on the way': {
    pattern: '**/assets/app.bndl',
    spoil: async (route) => {
      const body = Buffer.from(await (await route.fetch()).body());
      body[body.length >> 1] ^= 0xff;
      await route.fulfill({ status: 200, contentType: 'application/octet-stream', body });
    },
  },
  'a program file lost in the network': { pattern: '**/dots.wasm', spoil: (route) => route.abort('failed') },
  'a program file not found': {
    pattern: '**/dots.wasm',
    spoil: (route) => route.fulfill({ status: 404, contentType: 'text/plain', body: 'not found' }),
  },
  'the program\'s script lost in the network': { pattern: '**/dots.js', spoil: (route) => route.abort('failed') },
};

for (const [what, { pattern, spoil }] of Object.entries(brokenDownloads)) {
  test(`${what} shows the message, and trying again once the network is back starts the game`,
       { timeout: 2 * TIMEOUT }, async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.route(pattern, spoil);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), null,
                               { timeout: 2 * TIMEOUT });
    assert.equal(await page.locator('#loading-text').textContent(),
                 'The game could not be loaded. Please check the connection and try again.');
    assert.ok(await page.locator('#loading-retry').isVisible(), 'the button to try again is shown');
    assert.equal(await presentedFrames(page), 0, 'the game did not start on what it had');
    assert.deepEqual(errors, [], 'nothing escaped as an uncaught error');
    if (what.includes('not found')) await shoot(page, 'failure');

    await context.unroute(pattern);
    await page.locator('#loading-retry').click();
    await waitForFrame(page, 1);
    await assertDrawn(page, 'after trying again');
    await context.close();
  });
}

test('a request that stalls is given up after a while and shows the message', { timeout: 2 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  await context.route('**/dots.wasm', () => {});  // never answered
  const page = await context.newPage();
  await page.clock.install();  // the page's clock, moved on below instead of waited for
  await page.goto(url);
  const failed = () => page.evaluate(() => document.getElementById('loading').classList.contains('failed'));
  for (let step = 0; step < 20 && !(await failed()); ++step) {
    await page.clock.runFor(5000);
    await page.waitForTimeout(50);
  }
  assert.ok(await failed(), 'the message is shown');
  assert.equal(await page.locator('#loading-text').textContent(),
               'The game could not be loaded. Please check the connection and try again.');
  await context.close();
});

// The offline worker, once active, serves the whole build from its cache.
async function waitForOfflineWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller && navigator.serviceWorker.controller.state === 'activated',
                             null, { timeout: 2 * TIMEOUT });
}

function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// What Chromium and Firefox send on this machine and on secure pages, what they send to other
// plain-http hosts, and a client that takes nothing compressed.
const acceptEncodingCases = [
  { accept: 'gzip, deflate, br, zstd', sent: 'br', decode: (b) => zlib.brotliDecompressSync(b) },
  { accept: 'gzip, deflate', sent: 'gzip', decode: (b) => zlib.gunzipSync(b) },
  { accept: '', sent: undefined, decode: (b) => b },
];

function fetchRaw(target, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(target, { headers: { 'Accept-Encoding': acceptEncoding } }, (response) => {
      const pieces = [];
      response.on('data', (p) => pieces.push(p));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(pieces) }));
    }).on('error', reject);
  });
}

test('the server sends brotli to browsers that take it, gzip to the others, and every copy is the file',
     { timeout: TIMEOUT }, async () => {
  for (const name of ['index.html', 'dots.wasm', 'assets/builtin.bndl', 'assets/page01.bndl']) {
    const original = fs.readFileSync(path.join(site, name));
    for (const c of acceptEncodingCases) {
      const { headers, body } = await fetchRaw(url + name, c.accept);
      assert.equal(headers['content-encoding'], c.sent, `${name} for "${c.accept}"`);
      assert.ok(c.decode(body).equals(original), `${name} for "${c.accept}" is the file`);
    }
  }
});

test('the game can be installed: the manifest parses, its icons exist and the offline worker is active',
     { timeout: 2 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const { page } = await openGame(context);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const text = await (await fetch(link.href)).text();
    return { text, base: link.href };
  });
  const parsed = JSON.parse(manifest.text);
  assert.equal(parsed.name, 'Dots');
  assert.equal(parsed.display, 'standalone');
  assert.equal(new URL(parsed.start_url, manifest.base).href, url);
  assert.ok(parsed.icons.some((i) => i.sizes === '512x512') && parsed.icons.some((i) => i.sizes === '192x192'),
            'icons for the home screen and the splash screen');
  for (const icon of parsed.icons) {
    const size = await page.evaluate((src) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => resolve('missing');
      image.src = src;
    }), new URL(icon.src, manifest.base).href);
    assert.notEqual(size, 'missing', `${icon.src} exists`);
    if (icon.sizes !== 'any') assert.equal(size, icon.sizes, `${icon.src} has the size it says`);
  }
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await waitForOfflineWorker(page);
  await context.close();
});

test('after the first visit the game starts with nothing from the network, and plays with none',
     { timeout: 3 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  const { page } = await openGame(context);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await waitForFrame(page, 1);
  await waitForOfflineWorker(page);
  const version = JSON.parse(fs.readFileSync(path.join(site, 'assets/bundles.json'), 'utf8')).version;
  assert.deepEqual(await cacheNames(page), [`dots-${version}`], 'one cache, of this build');

  await context.setOffline(true);
  const fromNetwork = [];
  page.on('requestfinished', async (r) => {
    const response = await r.response();
    if (response && !response.fromServiceWorker()) fromNetwork.push(r.url());
  });
  await page.reload();
  await waitForFrame(page, 1);
  await assertDrawn(page, 'offline');
  assert.deepEqual(fromNetwork, [], 'everything came from the cache');

  const before = await writeBacks(page);
  await slides.mouse(page, await firstDots(page));
  await waitForSavedDot(page, 3);
  await waitForWriteBacks(page, before);
  await page.reload();
  await waitForFrame(page, 1);
  assert.equal(await lastJoined(page), 3, 'the dots joined offline are kept');
  assert.deepEqual(fromNetwork, [], 'still nothing from the network');
  await context.close();
});

test('a new build replaces the cache of the old one in one step', { timeout: 3 * TIMEOUT }, async () => {
  // A site of its own (the same files, linked), whose offline worker becomes the next build's.
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'dots-site-'));
  fs.cpSync(site, copy, { recursive: true, filter: (from) => !from.endsWith('sw.js.gz') });
  const { server: copyServer, url: copyUrl } = await serve(copy);
  try {
    const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
    const { page } = await openGame(context, copyUrl);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const version = JSON.parse(fs.readFileSync(path.join(site, 'assets/bundles.json'), 'utf8')).version;
    for (let waited = 0; waited < TIMEOUT && (await cacheNames(page)).length === 0; waited += 100) await page.waitForTimeout(100);
    assert.deepEqual(await cacheNames(page), [`dots-${version}`]);

    const worker = path.join(copy, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(version, 'next-build'));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    for (let waited = 0; waited < 2 * TIMEOUT; waited += 100) {
      const names = await cacheNames(page);
      if (names.length === 1 && names[0] === 'dots-next-build') break;
      await page.waitForTimeout(100);
    }
    assert.deepEqual(await cacheNames(page), ['dots-next-build'], 'the old build\'s cache is gone with it');
    await context.close();
  } finally {
    copyServer.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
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

// A click that lets the sound start and touches nothing of the game: the sky between the corner
// buttons and the picture, in the 640x360 viewport of these tests.
async function clickOnTheSky(page) {
  await page.mouse.click(200, 60);
}

test('Back saves and shows the overlay, the sound stops and the game stands still, and a tap plays on',
     { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const { page, log, problems } = await openGame(context);
  await clickOnTheSky(page);  // the first click lets the sound start
  await page.waitForFunction(() => AL.currentCtx && AL.currentCtx.audioCtx.state === 'running', null, { timeout: TIMEOUT });
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.getElementById('stepped-back').classList.contains('shown'), null,
                             { timeout: TIMEOUT });
  assert.equal(await page.locator('#stepped-back-text').textContent(), 'Tap to play again');
  await waitForWritesSettled(page);
  const saved = await storedPrefs(page);
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'suspended', null, { timeout: TIMEOUT });
  await shoot(page, 'back-overlay');

  const frames = await presentedFrames(page);
  await page.keyboard.press('Escape');  // pressed again under the overlay: it must not reach the game
  await browserFrames(page, 20);
  assert.equal(await presentedFrames(page), frames, 'no frames while the overlay is shown');

  await page.mouse.click(320, 180);
  await page.waitForFunction(() => !document.getElementById('stepped-back').classList.contains('shown'), null,
                             { timeout: TIMEOUT });
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running', null, { timeout: TIMEOUT });
  await page.setViewportSize({ width: 600, height: 360 });
  await waitForFrame(page, frames + 1);
  await assertDrawn(page, 'playing again');
  assert.ok(log.some((line) => line.includes('web: playing again')), 'the game says it plays again');
  assert.ok(!log.some((line) => line.includes('web: the game has quit')), 'the game did not quit');
  assert.deepEqual(problems, []);

  await page.reload();
  await waitForFrame(page, 1);
  assert.deepEqual(await storedPrefs(page), saved, 'what the game held when Back was pressed is what it reads back');
  await context.close();
});

test('the overlay after Back speaks the game\'s language', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 }, locale: 'ru-RU' });
  const { page } = await openGame(context);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.getElementById('stepped-back').classList.contains('shown'), null,
                             { timeout: TIMEOUT });
  assert.equal(await page.locator('#stepped-back-text').textContent(), 'Нажми, чтобы играть снова');
  await context.close();
});

test('a hidden page plays no sound, and the sound comes back with the page', { timeout: TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const { page } = await openGame(context);
  await clickOnTheSky(page);
  await page.waitForFunction(() => AL.currentCtx && AL.currentCtx.audioCtx.state === 'running', null, { timeout: TIMEOUT });
  await setVisibility(page, 'hidden');
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'suspended', null, { timeout: TIMEOUT });
  await setVisibility(page, 'visible');
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running', null, { timeout: TIMEOUT });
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
    const { page, log } = await openGame(context);
    const before = await writeBacks(page);
    await slide(page, await firstDots(page));

    // The game saves shortly after a change; then the save goes to IndexedDB.
    await waitForSavedDot(page, 3);
    assert.equal(await lastJoined(page), 3, 'three dots joined and saved');
    assert.ok(!log.some((line) => line.startsWith('click')), 'the release build keeps its taps out of the console');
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

// The gate's three digits, read from its line of number words (the page speaks English here).
const englishNumbers = ['one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
async function gateDigits(page) {
  const scene = JSON.parse(await hook(page, 'dots_debug_scene'));
  for (const o of scene.objects) {
    if (!o.path.startsWith('app/menu/KidsProtect/') || !o.text) continue;
    const digits = o.text.value.split(',').map((w) => englishNumbers.indexOf(w) + 1);
    if (digits.length === 3 && digits.every((d) => d > 0)) return digits;
  }
  return null;
}

test('a link opens in a new tab that has no way back to the game', { timeout: 2 * TIMEOUT }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
  const { page, log, problems } = await openGame(context);
  await page.evaluate(() => {
    window.openedLinks = [];
    window.open = (...args) => { window.openedLinks.push(args); return null; };
  });
  const press = async (objectPath) => {
    await page.waitForFunction((p) => Module.ccall('dots_debug_point', 'string', ['string'], [p]) !== 'null',
                               objectPath, { timeout: TIMEOUT });
    await page.waitForTimeout(700);  // the menu has finished opening
    const at = await objectOnPage(page, objectPath);
    await page.mouse.click(at.x, at.y);
  };
  await press('settings-button');
  await page.waitForFunction(() => Module.ccall('dots_debug_point', 'string', ['string'], ['mnum1']) !== 'null', null,
                             { timeout: TIMEOUT });
  const digits = await gateDigits(page);
  assert.ok(digits, 'the gate names three digits');
  await page.waitForTimeout(700);
  for (const d of digits) await press(`mnum${d}`);
  await press('r2b4');      // the about button of the settings
  await press('privacy');   // the about panel's privacy link
  await page.waitForFunction(() => window.openedLinks.length > 0, null, { timeout: TIMEOUT });
  const [[link, target, features]] = await page.evaluate(() => window.openedLinks);
  assert.match(link, /^https:\/\/.*\/privacy-apps$/);
  assert.equal(target, '_blank');
  assert.equal(features, 'noopener,noreferrer');
  assert.ok(log.some((line) => line.includes(`Open Url: ${link}`)), 'the link is logged first');
  assert.deepEqual(problems, []);
  await context.close();
});
