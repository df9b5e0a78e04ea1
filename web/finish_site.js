// Intent: turn the linked game into the site a phone installs: the page, its start-up script, the
// manifest and the service worker, all naming this build's version, and every file also stored
// compressed (Brotli and gzip) so the server sends the smallest form without working for it.
//
// Rules kept:
// - The version is a digest of everything the page loads, so any change to any of them makes a
//   new version: its addresses (?v=...) are new, the service worker's cache is new and the old one
//   is dropped, and nothing stale can be kept for a year.
// - The page is told each download's size as the game reads it (after decompression), so the
//   loading bar measures what really arrives, whatever the server's encoding.
// - A compressed form is kept only when it is smaller; PNG files are compressed already.
//
// Usage: node web/finish_site.js WEB_FOLDER SITE_FOLDER
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// What the loading bar counts, in the order the page starts them.
const DOWNLOADS = ['gin-rummy.wasm', 'gin-rummy.data', 'gin-rummy.js'];
// Copied from the web folder as they are, apart from the build's facts.
const PAGES = ['index.html', 'boot.js', 'sw.js', 'manifest.webmanifest'];

function main() {
  const [web, site] = process.argv.slice(2);
  if (!web || !site) throw new Error('usage: node web/finish_site.js WEB_FOLDER SITE_FOLDER');
  for (const name of fs.readdirSync(site)) {
    if (/\.(br|gz)$/.test(name)) fs.unlinkSync(path.join(site, name));
  }
  const icons = fs.readdirSync(path.join(site, 'icons')).sort().map((name) => `icons/${name}`);
  const digest = crypto.createHash('sha256');
  for (const name of [...DOWNLOADS, ...icons]) digest.update(name).update(fs.readFileSync(path.join(site, name)));
  for (const name of PAGES) digest.update(name).update(fs.readFileSync(path.join(web, name)));
  const version = digest.digest('hex').slice(0, 12);
  const sizes = Object.fromEntries(DOWNLOADS.map((name) => [name, fs.statSync(path.join(site, name)).size]));
  const build = {
    version,
    sizes,
    // What the service worker keeps: the page (under its own name and the folder's) and every
    // file it loads to play. Not the icons: a launcher fetches and keeps its own at install, and
    // a phone would otherwise download all three sizes to use one or none.
    files: ['./', 'index.html', 'manifest.webmanifest',
      ...[...DOWNLOADS, 'boot.js'].map((name) => `${name}?v=${version}`)],
  };
  for (const name of PAGES) {
    const text = fs.readFileSync(path.join(web, name), 'utf8')
      .replace(/"@GIN_BUILD@"/g, JSON.stringify(build))
      .replace(/@GIN_VERSION@/g, version);
    fs.writeFileSync(path.join(site, name), text);
  }
  for (const name of fs.readdirSync(site)) {
    const file = path.join(site, name);
    if (!fs.statSync(file).isFile() || name.endsWith('.png')) continue;
    const body = fs.readFileSync(file);
    const forms = {
      '.br': zlib.brotliCompressSync(body, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
      }),
      '.gz': zlib.gzipSync(body, { level: 9 }),
    };
    for (const [suffix, packed] of Object.entries(forms)) {
      if (packed.length < body.length) fs.writeFileSync(file + suffix, packed);
    }
  }
  console.log(`site ${site}: version ${version}`);
}

main();
