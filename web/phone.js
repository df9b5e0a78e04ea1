// Intent: the phone the browser version is proven on and measured with: Debian's Chromium,
// headless, at a phone's size, pixel density and touch; a page load timed to the game's first
// frame; and what a phone downloads.
// (playwright-core must be on NODE_PATH; it drives /usr/bin/chromium, or $GIN_CHROMIUM.)
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const PHONE = { width: 390, height: 844, pixelRatio: 3 };
const DRAW_TIMEOUT_MS = 30000;

function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.GIN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      // No graphics card here: WebGL runs on the CPU.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // Chromium refuses its sandbox to root, which CI is.
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    ],
  });
}

const phoneContext = (browser) => browser.newContext({
  viewport: { width: PHONE.width, height: PHONE.height },
  deviceScaleFactor: PHONE.pixelRatio, isMobile: true, hasTouch: true,
});

// Loads the page; resolves once the game has run its first frame, with the time that took.
async function load(page, address) {
  const started = Date.now();
  await page.goto(address);
  await page.waitForFunction(() => window.Browser && Browser.mainLoop.currentFrameNumber > 0, null,
    { timeout: DRAW_TIMEOUT_MS });
  return Date.now() - started;
}

// What the site holds for a phone: every file as built, and as the server sends it to a browser
// that takes Brotli (the smallest form the build left beside it).
function siteSize(site) {
  let raw = 0, served = 0;
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) {
        walk(file);
      } else if (!/\.(br|gz)$/.test(entry.name)) {
        const size = fs.statSync(file).size;
        raw += size;
        served += fs.existsSync(file + '.br') ? fs.statSync(file + '.br').size : size;
      }
    }
  };
  walk(site);
  return `${megabytes(raw)} raw, ${megabytes(served)} compressed`;
}
const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

module.exports = { PHONE, DRAW_TIMEOUT_MS, launchBrowser, phoneContext, load, siteSize, megabytes };
