// Intent: what a screenshot of the game shows, measured in the page the test drives (the browser
// decodes the PNG, so the test needs no image library of its own).
'use strict';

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

// The share of a screenshot's pixels that are the table's green felt, the white of a card face, the
// orange of the main button, bright (what stands out over a dimmed table), and the start screen's
// dark strip over a home bar, each in the horizontal band from `top` to `bottom` (shares of the height).
async function pictureShares(page, png, top = 0, bottom = 1) {
  return page.evaluate(async ([data, top, bottom]) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
    context.drawImage(image, 0, 0);
    const from = Math.floor(image.height * top), to = Math.floor(image.height * bottom);
    const pixels = context.getImageData(0, from, image.width, to - from).data;
    let felt = 0, white = 0, orange = 0, bright = 0, strip = 0, sampled = 0;
    for (let i = 0; i < pixels.length; i += 4 * 5, ++sampled) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      if (g > r + 30 && g > b + 15) ++felt;
      if (r > 225 && g > 225 && b > 215) ++white;
      if (r > 190 && g > 80 && g < 160 && b < 70) ++orange;
      if (Math.max(r, g, b) > 170) ++bright;
      if (Math.abs(r - 5) + Math.abs(g - 26) + Math.abs(b - 15) < 12) ++strip;
    }
    const share = (count) => count / sampled;
    return { felt: share(felt), white: share(white), orange: share(orange), bright: share(bright), strip: share(strip) };
  }, [png.toString('base64'), top, bottom]);
}
const percent = (share) => `${(share * 100).toFixed(0)}%`;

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

module.exports = { pictureFacts, pictureShares, pictureChange, percent };
