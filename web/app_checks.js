// Intent: the browser test's checks of what makes the page an app a phone installs and keeps: a
// manifest the browser reads without complaint and icons at the sizes it states, the server's
// compressed forms and caching headers, a loading bar that follows the download, play with the
// network cut once the page has been opened, a new build replacing the kept one, the music and the frames stopped while the page is
// hidden, and the notch's insets reaching the game.
//
// Each check takes the test's `check(ok, what)` and reports through it.
'use strict';
const http = require('http');
const zlib = require('zlib');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { PHONE, phoneContext, load } = require('./phone');
const { pictureShares } = require('./pictures');

// An icon as the page decodes it: its size, the share of it that is opaque, how many colours, and
// how far from its middle its cards' white reaches (as a share of half its side).
const iconFacts = (page, address) => page.evaluate(async (src) => {
  const image = new Image();
  image.src = src;
  await image.decode();
  const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
  context.drawImage(image, 0, 0);
  const pixels = context.getImageData(0, 0, image.width, image.height).data;
  const colours = new Set();
  let opaque = 0, white = 0, whiteReach = 0;
  for (let i = 0; i < pixels.length; i += 4) {
    if (pixels[i + 3] > 250) ++opaque;
    colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    if (pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200 && pixels[i + 3] > 250) {
      ++white;
      const x = (i / 4) % image.width + 0.5, y = Math.floor(i / 4 / image.width) + 0.5;
      whiteReach = Math.max(whiteReach, Math.hypot(x - image.width / 2, y - image.height / 2) / (image.width / 2));
    }
  }
  const count = pixels.length / 4;
  return { width: image.width, height: image.height, opaque: opaque / count, colours: colours.size,
    white: white / count, whiteReach };
}, address);

async function checkManifest(context, page, check) {
  const cdp = await context.newCDPSession(page);
  const { url, errors, data } = await cdp.send('Page.getAppManifest');
  check(/manifest\.webmanifest$/.test(url) && errors.length === 0 && data,
    `the page links a manifest the browser reads without complaint${errors.length ? ': ' + errors.map((e) => e.message).join('; ') : ''}`);
  if (!data) return;
  const manifest = JSON.parse(data);
  check(manifest.name && manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
    /^#[0-9a-f]{6}$/i.test(manifest.theme_color || ''),
    `the manifest names the game (${manifest.name}), opens standalone (${manifest.display}), upright ` +
    `(${manifest.orientation}) in its theme colour (${manifest.theme_color})`);
  const stated = (manifest.icons || []).map((icon) => ({ src: new URL(icon.src, url).href,
    size: Number(icon.sizes.split('x')[0]), maskable: (icon.purpose || 'any').split(' ').includes('maskable') }));
  for (const size of [192, 512]) {
    const icon = stated.find((entry) => entry.size === size && !entry.maskable);
    const facts = icon ? await iconFacts(page, icon.src) : null;
    check(facts && facts.width === size && facts.height === size && facts.opaque > 0.5 && facts.colours > 50,
      `the ${size} px icon is drawn at its size` + (facts ? ` (${facts.width}x${facts.height}, ` +
        `${(facts.opaque * 100).toFixed(0)}% opaque, ${facts.colours} colours)` : ': not in the manifest'));
    // A launcher cuts a maskable icon down to as little as the circle 80% across its middle: the
    // square is filled to its corners and the cards keep inside that circle.
    const maskable = stated.find((entry) => entry.size === size && entry.maskable);
    const mask = maskable ? await iconFacts(page, maskable.src) : null;
    check(mask && mask.width === size && mask.height === size && mask.opaque > 0.999 && mask.white > 0.05 &&
      mask.whiteReach <= 0.8,
      `the ${size} px maskable icon fills its square with its cards inside the safe circle` + (mask
        ? ` (${mask.width}x${mask.height}, ${(mask.opaque * 100).toFixed(1)}% opaque, cards on ` +
          `${(mask.white * 100).toFixed(0)}% of it reaching ${(mask.whiteReach * 100).toFixed(0)}% of the way to the edge)`
        : ': not in the manifest'));
  }
  // The test's browser context is a private one, where nothing installs: that alone is no fault.
  const installabilityErrors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
    .filter((error) => error.errorId !== 'in-incognito');
  check(installabilityErrors.length === 0, `the browser finds the page installable${installabilityErrors.length
    ? ': ' + installabilityErrors.map((e) => e.errorId).join(', ') : ''}`);
}

// One request to the test's server, as a browser that takes Brotli asks.
const ask = (address, headers = {}) => new Promise((resolve, reject) => {
  http.get(address, { headers: { 'Accept-Encoding': 'br, gzip', ...headers } }, (response) => {
    const parts = [];
    response.on('data', (part) => parts.push(part));
    response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
  }).on('error', reject);
});

