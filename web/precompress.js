// Writes the compressed copies that a static host sends in place of each file: name.br (brotli,
// for browsers that take it: Chromium and Firefox on secure pages and on this machine) and
// name.gz (gzip, for every other one). A copy is made again only when its file is newer.
//   node web/precompress.js FILE...
'use strict';
const fs = require('fs');
const zlib = require('zlib');

// The strongest settings: a site is compressed once and sent many times.
const largestBrotliWindow = 24;
const codecs = [
  { suffix: '.br', compress: (bytes) => zlib.brotliCompressSync(bytes, { params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_LGWIN]: largestBrotliWindow,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }) },
  { suffix: '.gz', compress: (bytes) => zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION }) },
];

function isFresh(copy, original) {
  try { return fs.statSync(copy).mtimeMs >= fs.statSync(original).mtimeMs; } catch { return false; }
}

for (const file of process.argv.slice(2)) {
  let bytes = null;
  for (const codec of codecs) {
    const copy = file + codec.suffix;
    if (isFresh(copy, file)) continue;
    bytes = bytes || fs.readFileSync(file);
    fs.writeFileSync(copy + '.part', codec.compress(bytes));
    fs.renameSync(copy + '.part', copy);
  }
}
