// Intent: what a phone pays for the browser version before it can play: the download (raw and
// compressed) and the time from asking for the page to the game's first drawn frame, the middle of
// a few loads with nothing cached.
//
// Usage: node web/load_bench.js SITE_FOLDER   (playwright-core on NODE_PATH, as for the test)
'use strict';
const { serve } = require('./serve');
const { launchBrowser, phoneContext, load, siteSize } = require('./phone');

const LOADS = 3;

async function main() {
  const [site] = process.argv.slice(2);
  if (!site) throw new Error('usage: node web/load_bench.js SITE_FOLDER');
  console.log(`browser version download: ${siteSize(site)}`);
  const { server, address } = await serve(site, 0);
  const browser = await launchBrowser();
  try {
    const times = [];
    for (let i = 0; i < LOADS; ++i) {
      // A new context each time: no cache, no saved store, as a first visit.
      const context = await phoneContext(browser);
      times.push(await load(await context.newPage(), address));
      await context.close();
    }
    times.sort((a, b) => a - b);
    console.log(`page load to first frame: ${times[Math.floor(LOADS / 2)]} ms ` +
      `(middle of ${LOADS}: ${times.join(', ')} ms)`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`load bench: ${error.stack || error}`);
  process.exit(1);
});
