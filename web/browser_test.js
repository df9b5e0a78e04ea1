// Intent: prove the browser version in a real browser, as a phone would show it: Debian's Chromium,
// headless, with a phone's screen and touch, loads the built page and must draw the game crisply,
// follow a change of screen size, answer taps where they land, start its sound on the first one,
// go from its start menu to the table, keep a setting switched by touch across a reload, find its
// music, sound and fonts (every character it draws in its cut-down fonts), take a card a finger
// drags out of the hand, take a hand left in the middle up again after a reload, play a whole hand
// by itself to the score sheet and keep its statistics across a reload, and never raise a page
// error. As an app (app_checks.js): its manifest and
// icons, its compressed and cached serving, its loading bar, offline play once opened, a hidden
// page stopping frames and sound, a new build replacing the kept one, and a notch's insets
// reaching the game.
// Screenshots of the menu, its question to continue, a hand, a continued hand and the score sheet are checked for what they must show and left
// for a human to look at.
//
// The page's clock is the game's frames (frame_clock.js): a loaded machine draws fewer frames a
// second and the test takes longer, but every wait and every moment looked at is the same. What
// comes and goes (a hand on the felt, the score sheet) is found through the game's trace, and the
// game is held still while the test looks at it.
//
// Usage: node web/browser_test.js SITE_FOLDER SHOTS_FOLDER
// (playwright-core must be on NODE_PATH; it drives /usr/bin/chromium, or $GIN_CHROMIUM.)
'use strict';
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve');
const { PHONE, DRAW_TIMEOUT_MS, launchBrowser, phoneContext, load, siteSize } = require('./phone');
const { pictureFacts, pictureShares, pictureChange, percent } = require('./pictures');
const { installFrameClock, holdAfter, release } = require('./frame_clock');
const { checkManifest, checkServing, checkLoadingBar, checkOffline, checkNewBuild, checkHidden, checkSafeArea } =
  require('./app_checks');

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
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

const frameNumber = (page) => page.evaluate(() => Browser.mainLoop.currentFrameNumber);

// A shared machine may run the page at a few frames a second: waits are counted in the game's own
// frames, and the wall-clock limit on top only ends a run that has stopped for good.
const WALL_LIMIT_MS = 900000;
const waitFrames = (page, frames) => page.evaluate((count) => {
  const until = Browser.mainLoop.currentFrameNumber + count;
  return new Promise((resolve) => {
    const poll = () => (Browser.mainLoop.currentFrameNumber >= until ? resolve() : setTimeout(poll, 20));
    poll();
  });
}, frames);
// Resolves once every write the game has asked for has reached IndexedDB; waitSaved first leaves
// a few frames for the game to handle the touch that asks for one.
const waitPersisted = (page) =>
  page.waitForFunction(() => !ginPersist.running && !ginPersist.again, null, { timeout: WALL_LIMIT_MS });
async function waitSaved(page) {
  await waitFrames(page, 10);
  await waitPersisted(page);
}
const audioState = (page) =>
  page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
const savedFiles = (page) =>
  page.evaluate(() => FS.readdir('/libsdl/gin-rummy').filter((name) => !name.startsWith('.')));
const readSaved = (page, name) =>
  page.evaluate((file) => FS.readFile('/libsdl/gin-rummy/' + file, { encoding: 'utf8' }), name);

// The game's trace (the page's ?trace=/trace.txt), one event a line.
const traceEvents = (page) =>
  page.evaluate(() => FS.readFile('/trace.txt', { encoding: 'utf8' }).split('\n').filter((line) => line)
    .map((line) => JSON.parse(line)));
const storedNumber = async (page, key) => {
  const saved = await savedFiles(page);
  if (!saved.includes('store.txt')) return 0;
  const entry = (await readSaved(page, 'store.txt')).split('\n').find((line) => line.startsWith(key + ' '));
  return entry ? Number(entry.split(' ')[1]) : 0;
};

