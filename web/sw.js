// Intent: let the game play with no network once it has been opened: every file the page loads
// is kept in a cache named after the build, so a new build's worker fills a cache of its own and
// drops the old one when it takes over.
//
// Rules kept:
// - Installing succeeds only once every file is in the cache, so a half-kept game never serves.
// - A new build's worker waits until the page running says it has every file it needs (a page
//   still loading the old build must not lose the cache it is reading from), then takes over.
// - The page, asked for under any address of the folder (the address carries the game's command
//   line), is answered by the kept page; other files by the kept copy of that very address.
// - Anything the cache does not hold goes to the network, as without a worker.
'use strict';
const build = "@GIN_BUILD@";
const CACHE = `gin-rummy-${build.version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(build.files)));
});

self.addEventListener('message', (event) => {
  if (event.data === 'loaded') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('gin-rummy-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const kept = request.mode === 'navigate'
    ? caches.open(CACHE).then((cache) => cache.match('index.html'))
    : caches.open(CACHE).then((cache) => cache.match(request));
  event.respondWith(kept.then((response) => response || fetch(request)));
});
