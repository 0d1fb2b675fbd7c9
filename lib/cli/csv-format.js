'use strict';
// What a spreadsheet's CSV file looks like, told from its first bytes, so that the output can be
// written the same way: byte-order mark, separator, line end and text encoding.

const { isUtf8 } = require('node:buffer');
const { Transform } = require('node:stream');

const { UsageError, InputError } = require('./errors.js');

const UTF8_BOM = Buffer.from([0xef, 0xbb, 0xbf]);
const LINE_FEED = 0x0a;
const CARRIAGE_RETURN = 0x0d;
const QUOTE = 0x22;

// Separators a header line may use; a tie (or none at all, a one-column file) gives the comma.
const SEPARATORS = [',', ';', '\t'];

const ENCODINGS = new Map([
  ['utf-8', 'utf-8'],
  ['utf8', 'utf-8'],
  ['windows-1251', 'windows-1251'],
  ['cp1251', 'windows-1251'],
  ['win1251', 'windows-1251'],
]);

function encodingNamed(name) {
  const encoding = ENCODINGS.get(String(name).toLowerCase());
  if (!encoding) {
    throw new UsageError(`unknown encoding '${name}': use utf-8 (the default) or windows-1251`);
  }
  return encoding;
}

// The header line ends at the first line feed outside quotes; a quoted header field may hold one.
function headerLineEnd(bytes, start) {
  let quoted = false;
  for (let i = start; i < bytes.length; ++i) {
    if (bytes[i] === QUOTE) quoted = !quoted;
    else if (bytes[i] === LINE_FEED && !quoted) return i;
  }
  return -1;
}

function countOutsideQuotes(bytes, start, end, code) {
  let count = 0;
  let quoted = false;
  for (let i = start; i < end; ++i) {
    if (bytes[i] === QUOTE) quoted = !quoted;
    else if (bytes[i] === code && !quoted) ++count;
  }
  return count;
}

// `head` holds the start of the file up to and including its first line end (or all of a file
// that has none). Separators and quotes are ASCII, so the bytes tell them in either encoding.
function sniffFormat(head) {
  const bom = head.subarray(0, UTF8_BOM.length).equals(UTF8_BOM);
  const start = bom ? UTF8_BOM.length : 0;
  const feed = headerLineEnd(head, start);
  const end = feed === -1 ? head.length : feed;
  let separator = SEPARATORS[0];
  let most = 0;
  for (const candidate of SEPARATORS) {
    const count = countOutsideQuotes(head, start, end, candidate.charCodeAt(0));
    if (count > most) [separator, most] = [candidate, count];
  }
  const lineEnd = feed > start && head[feed - 1] === CARRIAGE_RETURN ? '\r\n' : '\n';
  return { bom, separator, lineEnd };
}

// Reads the input until its header line is complete. Returns the bytes read and an iterator over
// the rest, so that nothing is read twice.
async function readHead(input) {
  const chunks = input[Symbol.asyncIterator]();
  const parts = [];
  for (let next = await chunks.next(); !next.done; next = await chunks.next()) {
    const bytes = Buffer.isBuffer(next.value) ? next.value : Buffer.from(next.value);
    parts.push(bytes);
    if (bytes.includes(LINE_FEED)) {
      const head = Buffer.concat(parts);
      if (headerLineEnd(head, 0) !== -1) return { head, chunks };
    }
  }
  return { head: Buffer.concat(parts), chunks };
}

// The length of the longest prefix of `bytes` that ends on a whole UTF-8 character (at most
// three bytes of a character cut by the chunk boundary are left over).
function wholeCharactersLength(bytes) {
  for (let back = 1; back <= Math.min(3, bytes.length); ++back) {
    const byte = bytes[bytes.length - back];
    if ((byte & 0xc0) !== 0x80) {
      const needed = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
      return needed > back ? bytes.length - back : bytes.length;
    }
  }
  return bytes.length;
}

function countLineFeeds(bytes) {
  let count = 0;
  for (let i = bytes.indexOf(LINE_FEED); i !== -1; i = bytes.indexOf(LINE_FEED, i + 1)) ++count;
  return count;
}

// The number, counted from 0, of the first line of `bytes` that is not valid UTF-8.
function firstInvalidLine(bytes) {
  let line = 0;
  let start = 0;
  for (;;) {
    const feed = bytes.indexOf(LINE_FEED, start);
    const end = feed === -1 ? bytes.length : feed;
    if (!isUtf8(bytes.subarray(start, end))) return line;
    if (feed === -1) return line;
    start = feed + 1;
    ++line;
  }
}

// Decodes UTF-8 into text, and fails at the first line that is not UTF-8, where a decoder would
// silently put U+FFFD instead.
function utf8Decoder() {
  let carry = Buffer.alloc(0);
  let linesBefore = 0;
  const decode = (bytes) => {
    if (isUtf8(bytes)) {
      linesBefore += countLineFeeds(bytes);
      return [null, bytes.toString('utf8')];
    }
    const line = linesBefore + firstInvalidLine(bytes) + 1;
    const error = new InputError(
      `line ${line} is not valid UTF-8. If the file is in Windows-1251 (as Excel saves CSV in ` +
        'Russian and Ukrainian settings), run again with --encoding windows-1251',
    );
    return [error];
  };
  return new Transform({
    readableObjectMode: true,
    readableHighWaterMark: 1,
    transform(chunk, _encoding, callback) {
      const bytes = carry.length ? Buffer.concat([carry, chunk]) : chunk;
      const whole = wholeCharactersLength(bytes);
      carry = Buffer.from(bytes.subarray(whole));
      callback(...decode(bytes.subarray(0, whole)));
    },
    flush(callback) {
      callback(...(carry.length ? decode(carry) : []));
    },
  });
}

module.exports = { encodingNamed, sniffFormat, readHead, utf8Decoder };