// Waits up to so many of the game's frames for the trace to show a line matching the pattern;
// resolves with whether it did.
async function waitForTrace(page, pattern, frames) {
  const until = (await frameNumber(page)) + frames;
  const outcome = await page.waitForFunction(({ pattern, until }) => {
    let text = '';
    try {
      text = FS.readFile('/trace.txt', { encoding: 'utf8' });
    } catch (error) {
      // not written yet
    }
    if (new RegExp(pattern).test(text)) return 'seen';
    return Browser.mainLoop.currentFrameNumber >= until ? 'not seen' : false;
  }, { pattern, until }, { timeout: WALL_LIMIT_MS, polling: 100 }).then((seen) => seen.jsonValue(), () => 'not seen');
  return outcome === 'seen';
}

// The game in progress as the page keeps it beside the record: its saved lines, none when the
// page keeps no game that the menu would offer.
async function keptGame(page) {
  if (!(await savedFiles(page)).includes('game.txt')) return [];
  const lines = (await readSaved(page, 'game.txt')).split('\n').filter((line) => line.startsWith('saved_'));
  return lines.some((line) => /^saved_version [1-9]/.test(line)) ? lines : [];
}

// Where a point of the menu's canvas (1080 of its units across the screen, its origin at the
// screen's centre, y up) lies on the page; the two answers to "Continue your game?".
const canvasPoint = (x, y) => ({ x: PHONE.width / 2 + (x * PHONE.width) / 1080, y: PHONE.height / 2 - (y * PHONE.width) / 1080 });
const CONTINUE_GAME = canvasPoint(-200, -200);
const NEW_GAME = canvasPoint(200, -200);

// Taps the start menu's Play button (the first of its three, mid-screen) until the table has
// come: a tap that lands while the page is still settling may find no button yet. While a game is
// kept the menu asks first whether to continue it; New game deals afresh.
async function tapPlay(page) {
  const at = (await keptGame(page)).length > 0 ? NEW_GAME : { x: PHONE.width / 2, y: PHONE.height * 0.463 };
  for (let attempt = 0; attempt < 3; ++attempt) {
    await page.touchscreen.tap(at.x, at.y);
    if (await waitForTrace(page, '"event":"screen"', 600)) return true;
  }
  return false;
}

// Where a point of the table lies on the page: the table is 10.8 of its units across the screen's
// width, its origin at the screen's centre, y up.
const pagePoint = ({ x, y }) => ({
  x: PHONE.width / 2 + (x * PHONE.width) / 10.8, y: PHONE.height / 2 - (y * PHONE.width) / 10.8,
});

// What the trace says of each card: where it was last put (x, y), its meld marker, whether it was
// just taken, whether it may be picked up.
function cardsOf(events) {
  const cards = {};
  for (const e of events) {
    if (e.event !== 'card') continue;
    const card = (cards[e.card] = cards[e.card] || {});
    if (e.x !== undefined) Object.assign(card, { x: e.x, y: e.y, at: e.t });
    if (e.op === 'SetFlag') card.flag = e.flag;
    if (e.op === 'SetJustGet') card.justGet = e.on;
    if (e.op === 'SetClickable') card.clickable = e.on;
  }
  return cards;
}

