// Whole-page start-up figures of the browser build, in Debian's Chromium on 127.0.0.1, each the
// median of RUNS fresh visits: the bytes sent before the first frame, the first frame after
// navigation, the bytes the server sends for a second visit (the offline worker then serves the
// page), and the first frame at a throttled connection; and the whole site as a browser that takes
// brotli, or only gzip, downloads it (the compressed copies where the build made them).
//   node bench/web/start_figures.js [build-web] [runs]      (needs playwright-core in tests/web)
'use strict';
const fs = require('fs');
const path = require('path');
const repo = path.resolve(__dirname, '../..');
const { chromium } = require(path.join(repo, 'tests/web/node_modules/playwright-core'));
const { serve } = require(path.join(repo, 'web/serve.js'));

const site = path.join(path.resolve(process.argv[2] || path.join(repo, 'build-web')), 'site');
const runs = Number(process.argv[3] || 5);
const throttledBitsPerSecond = 1.6e6;
const browserArgs = ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const frameTimeout = 120000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Every byte the server writes to its sockets, headers included.
function countBytes(server) {
  const sockets = new Set();
  let closed = 0;
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => { closed += s.bytesWritten; sockets.delete(s); });
  });
  return () => closed + [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
}

// Every file of the site, each counted as sent with `suffix` (its compressed copy) where there is one.
function siteBytes(suffix) {
  const copies = /\.(br|gz)$/;
  let total = 0;
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (!copies.test(entry.name)) total += fs.statSync(fs.existsSync(file + suffix) ? file + suffix : file).size;
    }
  };
  walk(site);
  return total;
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.dotsTimings && window.dotsTimings.firstFrame, null, { timeout: frameTimeout });
  return page.evaluate(() => {
    const at = window.dotsTimings.firstFrame;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const bytes = entries.filter((e) => e.responseEnd <= at).reduce((sum, e) => sum + e.transferSize, 0);
    return { ms: at, bytes };
  });
}

async function visit(browser, url, sent, throttle) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  if (throttle) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, uploadThroughput: -1,
                                                         downloadThroughput: throttle / 8 });
  }
  await page.goto(url);
  const first = await firstFrame(page);
  let second = null;
  if (!throttle) {
    await page.waitForFunction(() => window.dotsTimings.allBundlesArrived, null, { timeout: frameTimeout });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(500);  // the worker's cache is filled before it activates
    const before = sent();
    await page.reload();
    const again = await firstFrame(page);
    second = { ms: again.ms, bytes: sent() - before };
  }
  await context.close();
  return { first, second };
}

(async () => {
  const { server, url } = await serve(site);
  const sent = countBytes(server);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: browserArgs });
  try {
    const plain = [], throttled = [];
    for (let i = 0; i < runs; ++i) plain.push(await visit(browser, url, sent, 0));
    for (let i = 0; i < runs; ++i) throttled.push(await visit(browser, url, sent, throttledBitsPerSecond));
    const mb = (b) => (b / 1e6).toFixed(2) + ' MB';
    console.log(`runs: ${runs} (medians)`);
    console.log(`bytes before the first frame:        ${mb(median(plain.map((r) => r.first.bytes)))}`);
    console.log(`first frame after navigation:        ${median(plain.map((r) => r.first.ms)).toFixed(0)} ms`);
    console.log(`second visit, bytes from the server: ${median(plain.map((r) => r.second.bytes))} B`);
    console.log(`second visit, first frame:           ${median(plain.map((r) => r.second.ms)).toFixed(0)} ms`);
    console.log(`at ${throttledBitsPerSecond / 1e6} Mbit/s, first frame:        ${(median(throttled.map((r) => r.first.ms)) / 1000).toFixed(1)} s`);
    console.log(`at ${throttledBitsPerSecond / 1e6} Mbit/s, bytes before it:    ${mb(median(throttled.map((r) => r.first.bytes)))}`);
    console.log(`the whole site, brotli / gzip / raw:  ${mb(siteBytes('.br'))} / ${mb(siteBytes('.gz'))} / ${mb(siteBytes(''))}`);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(`start figures: ${e.message}`);
  process.exit(1);
});