async function checkServing(page, address, site, check) {
  const version = await page.evaluate(() => ginBuild.version);
  const wasm = await ask(`${address}gin-rummy.wasm?v=${version}`);
  const same = wasm.headers['content-encoding'] === 'br' &&
    zlib.brotliDecompressSync(wasm.body).equals(fs.readFileSync(path.join(site, 'gin-rummy.wasm')));
  check(same && /immutable/.test(wasm.headers['cache-control'] || '') && wasm.headers['content-type'] === 'application/wasm',
    `a versioned file comes compressed (${wasm.headers['content-encoding']}, ${wasm.body.length} bytes), ` +
    `as a WebAssembly module, kept for good (${wasm.headers['cache-control']})`);
  const pageFirst = await ask(address);
  const again = await ask(address, { 'If-None-Match': pageFirst.headers.etag || '' });
  check(pageFirst.headers['cache-control'] === 'no-cache' && pageFirst.headers.etag && again.status === 304,
    `the page is asked for again at each load (${pageFirst.headers['cache-control']}) and answered ` +
    `"not modified" when it has not changed (${again.status})`);
}

// A first visit on a slow network: the bar's value, read as the page loads, climbs from 0 to 100
// through many steps and the loading screen is gone once the game runs.
async function checkLoadingBar(browser, address, check) {
  const context = await phoneContext(browser);
  await context.addInitScript(() => {
    window.ginBarSeen = [];
    const read = () => {
      const bar = document.getElementById('loading-bar');
      if (bar) {
        const value = Number(bar.getAttribute('aria-valuenow'));
        if (window.ginBarSeen[window.ginBarSeen.length - 1] !== value) window.ginBarSeen.push(value);
      }
      if (!window.Browser || !Browser.mainLoop.currentFrameNumber) setTimeout(read, 5);
    };
    read();
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 40, downloadThroughput: 1.5e6, uploadThroughput: 0.5e6 });
  await load(page, address);
  const seen = await page.evaluate(() => window.ginBarSeen);
  const hidden = await page.evaluate(() => document.getElementById('loading').hidden);
  const rising = seen.every((value, i) => i === 0 || value > seen[i - 1]);
  const between = seen.filter((value) => value > 0 && value < 100).length;
  check(rising && seen[seen.length - 1] === 100 && between >= 5 && hidden,
    `the loading bar climbs to its end with the download (${seen.join(' ')}) and goes once the game runs`);
  await context.close();
}

// After one visit, with the network cut, the page loads from the service worker's cache and plays,
// and nothing reaches the server.
async function checkOffline(context, page, address, server, check) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const kept = await page.evaluate(async () => ({ caches: await caches.keys(), version: ginBuild.version }));
  check(kept.caches.length === 1 && kept.caches[0] === `gin-rummy-${kept.version}`,
    `the worker keeps the files in this build's cache (${kept.caches.join(', ')})`);
  const asked = server.sent.requests;
  await context.setOffline(true);
  let drawn = false;
  try {
    await load(page, address);
    drawn = await page.evaluate(() => Browser.mainLoop.currentFrameNumber > 0 && document.getElementById('loading').hidden);
  } catch (error) {
    drawn = false;
  }
  await context.setOffline(false);
  check(drawn && server.sent.requests === asked,
    `with the network cut the page loads from the worker and the game runs (${server.sent.requests - asked} requests reached the server)`);
}