// Plays the human's seat by touch up to its first discard: takes the pile's top card whenever the
// human may, then drags a loose card of the hand (one not just taken) up above the hand and lets
// go. Resolves with the card dragged and the game time the drag began at, or with what the game
// was last seen doing when no turn came within a game's minute and a half.
const HAND_LINE = -5.69;
async function discardByTouch(page, context) {
  const handLine = HAND_LINE;
  const lastFrame = (await frameNumber(page)) + 90 * 60;
  const started = Date.now();
  let tappedAt = -Infinity;
  let events = [];
  while ((await frameNumber(page)) < lastFrame && Date.now() - started < WALL_LIMIT_MS) {
    events = await traceEvents(page);
    const turns = events.filter((e) => e.event === 'call' && ['AskPass', 'ActivePlayer', 'ReadyToOutCard'].includes(e.name));
    const last = turns[turns.length - 1];
    const cards = cardsOf(events);
    const hand = Object.entries(cards).filter(([, c]) => c.clickable && Math.abs(c.y - handLine) < 1);
    if (last && last.name === 'ReadyToOutCard' && hand.length === 11) {
      const loose = hand.filter(([, c]) => !c.justGet).sort(([, a], [, b]) => (a.flag || 0) - (b.flag || 0));
      const [name, card] = loose[0];
      // On the strip of the card its right neighbour leaves uncovered.
      const from = pagePoint({ x: card.x - 0.85, y: card.y });
      const cdp = await context.newCDPSession(page);
      const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
      const dragAt = events[events.length - 1].t;
      await touch('touchStart', [from]);
      for (let step = 1; step <= 6; ++step) {
        await waitFrames(page, 3);
        await touch('touchMove', [{ x: from.x, y: from.y - (step / 6) * (3 * PHONE.width) / 10.8 }]);
      }
      await touch('touchEnd', []);
      return { name, dragAt };
    }
    const pileTop = Object.values(cards).filter((c) => c.y !== undefined && Math.abs(c.y - handLine) > 3 &&
      Math.abs(c.y) < 3).sort((a, b) => b.at - a.at)[0];
    // Once more now and then, in case a tap came before the card could be taken.
    const frame = await frameNumber(page);
    if (last && last.seat === 0 && pileTop && frame - tappedAt > 90) {
      const at = pagePoint(pileTop);
      await page.touchscreen.tap(at.x, at.y);
      tappedAt = frame;
    }
    await waitFrames(page, 15);
  }
  return { seen: events.slice(-12).map((e) => JSON.stringify(e)).join('\n  ') };
}

// The human's cards as the trace last put them: on the hand line.
const humanHand = (events) => Object.entries(cardsOf(events))
  .filter(([, card]) => Math.abs(card.y - HAND_LINE) < 1).map(([name]) => name).sort();

// Once the human's next turn has come after the discard at `after` (the game then waits for a
// touch), the page is reloaded and the game continued from the menu.
async function checkResumeAfterReload(page, address, after, shots) {
  let events = [];
  const lastFrame = (await frameNumber(page)) + 60 * 60;
  while ((await frameNumber(page)) < lastFrame) {
    events = await traceEvents(page);
    if (events.some((e) => e.t > after && e.name === 'ActivePlayer' && e.seat === 0)) break;
    await waitFrames(page, 15);
  }
  await waitFrames(page, 60);
  await waitPersisted(page);
  const kept = await keptGame(page);
  const hand = humanHand(await traceEvents(page));
  check(kept.length > 0 && hand.length === 10, `the game in progress is kept at the human's turn (${hand.join(' ')})`);
  await load(page, address + '?trace=/trace.txt');
  await waitFrames(page, 40);
  const menu = await page.screenshot({ path: path.join(shots, 'continue.png') });
  const question = await pictureShares(page, menu, 0.42, 0.58);
  check(question.felt < 0.2 && (await keptGame(page)).join() === kept.join(),
    `after a reload the menu asks to continue the game kept (felt behind the question ${percent(question.felt)})`);
  await page.touchscreen.tap(CONTINUE_GAME.x, CONTINUE_GAME.y);
  const resumed = await waitForTrace(page, '"name":"Resume"', 600);
  await waitFrames(page, 120);
  const shot = await page.screenshot({ path: path.join(shots, 'continued.png') });
  const faces = await pictureShares(page, shot, 0.6, 0.9);
  const handAfter = humanHand(await traceEvents(page));
  check(resumed && (await keptGame(page)).join() === kept.join() && handAfter.join() === hand.join() &&
    faces.white > 0.15,
  `Continue takes the game up where it stood: the same game kept, the same hand (${handAfter.join(' ')}), ` +
    `its cards face up (${percent(faces.white)} white card faces in the bottom band)`);
}

