// Intent: start the browser version as an installed app would start: download the game (its
// code, its WebAssembly and its packed files, fonts among them) behind one loading bar that
// measures every byte, turn the page's address into the game's command line (?autoplay&speed=4
// runs `gin-rummy play --autoplay --speed 4`), tell the game where a notch or a home bar covers
// the screen, stop the music and the drawing while the page is hidden, and keep every file for
// playing offline.
//
// Rules kept:
// - The three downloads start at once. The WebAssembly is compiled while it streams in; the game's
//   code runs once its packed files are in, so it never asks for them a second time.
// - A download that fails says so on the loading screen, in place of the bar.
// - The bar's share is the bytes arrived over the bytes the build said it would need, counted after
//   decompression, so it moves evenly whatever the server's encoding and reaches its end exactly
//   when the last byte is in.
// - A hidden page plays no sound; shown again, it goes on from where it was.
'use strict';

// The build's version, the size of each download and the files kept offline (finish_site.js).
var ginBuild = "@GIN_BUILD@";

function gameArguments(query) {
  var args = ['play'];
  new URLSearchParams(query).forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  return args;
}

var ginLoading = (function () {
  var screen = document.getElementById('loading');
  var bar = document.getElementById('loading-bar');
  var fill = document.getElementById('loading-fill');
  var line = document.getElementById('status');
  var arrived = {}, total = 0, full;
  Object.keys(ginBuild.sizes).forEach(function (name) { total += ginBuild.sizes[name]; });
  return {
    // Resolves once every byte of every download is in.
    full: new Promise(function (resolve) { full = resolve; }),
    add: function (name, bytes) {
      arrived[name] = Math.min((arrived[name] || 0) + bytes, ginBuild.sizes[name]);
      var sum = 0;
      Object.keys(arrived).forEach(function (key) { sum += arrived[key]; });
      var share = total ? sum / total : 1;
      fill.style.width = (share * 100).toFixed(1) + '%';
      bar.setAttribute('aria-valuenow', Math.floor(share * 100));
      if (sum >= total) full();
    },
    done: function () { screen.hidden = true; },
    fail: function (text) {
      screen.hidden = false;
      bar.hidden = true;
      line.textContent = text;
    },
  };
})();

// A download that counts its bytes into the bar as they arrive; resolves with a response whose
// body is the same bytes.
function countedFetch(name) {
  return fetch(name + '?v=' + ginBuild.version).then(function (response) {
    if (!response.ok) throw new Error(name + ': ' + response.status);
    var reader = response.body.getReader();
    var counted = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (part) {
          if (part.done) {
            ginLoading.add(name, Infinity);
            controller.close();
            return;
          }
          ginLoading.add(name, part.value.byteLength);
          controller.enqueue(part.value);
        });
      },
    });
    return new Response(counted, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
  });
}

// Where the page's edges are covered (a notch, a home bar), in the canvas's pixels. The browser
// knows them only as CSS, so a hidden probe is padded by them and measured.
var ginSafeProbe = document.createElement('div');
ginSafeProbe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
  'padding-top:env(safe-area-inset-top,0px);padding-bottom:env(safe-area-inset-bottom,0px);' +
  'padding-left:env(safe-area-inset-left,0px);padding-right:env(safe-area-inset-right,0px)';
document.body.appendChild(ginSafeProbe);
// `side`: 'top', 'bottom', 'left' or 'right'.
function ginSafeInset(side) {
  var style = getComputedStyle(ginSafeProbe);
  var padding = { top: style.paddingTop, bottom: style.paddingBottom, left: style.paddingLeft, right: style.paddingRight };
  var css = parseFloat(padding[side]) || 0;
  return Math.round(css * (window.devicePixelRatio || 1));
}

var ginDownloads = {
  // Compiled as it arrives, before the game's code is there to ask for it.
  wasm: countedFetch('gin-rummy.wasm').then(function (response) { return WebAssembly.compileStreaming(response); }),
  data: countedFetch('gin-rummy.data').then(function (response) { return response.arrayBuffer(); }),
  code: countedFetch('gin-rummy.js').then(function (response) { return response.text(); }),
};

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: gameArguments(location.search),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  locateFile: function (file) { return file + '?v=' + ginBuild.version; },
  instantiateWasm: function (imports, receive) {
    ginDownloads.wasm.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
    }).catch(function (error) {
      ginLoading.fail('The game could not start: ' + error);
    });
    return {};
  },
  // Handed the packed files already downloaded, the game's code does not fetch them again.
  getPreloadedPackage: function () { return ginPackedFiles; },
  // The game's own start-up says '' once it runs: the loading screen goes.
  setStatus: function (text) { if (!text) ginLoading.done(); },
  onAbort: function (what) { ginLoading.fail('The game stopped: ' + what); },
  safeInset: ginSafeInset,
};
var ginPackedFiles = null;

Promise.all([ginDownloads.data, ginDownloads.code]).then(function (parts) {
  ginPackedFiles = parts[0];
  var script = document.createElement('script');
  script.textContent = parts[1];
  document.body.appendChild(script);
}, function (error) {
  ginLoading.fail('The game could not be downloaded: ' + error.message);
});

// Hidden, the game runs no frame and pauses its music by itself (it hears the page's visibility);
// the page's sound stops here too, effects and all, and goes on from where it was when shown.
var ginHidden = { soundWasOn: false };
document.addEventListener('visibilitychange', function () {
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  if (!audio) return;
  if (document.visibilityState === 'hidden') {
    ginHidden.soundWasOn = audio.state === 'running';
    if (ginHidden.soundWasOn) audio.suspend();
  } else if (ginHidden.soundWasOn) {
    audio.resume();
  }
});

// Offline play: the worker keeps every file. A new build's worker takes over once this page has
// all it needs, so the next start is the new build.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').then(function (registration) {
    var offer = function (worker) {
      ginLoading.full.then(function () { worker.postMessage('loaded'); });
    };
    if (registration.waiting) offer(registration.waiting);
    registration.addEventListener('updatefound', function () {
      var worker = registration.installing;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed') offer(worker);
      });
    });
  }, function (error) {
    console.warn('gin-rummy: no offline play: ' + error);
  });
}