// A new build put in place of the one the page has kept: its worker fills a cache of its own and,
// once the page running has loaded, takes over and drops the old cache, so the next load is the
// new build. The new build differs from the old only in a comment of its start-up script.
async function checkNewBuild(page, address, served, site, check) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'gin-new-build-'));
  const web = path.join(scratch, 'web'), newSite = path.join(scratch, 'site');
  try {
    fs.cpSync(site, newSite, { recursive: true });
    fs.mkdirSync(web);
    for (const name of ['index.html', 'boot.js', 'sw.js', 'manifest.webmanifest']) {
      fs.copyFileSync(path.join(__dirname, name), path.join(web, name));
    }
    fs.appendFileSync(path.join(web, 'boot.js'), '// a newer build\n');
    execFileSync(process.execPath, [path.join(__dirname, 'finish_site.js'), web, newSite]);
    const newVersion = /"version":"([0-9a-f]+)"/.exec(fs.readFileSync(path.join(newSite, 'boot.js'), 'utf8'))[1];
    const oldVersion = await page.evaluate(() => ginBuild.version);
    served.serveFolder(newSite);
    await load(page, address);
    const stillOld = await page.evaluate(() => ginBuild.version);
    const caches = await page.evaluate(async (version) => {
      for (let tries = 0; tries < 600; ++tries) {
        const names = await caches.keys();
        if (names.length === 1 && names[0] === `gin-rummy-${version}`) return names;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      return caches.keys();
    }, newVersion);
    await load(page, address);
    const now = await page.evaluate(() => ginBuild.version);
    check(stillOld === oldVersion && caches.join() === `gin-rummy-${newVersion}` && now === newVersion,
      `a new build replaces the kept one: the load that finds it is still the old build (${stillOld}), ` +
      `then only the new build's cache is left (${caches.join(', ')}) and the next load is the new build (${now})`);
  } finally {
    served.serveFolder(site);
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// Hidden while the game plays by itself, the game runs no frame (its trace stands still), draws
// nothing (the screen stays as it was) and its sound stops where it is; shown again, it all goes
// on. The page's own loop keeps calling (a test's hidden page still gets animation frames), so
// the waits are counted in those calls.
async function checkHidden(page, trace, waitFrames, check) {
  const setHidden = (hidden) => page.evaluate((on) => {
    Object.defineProperty(document, 'visibilityState', { value: on ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: on, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const state = async () => ({
    ...(await page.evaluate((file) => ({
      trace: FS.stat(file).size,
      audio: Module.SDL2.audioContext.state,
      soundAt: Module.SDL2.audioContext.currentTime,
    }), trace)),
    shot: await page.screenshot(),
  });
  await setHidden(true);
  await waitFrames(page, 10);  // the sound's suspension settles
  const hidden = await state();
  await waitFrames(page, 120);
  const stillHidden = await state();
  check(stillHidden.trace === hidden.trace && stillHidden.shot.equals(hidden.shot) && hidden.audio === 'suspended' &&
    stillHidden.soundAt === hidden.soundAt,
    `a hidden page runs no frame (trace ${hidden.trace}, then ${stillHidden.trace} bytes), draws nothing ` +
    `(the screen ${stillHidden.shot.equals(hidden.shot) ? 'unchanged' : 'changed'}) and its sound stops ` +
    `(${hidden.audio}, at ${hidden.soundAt.toFixed(2)} s, then ${stillHidden.soundAt.toFixed(2)} s)`);
  await setHidden(false);
  await waitFrames(page, 60);
  const shown = await state();
  check(shown.trace > stillHidden.trace && !shown.shot.equals(stillHidden.shot) && shown.audio === 'running',
    `shown again, the game goes on (trace ${shown.trace} bytes), draws (the screen ` +
    `${shown.shot.equals(stillHidden.shot) ? 'unchanged' : 'changed'}) and its sound with it (${shown.audio})`);
}

// The notch's and the home bar's insets, as a phone's browser gives them, reach the game: the page
// measures them in device pixels, the sides' too (a phone on its side has its notch at one end),
// and the start screen lays its dark strip over the home bar.
async function checkSafeArea(browser, address, shots, check) {
  const insets = { top: 47, bottom: 34, left: 12, right: 20 };
  const look = async (override) => {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    if (override) await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: override });
    await load(page, address);
    await page.waitForFunction(() => Browser.mainLoop.currentFrameNumber > 30);
    const measured = await page.evaluate(() => ['top', 'bottom', 'left', 'right'].map((side) => Module.safeInset(side)));
    const png = await page.screenshot({ path: path.join(shots, override ? 'menu-notch.png' : 'menu-no-notch.png') });
    // The bottom of the screen, less its last rows, where the strip's edge may be smoothed.
    const { strip } = await pictureShares(page, png, 1 - (insets.bottom - 4) / PHONE.height, 1 - 4 / PHONE.height);
    await context.close();
    return { measured, strip };
  };
  const plain = await look(null);
  const notched = await look(insets);
  const expected = [insets.top, insets.bottom, insets.left, insets.right].map((inset) => inset * PHONE.pixelRatio);
  check(plain.measured.join() === '0,0,0,0' && notched.measured.join() === expected.join() &&
    notched.strip > 0.6 && plain.strip < 0.3,
    `the notch's insets reach the game (${notched.measured.join(', ')} pixels; ${plain.measured.join(', ')} ` +
    `without a notch) and the start screen covers the home bar with its strip ` +
    `(${(notched.strip * 100).toFixed(0)}% of it; ${(plain.strip * 100).toFixed(0)}% without a notch)`);
}

module.exports = { checkManifest, checkServing, checkLoadingBar, checkOffline, checkNewBuild, checkHidden, checkSafeArea };
