'use strict';
// What a spreadsheet's CSV file looks like, told from its first bytes, so that the output can be
// written the same way: byte-order mark, separator, line end and text encoding.

const { isUtf8 } = require('node:buffer');
const { Transform } = require('node:stream');

const UTF8_BOM = Buffer.from([0xef, 0xbb, 0xbf]);
const LINE_FEED = 0x0a;
const CARRIAGE_RETURN = 0x0d;
const QUOTE = 0x22;

// Separators a header line may use; a tie (or none at all, a one-column file) gives the comma.
const SEPARATORS = [',', ';', '\t'];

// The header line ends at the first line end (LF or CR) outside quotes; a quoted header field may
// hold one.
function headerLineEnd(bytes, start) {
  let quoted = false;
  for (let i = start; i < bytes.length; ++i) {
    if (bytes[i] === QUOTE) quoted = !quoted;
    else if ((bytes[i] === LINE_FEED || bytes[i] === CARRIAGE_RETURN) && !quoted) return i;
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
// that has none). Separators and quotes are ASCII, so the bytes tell them in either encoding. Each
// row keeps its own line end, which the reader tells.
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
  return { bom, separator };
}

// Reads the input until its header line is complete. Returns the bytes read and an iterator over
// the rest, so that nothing is read twice.
async function readHead(input) {
  const chunks = input[Symbol.asyncIterator]();
  const parts = [];
  for (let next = await chunks.next(); !next.done; next = await chunks.next()) {
    const bytes = Buffer.isBuffer(next.value) ? next.value : Buffer.from(next.value);
    parts.push(bytes);
    if (bytes.includes(LINE_FEED) || bytes.includes(CARRIAGE_RETURN)) {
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

// The offset of the start of the first line of `bytes` (lines end at CR or LF) that is not valid
// UTF-8.
function firstInvalidLineStart(bytes) {
  let start = 0;
  let feed = bytes.indexOf(LINE_FEED);
  let carriageReturn = bytes.indexOf(CARRIAGE_RETURN);
  for (;;) {
    const ends = [feed, carriageReturn].filter((at) => at !== -1);
    const end = ends.length ? Math.min(...ends) : bytes.length;
    if (end === bytes.length || !isUtf8(bytes.subarray(start, end))) return start;
    start = end + 1;
    if (feed !== -1 && feed < start) feed = bytes.indexOf(LINE_FEED, start);
    if (carriageReturn !== -1 && carriageReturn < start) {
      carriageReturn = bytes.indexOf(CARRIAGE_RETURN, start);
    }
  }
}

const WINDOWS_1251_HINT =
  'If the file is in Windows-1251 (as Excel saves CSV in Russian and Ukrainian settings), run ' +
  'again with --encoding windows-1251';

// Bytes that are not UTF-8, as the decoder passes them on: `before` is the text of the bytes
// before the line that they are on, `message` what to say of that line.
class NotText {
  constructor(before, message) {
    this.before = before;
    this.message = message;
  }
}

// Decodes UTF-8 into text. At bytes that are not UTF-8, where a decoder would silently put U+FFFD
// instead, it passes on a NotText for the lines before them and then nothing more. `hint` ends
// the message.
function utf8Decoder(hint = WINDOWS_1251_HINT) {
  const message = `is not valid UTF-8. ${hint}`;
  let carry = Buffer.alloc(0);
  let failed = false;
  const decoded = (bytes) => {
    if (isUtf8(bytes)) return bytes.toString('utf8');
    failed = true;
    return new NotText(bytes.subarray(0, firstInvalidLineStart(bytes)).toString('utf8'), message);
  };
  return new Transform({
    readableObjectMode: true,
    readableHighWaterMark: 1,
    transform(chunk, _encoding, callback) {
      if (failed) return callback();
      const bytes = carry.length ? Buffer.concat([carry, chunk]) : chunk;
      const whole = wholeCharactersLength(bytes);
      carry = Buffer.from(bytes.subarray(whole));
      return callback(null, decoded(bytes.subarray(0, whole)));
    },
    flush(callback) {
      callback(null, carry.length && !failed ? decoded(carry) : undefined);
    },
  });
}

module.exports = { sniffFormat, readHead, utf8Decoder, NotText, SEPARATORS };
