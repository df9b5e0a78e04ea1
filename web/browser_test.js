// Intent: prove the browser version in a real browser, as a phone would show it: Debian's Chromium,
// headless, with a phone's screen and touch, loads the built page and must draw the game crisply,
// follow a change of screen size, answer taps where they land, start its sound on the first one,
// go from its start menu to the table, keep a setting switched by touch across a reload, find its music, sound and fonts, and never
// raise a page error. Screenshots are left for a human to look at.
//
// Usage: node web/browser_test.js SITE_FOLDER SHOTS_FOLDER
// (playwright-core must be on NODE_PATH; it drives /usr/bin/chromium, or $GIN_CHROMIUM.)
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('./serve');

const PHONE = { width: 390, height: 844, pixelRatio: 3 };
const DRAW_TIMEOUT_MS = 30000;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// What a screenshot holds, measured in the page: how many different colours (a drawn table has
// hundreds, a page still loading one or two) and how bright its top fifth is on average (0..255).
async function pictureFacts(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    const topEnd = Math.floor(image.height / 5) * image.width * 4;
    let brightness = 0, topPixels = 0;
    for (let i = 0; i < pixels.length; i += 4 * 7) {
      seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      if (i < topEnd) {
        brightness += (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
        ++topPixels;
      }
    }
    return { colours: seen.size, topBrightness: brightness / topPixels };
  }, png.toString('base64'));
}

// The share of the screen that differs between two screenshots (0..1), measured in the page.
async function pictureChange(page, firstPng, secondPng) {
  return page.evaluate(async ([first, second]) => {
    const pixelsOf = async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height).data;
    };
    const a = await pixelsOf(first), b = await pixelsOf(second);
    let differing = 0, sampled = 0;
    for (let i = 0; i < a.length; i += 4 * 7, ++sampled) {
      const far = Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      if (far > 60) ++differing;
    }
    return differing / sampled;
  }, [firstPng.toString('base64'), secondPng.toString('base64')]);
}

async function waitForDrawing(page, shotFile) {
  const started = Date.now();
  while (Date.now() - started < DRAW_TIMEOUT_MS) {
    const png = await page.screenshot();
    if ((await pictureFacts(page, png)).colours > 50) {
      fs.writeFileSync(shotFile, png);
      return Date.now() - started;
    }
    await page.waitForTimeout(100);
  }
  return -1;
}

// What a phone downloads: every file of the site, raw and as a server would compress it.
function siteSize(site) {
  const zlib = require('zlib');
  let raw = 0, compressed = 0;
  for (const name of fs.readdirSync(site)) {
    const body = fs.readFileSync(path.join(site, name));
    raw += body.length;
    compressed += zlib.gzipSync(body, { level: 9 }).length;
  }
  const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
  return `${mb(raw)} raw, ${mb(compressed)} compressed`;
}

const frameNumber = (page) => page.evaluate(() => Browser.mainLoop.currentFrameNumber);
const audioState = (page) =>
  page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
const savedFiles = (page) =>
  page.evaluate(() => FS.readdir('/libsdl/gin-rummy').filter((name) => !name.startsWith('.')));
const readSaved = (page, name) =>
  page.evaluate((file) => FS.readFile('/libsdl/gin-rummy/' + file, { encoding: 'utf8' }), name);

// Loads the page; resolves once the game has run its first frame, with the time that took.
async function load(page, address) {
  const started = Date.now();
  await page.goto(address);
  await page.waitForFunction(() => window.Browser && Browser.mainLoop.currentFrameNumber > 0, null,
    { timeout: DRAW_TIMEOUT_MS });
  return Date.now() - started;
}

