'use strict';
// The banner pictures of the sample cross-promotion entries, drawn here as SVG and turned into
// PNG by rsvg-convert: a rounded panel in the entry's colours, a row of letter tiles and the
// entry's title. 302 x 102 pixels, twice the 151 x 51 the game draws them at.
const { execFileSync } = require('child_process');

const WIDTH = 302;
const HEIGHT = 102;

function escapeXml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function tiles(letters, colour) {
  return [...letters]
    .map((letter, i) => {
      const x = 18 + i * 30;
      return `<rect x="${x}" y="18" width="26" height="26" rx="5" fill="${colour}"/>` +
        `<text x="${x + 13}" y="38" font-family="sans-serif" font-weight="bold" font-size="17" ` +
        `text-anchor="middle" fill="#ffffff">${escapeXml(letter)}</text>`;
    })
    .join('');
}

function bannerSvg({ title, tagline, background, accent }) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}">` +
    `<rect width="${WIDTH}" height="${HEIGHT}" rx="14" fill="${background}"/>` +
    `<circle cx="262" cy="51" r="30" fill="${accent}" opacity="0.35"/>` +
    tiles(title.split(" ")[0].slice(0, 6).toUpperCase(), accent) +
    `<text x="18" y="72" font-family="sans-serif" font-weight="bold" font-size="19" fill="#ffffff">${escapeXml(title)}</text>` +
    `<text x="18" y="90" font-family="sans-serif" font-size="12" fill="#ffffff" opacity="0.85">${escapeXml(tagline)}</text>` +
    `</svg>`;
}

// The PNG bytes of one banner.
function bannerPng(banner) {
  return execFileSync('rsvg-convert', ['--format', 'png'], { input: bannerSvg(banner), maxBuffer: 1 << 22 });
}

module.exports = { bannerPng, bannerSvg };