async function main() {
  const [site, shots] = process.argv.slice(2);
  if (!site || !shots) throw new Error('usage: node web/browser_test.js SITE_FOLDER SHOTS_FOLDER');
  fs.mkdirSync(shots, { recursive: true });
  console.log(`size of the browser version: ${siteSize(site)}`);
  const served = await serve(site, 0);
  const { server, address } = served;
  const browser = await launchBrowser();
  try {
    const context = await phoneContext(browser);
    await context.addInitScript(installFrameClock);
    const page = await context.newPage();
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error.stack || String(error)));
    const gameComplaints = [];
    page.on('console', (message) => {
      if (message.type() !== 'error' && message.type() !== 'warning') return;
      console.log(`  page: ${message.text()}`);
      // What the game says when its music, its sounds or its fonts did not make it into the page.
      if (/^(music:|sound:|sound off:|text disabled:|text missing glyph:)/.test(message.text())) gameComplaints.push(message.text());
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
    await checkManifest(context, page, check);
    await checkServing(page, address, site, check);

    // The start menu's Play button (the first of its three, mid-screen) takes a tap to the table,
    // and the sound starts with that first tap. Headless Chromium lets sound start untouched, so
    // the page is put where a phone leaves it: sound held back.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    const audioBefore = await audioState(page);
    const framesBefore = await frameNumber(page);
    const menu = await page.screenshot({ path: path.join(shots, 'menu.png') });
    const menuLook = await pictureShares(page, menu);
    const menuCards = await pictureShares(page, menu, 0.12, 0.25);
    const menuPlay = await pictureShares(page, menu, 0.43, 0.5);
    check(menuLook.felt > 0.5 && menuCards.white > 0.1 && menuPlay.orange > 0.1,
      `the start menu shows its felt (${percent(menuLook.felt)}), its fan of cards ` +
      `(${percent(menuCards.white)} white in their band) and its Play button (${percent(menuPlay.orange)} orange in its band)`);
    await page.touchscreen.tap(PHONE.width / 2, PHONE.height * 0.463);
    await waitFrames(page, 150);  // the table comes in and the deal begins
    const table = await page.screenshot({ path: path.join(shots, 'table.png') });
    const changed = await pictureChange(page, menu, table);
    check(changed > 0.3, `a tap on Play reaches the table (${(changed * 100).toFixed(0)}% of the screen changed)`);
    const audioAfter = await audioState(page);
    check(audioBefore !== 'running' && audioAfter === 'running',
      `sound starts on the first tap (${audioBefore} before, ${audioAfter} after)`);
    check((await frameNumber(page)) > framesBefore, 'frames go on after the tap');

    // The table's settings control sits in the bottom right corner; its dialog covers the middle
    // of the table.
    const before = await pictureShares(page, table, 0.3, 0.6);
    await page.touchscreen.tap(PHONE.width - 25, PHONE.height - 34);
    await waitFrames(page, 60);
    const after = await pictureShares(page,
      await page.screenshot({ path: path.join(shots, 'settings.png') }), 0.3, 0.6);
    check(after.felt < before.felt * 0.25,
      `a tap on the settings control opens its dialog (felt in the middle of the screen ` +
      `${percent(before.felt)} before, ${percent(after.felt)} after)`);

    // Turning or resizing the screen reaches the game: the canvas keeps a pixel per device pixel.
    await page.setViewportSize({ width: 360, height: 780 });
    await waitFrames(page, 30);
    const resized = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(resized[0] === 360 * PHONE.pixelRatio && resized[1] === 780 * PHONE.pixelRatio,
      `a smaller screen is followed (${resized.join('x')})`);
    await page.setViewportSize({ width: PHONE.width, height: PHONE.height });

    // A setting changed by touch is saved, and is there again after a reload. The dialog's sound
    // switch is its second row, on the right.
    await page.touchscreen.tap(PHONE.width * 0.71, PHONE.height * 0.427);
    await waitSaved(page);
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

    await checkOffline(context, page, address, served, check);

    // A finger's drag on the human's turn: a card of the hand dragged up above it is thrown out.
    // The deal is seeded, so every run plays the same cards.
    await load(page, address + '?trace=/trace.txt&seed=3');
    check(await tapPlay(page), 'a tap on Play opens the table again after a reload');
    const dragged = await discardByTouch(page, context);
    check(dragged.name !== undefined, 'the human gets a turn to discard, taking the pile\'s card by touch' +
      (dragged.seen !== undefined ? `; the game's last events:\n  ${dragged.seen}` : ''));
    if (dragged.name) {
      const card = `"card":"${dragged.name}"`;
      await waitForTrace(page, `"op":"OutTo".*${card}|${card}.*"op":"OutTo"`, 600);
      const after = (await traceEvents(page)).filter((e) => e.t >= dragged.dragAt);
      const thrown = after.some((e) => e.op === 'OutTo' && e.card === dragged.name);
      check(thrown && after.some((e) => e.name === 'PickUp' && e.card === dragged.name),
        `a card dragged up out of the hand by a finger is thrown out (${dragged.name})`);
    }

    // A hand left in the middle by a reload: the menu asks "Continue your game?" at once, and
    // Continue takes the hand up where it stood, the human's cards face up in the same hand.
    if (dragged.name) await checkResumeAfterReload(page, address, dragged.dragAt, shots);

    // A whole hand played by the game itself, seen on the way: a hand on the felt, then the score
    // sheet over the dimmed table; its statistics are saved and there again after a reload. The
    // game is held still at each of those moments while the test looks.
    const handsBefore = await storedNumber(page, 'hands_played');
    const speed = 4;
    // A hand seldom lasts two minutes of game time; five is a game that has stopped.
    const hold = (pattern, seconds) =>
      holdAfter(page, '/trace.txt', pattern, { seconds, withinSeconds: 300, speed, wallLimitMs: WALL_LIMIT_MS });
    await load(page, `${address}?autoplay&speed=${speed}&seed=3&trace=/trace.txt`);
    // Half a second after the deal is over and the first turn has come, the human's cards lie on
    // the felt.
    check(await hold('"name":"(AskPass|ActivePlayer)"', 0.5), 'the game deals a hand by itself');
    const handShot = await page.screenshot({ path: path.join(shots, 'hand.png') });
    const hand = await pictureShares(page, handShot);
    const handCards = await pictureShares(page, handShot, 0.6, 0.9);
    check(hand.felt > 0.4 && handCards.white > 0.15,
      `a hand shows the felt (${percent(hand.felt)} of the screen) and the human's cards ` +
      `(${percent(handCards.white)} white card faces in the bottom band)`);
    await release(page);
    await checkHidden(page, '/trace.txt', waitFrames, check);
    // The sheet comes with the hand's end (the trace's GameEnd) and has shown its last row two
    // seconds later, before its Continue.
    const ended = await hold('"name":"GameEnd"', 2);
    check(ended, 'the game plays a whole hand by itself to its end');
    if (ended) {
      const sheetShot = await page.screenshot({ path: path.join(shots, 'score-sheet.png') });
      const screen = await pictureShares(page, sheetShot);
      const ribbon = await pictureShares(page, sheetShot, 0.28, 0.35);
      const rows = await pictureShares(page, sheetShot, 0.42, 0.58);
      check(screen.felt < 0.1 && ribbon.bright > 0.15 && rows.white > 0.03,
        `the score sheet shows over the dimmed table (${percent(screen.felt)} of the felt still bright) with its ` +
        `result ribbon (${percent(ribbon.bright)} bright in its band) and the hand's rows ` +
        `(${percent(rows.white)} white cards and figures in theirs)`);
      // The hand was counted when it was scored, before its sheet came.
      await waitPersisted(page);
      const handsAfter = await storedNumber(page, 'hands_played');
      check(handsAfter === handsBefore + 1, `the hand is counted (hands played ${handsBefore}, then ${handsAfter})`);
      await load(page, address);
      const handsReloaded = await storedNumber(page, 'hands_played');
      check(handsReloaded === handsAfter, `the statistics survive a reload (hands played ${handsReloaded})`);
    }

    await checkNewBuild(page, address, served, site, check);
    await checkLoadingBar(browser, address, check);
    await checkSafeArea(browser, address, shots, check);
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