async function main() {
  const [site, shots] = process.argv.slice(2);
  if (!site || !shots) throw new Error('usage: node web/browser_test.js SITE_FOLDER SHOTS_FOLDER');
  fs.mkdirSync(shots, { recursive: true });
  console.log(`size of the browser version: ${siteSize(site)}`);
  const { server, address } = await serve(site, 0);
  const browser = await chromium.launch({
    executablePath: process.env.GIN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      // No graphics card here: WebGL runs on the CPU.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // Chromium refuses its sandbox to root, which CI is.
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    ],
  });
  try {
    const context = await browser.newContext({
      viewport: { width: PHONE.width, height: PHONE.height },
      deviceScaleFactor: PHONE.pixelRatio, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error.stack || String(error)));
    const gameComplaints = [];
    page.on('console', (message) => {
      if (message.type() !== 'error' && message.type() !== 'warning') return;
      console.log(`  page: ${message.text()}`);
      // What the game says when its music, its sounds or its fonts did not make it into the page.
      if (/^(music:|sound:|sound off:|text disabled:)/.test(message.text())) gameComplaints.push(message.text());
    });

    // Drawn, filling the phone's screen upright at its full pixel density.
    const startMs = await load(page, address);
    const drawMs = await waitForDrawing(page, path.join(shots, 'start.png'));
    check(drawMs >= 0, `the game draws (first frame ${startMs} ms after the page was asked for, ` +
      `drawn in full ${drawMs} ms later)`);
    const size = await page.evaluate(() => ({
      width: Module.canvas.width, height: Module.canvas.height,
      cssWidth: Module.canvas.clientWidth, cssHeight: Module.canvas.clientHeight,
    }));
    check(size.cssWidth === PHONE.width && size.cssHeight === PHONE.height,
      `the canvas fills the screen (${size.cssWidth}x${size.cssHeight} points)`);
    check(size.width === PHONE.width * PHONE.pixelRatio && size.height === PHONE.height * PHONE.pixelRatio,
      `the canvas has a pixel for each device pixel (${size.width}x${size.height})`);

    // The start menu's Play button (the first of its three, mid-screen) takes a tap to the table,
    // and the sound starts with that first tap. Headless Chromium lets sound start untouched, so
    // the page is put where a phone leaves it: sound held back.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    const audioBefore = await audioState(page);
    const framesBefore = await frameNumber(page);
    const menu = await page.screenshot();
    await page.touchscreen.tap(PHONE.width / 2, PHONE.height * 0.463);
    await page.waitForTimeout(2500);  // the table comes in and the deal begins
    const table = await page.screenshot({ path: path.join(shots, 'table.png') });
    const changed = await pictureChange(page, menu, table);
    check(changed > 0.3, `a tap on Play reaches the table (${(changed * 100).toFixed(0)}% of the screen changed)`);
    const audioAfter = await audioState(page);
    check(audioBefore !== 'running' && audioAfter === 'running',
      `sound starts on the first tap (${audioBefore} before, ${audioAfter} after)`);
    check((await frameNumber(page)) > framesBefore, 'frames go on after the tap');

    // The table's settings control sits in the bottom right corner; its dialog dims the table.
    const before = await pictureFacts(page, table);
    await page.touchscreen.tap(PHONE.width - 25, PHONE.height - 34);
    await page.waitForTimeout(1000);
    const after = await pictureFacts(page, await page.screenshot({ path: path.join(shots, 'settings.png') }));
    check(after.topBrightness < before.topBrightness * 0.75,
      `a tap on the settings control opens its dialog (top of the screen ${before.topBrightness.toFixed(0)} ` +
      `bright before, ${after.topBrightness.toFixed(0)} after)`);

    // Turning or resizing the screen reaches the game: the canvas keeps a pixel per device pixel.
    await page.setViewportSize({ width: 360, height: 780 });
    await page.waitForTimeout(500);
    const resized = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(resized[0] === 360 * PHONE.pixelRatio && resized[1] === 780 * PHONE.pixelRatio,
      `a smaller screen is followed (${resized.join('x')})`);
    await page.setViewportSize({ width: PHONE.width, height: PHONE.height });

    // A setting changed by touch is saved, and is there again after a reload. The dialog's sound
    // switch is its second row, on the right.
    await page.touchscreen.tap(PHONE.width * 0.71, PHONE.height * 0.427);
    await page.waitForTimeout(700);  // the write-back to IndexedDB runs after the write
    await page.screenshot({ path: path.join(shots, 'sound-off.png') });
    const saved = await savedFiles(page);
    check(saved.includes('store.txt'), `a touched switch is saved (${saved.join(', ') || 'nothing saved'})`);
    if (saved.includes('store.txt')) {
      const entries = (text) => text.split('\n').slice(1, -2);
      const before = entries(await readSaved(page, 'store.txt'));
      await load(page, address);
      const after = (await savedFiles(page)).includes('store.txt') ? entries(await readSaved(page, 'store.txt')) : [];
      const lost = before.filter((entry) => !after.includes(entry));
      check(after.length > 0 && lost.length === 0,
        `the store is there again after a reload (${before.join(', ')})` +
        (lost.length ? `; lost: ${lost.join(', ')}` : ''));
    }

    check(gameComplaints.length === 0, `the game finds its music, sound and fonts${
      gameComplaints.length ? ': ' + gameComplaints.join('; ') : ''}`);
    check(pageErrors.length === 0, `no page error${pageErrors.length ? ': ' + pageErrors.join('\n') : ''}`);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${failures.length === 0 ? 'passed' : 'FAILED'}; screenshots in ${shots}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(`browser test: ${error.stack || error}`);
  process.exit(1);
});
