// Intent: what a phone pays for the browser version before it can play: the bytes a first visit
// and a reload really move (counted by the server, compressed as it sends them, the service
// worker's own fetches included), and the time from asking for the page to the game's first drawn
// frame, the middle of a few loads with nothing cached, on this machine's CPU and on one four
// times slower (a phone's, roughly).
//
// Usage: node web/load_bench.js SITE_FOLDER   (playwright-core on NODE_PATH, as for the test)
'use strict';
const { serve } = require('./serve');
const { launchBrowser, phoneContext, load, siteSize, megabytes } = require('./phone');

const LOADS = 3;

// The middle of LOADS first visits, each in a new context (no cache, no saved store, no worker).
async function firstFrameTimes(browser, address, cpuSlowdown) {
  const times = [];
  for (let i = 0; i < LOADS; ++i) {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    if (cpuSlowdown > 1) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
    }
    times.push(await load(page, address));
    await context.close();
  }
  times.sort((a, b) => a - b);
  return `${times[Math.floor(LOADS / 2)]} ms (middle of ${LOADS}: ${times.join(', ')} ms)`;
}

// Bytes the server sends for a first visit (until the worker holds every file) and a reload.
async function visitBytes(browser, address, sent) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const before = sent.bytes;
  await load(page, address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const first = sent.bytes - before;
  await load(page, address);
  const reload = sent.bytes - before - first;
  await context.close();
  return { first, reload };
}

async function main() {
  const [site] = process.argv.slice(2);
  if (!site) throw new Error('usage: node web/load_bench.js SITE_FOLDER');
  const { server, sent, address } = await serve(site, 0);
  const browser = await launchBrowser();
  try {
    const bytes = await visitBytes(browser, address, sent);
    console.log(`browser version download: ${megabytes(bytes.first)} on a first visit, ` +
      `${(bytes.reload / 1e3).toFixed(1)} kB on a reload (site: ${siteSize(site)})`);
    console.log(`page load to first frame: ${await firstFrameTimes(browser, address, 1)}`);
    console.log(`page load to first frame on a 4x throttled CPU: ${await firstFrameTimes(browser, address, 4)}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`load bench: ${error.stack || error}`);
  process.exit(1);
});
