// The browser build in Debian's Firefox ESR, through puppeteer-core over WebDriver BiDi, headless
// under a virtual display of its own (headless Firefox has WebGL 2 only with a display): the page
// loads and draws, a scripted mouse joins the first dots of page 1, a reload keeps them, and the
// console has no error.
//
//   node tests/web/firefox_test.js        (CTest runs it; exit status 77 = skipped)
// DOTS_WEB_BUILD names the browser build (default build-web beside the sources), DOTS_FIREFOX the
// browser (default /usr/bin/firefox-esr).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');

const repo = path.resolve(__dirname, '../..');
const site = path.join(path.resolve(process.env.DOTS_WEB_BUILD || path.join(repo, 'build-web')), 'site');
const firefoxPath = process.env.DOTS_FIREFOX || '/usr/bin/firefox-esr';
const SKIPPED = 77;
const TIMEOUT = 60000;

function skip(why) {
  console.log(`firefox tests skipped: ${why}`);
  process.exit(SKIPPED);
}
if (!fs.existsSync(path.join(site, 'index.html'))) skip(`no browser site in ${site} (make web builds it)`);
if (!fs.existsSync(firefoxPath)) skip(`no browser at ${firefoxPath}`);
let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch {
  skip('puppeteer-core is not installed (scripts/setup.sh runs npm ci in tests/web)');
}
const { serve } = require(path.join(repo, 'web/serve.js'));

// A virtual display on a free number, which Xvfb picks and tells.
function startDisplay() {
  return new Promise((resolve, reject) => {
    const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x720x24', '-nolisten', 'tcp'],
                        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    child.once('error', (e) => reject(e));
    child.stdio[3].once('data', (d) => resolve({ child, display: `:${String(d).trim()}` }));
  });
}

let server, url, xvfb, browser;

before(async () => {
  ({ server, url } = await serve(site));
  try {
    xvfb = await startDisplay();
  } catch (e) {
    skip(`no virtual display: ${e.message}`);
  }
  browser = await puppeteer.launch({
    browser: 'firefox', executablePath: firefoxPath, headless: true, protocolTimeout: TIMEOUT,
    env: { ...process.env, MOZ_HEADLESS: '1', DISPLAY: xvfb.display },
    extraPrefsFirefox: { 'webgl.force-enabled': true, 'webgl.disabled': false, 'gfx.webrender.software': true },
  });
});

after(async () => {
  if (browser) await browser.close();
  if (xvfb) xvfb.child.kill();
  if (server) server.close();
});

function hook(page, name, ...args) {
  return page.evaluate((n, a) => Module.ccall(n, 'string', a.map(() => 'string'), a), name, args);
}

async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.dotsTimings && window.dotsTimings.presentedFrames >= 1, { timeout: TIMEOUT });
}

// The last dot joined that the saved configuration holds (0 for none).
async function lastJoined(page) {
  const prefs = JSON.parse(await hook(page, 'dots_debug_prefs'));
  return Math.max(0, ...Object.entries(prefs).filter(([k]) => /^(u\d+_)?d_\d+$/.test(k)).map(([, v]) => v));
}

async function dotOnPage(page, dot) {
  const at = JSON.parse(await hook(page, 'dots_debug_point', `level/${dot}`));
  if (!at) return null;
  return page.evaluate((p) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left + p.x / p.width * r.width, y: r.top + (1 - p.y / p.height) * r.height };
  }, at);
}

test('Firefox loads the game, a mouse joins dots, a reload keeps them, and the console has no error',
     { timeout: 4 * TIMEOUT }, async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 960, height: 540 });
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  await page.goto(url);
  await waitForFirstFrame(page);
  await page.waitForFunction(() => Module.ccall('dots_debug_point', 'string', ['string'], ['level/3']) !== 'null',
                             { timeout: TIMEOUT });
  const dots = [];
  for (const dot of [1, 2, 3]) dots.push(await dotOnPage(page, dot));
  // Small steps with a pause between them: Firefox's input arrives in bursts, faster than frames.
  await page.mouse.move(dots[0].x, dots[0].y);
  await page.mouse.down();
  for (let i = 1; i < dots.length; ++i) {
    for (let k = 1; k <= 8; ++k) {
      await page.mouse.move(dots[i - 1].x + (dots[i].x - dots[i - 1].x) * k / 8,
                            dots[i - 1].y + (dots[i].y - dots[i - 1].y) * k / 8);
      await new Promise((resolve) => setTimeout(resolve, 30));
    }
  }
  await page.mouse.up();
  for (let waited = 0; waited < TIMEOUT && (await lastJoined(page)) < 3; waited += 100)
    await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(await lastJoined(page), 3, 'three dots joined and saved');
  await page.waitForFunction(() => Module.dotsStorage.written > 0 && !Module.dotsStorage.writing, { timeout: TIMEOUT });

  await page.reload();
  await waitForFirstFrame(page);
  assert.equal(await lastJoined(page), 3, 'the reloaded page knows the dots joined');
  assert.deepEqual(errors, []);
  await page.close();
});
