// Intent: give the browser test a page whose time is the game's frames. Every frame the game's
// main loop runs moves the page's clock on by 1/60 s, however long the machine took to draw it,
// so a wait counted in frames is a wait in game time and a loaded machine makes the test slower,
// never different. The test can also hold the game still at a moment the trace names (so what it
// looks at cannot pass while it looks) and let it go on afterwards.
//
// Rules kept:
// - The clock is installed before the page's own scripts run (an init script), so the game and
//   SDL never see another time than it: `performance.now` and `Date.now` both follow it.
// - Only the main loop's animation frames move it; a held frame is not run at all, so neither
//   game time nor the frame count moves while the game is held.
// - The hold is decided inside the page, right after the frame that completes the wait, so no
//   round trip between the test and the page can let a frame slip past.
'use strict';

// Runs in the page, before anything else.
function installFrameClock() {
  const step = 1000 / 60;
  const realNow = performance.now.bind(performance);
  let now = realNow();
  const dateAtStart = Date.now() - now;
  performance.now = () => now;
  Date.now = () => Math.round(dateAtStart + now);

  // Reads what the game has added to its trace since the last look (whole lines only).
  let traceRead = 0, traceTail = '';
  function newTraceLines(file) {
    let stream;
    try {
      stream = FS.open(file, 'r');
    } catch (error) {
      return [];
    }
    try {
      const size = FS.stat(file).size;
      if (size <= traceRead) return [];
      const bytes = new Uint8Array(size - traceRead);
      FS.read(stream, bytes, 0, bytes.length, traceRead);
      traceRead = size;
      const lines = (traceTail + new TextDecoder().decode(bytes)).split('\n');
      traceTail = lines.pop();
      return lines;
    } finally {
      FS.close(stream);
    }
  }

  // The one wait under way: a trace line to see within so many frames, then so many frames more,
  // then the hold; `missed` once the line has not come in time.
  let wait = null;
  const clock = (window.ginClock = {
    held: false,
    missed: false,
    holdAfter(file, pattern, frames, within) {
      traceRead = 0;
      traceTail = '';
      wait = { file, pattern: new RegExp(pattern), frames, within, seen: false };
      clock.held = clock.missed = false;
    },
    release() {
      wait = null;
      clock.held = false;
    },
  });
  function afterFrame() {
    if (!wait) return;
    if (!wait.seen) {
      wait.seen = newTraceLines(wait.file).some((line) => wait.pattern.test(line));
      if (!wait.seen && --wait.within <= 0) {
        wait = null;
        clock.missed = true;
        return;
      }
    } else {
      --wait.frames;
    }
    if (wait.seen && wait.frames <= 0) {
      wait = null;
      clock.held = true;
    }
  }

  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request(function frame() {
    if (clock.held) {
      request(frame);
      return;
    }
    now += step;
    callback(now);
    afterFrame();
  });
}

// Test side: holds the game `seconds` of game time (at the page's `speed`) after the trace's first
// line matching `pattern`, which must come within `withinSeconds` of game time (ask before it can
// come); resolves with whether the hold came, giving up after `wallLimitMs` in any case.
async function holdAfter(page, trace, pattern, { seconds, withinSeconds, speed, wallLimitMs }) {
  const frames = (s) => Math.ceil((s * 60) / speed);
  await page.evaluate(({ trace, pattern, after, within }) => ginClock.holdAfter(trace, pattern, after, within),
    { trace, pattern, after: frames(seconds), within: frames(withinSeconds) });
  return page.waitForFunction(() => ginClock.held || ginClock.missed, null, { timeout: wallLimitMs, polling: 50 })
    .then(() => page.evaluate(() => ginClock.held), () => false);
}

const release = (page) => page.evaluate(() => ginClock.release());

module.exports = { installFrameClock, holdAfter, release };
