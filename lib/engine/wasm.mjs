// The WebAssembly backend: the engine compiled to nolva_flex.wasm (wasm/exports.cc), with the
// same engine functions as the native module. It imports no other module, so it runs unchanged in
// Node.js, in a browser and through a bundler; the caller compiles the .wasm (lib/engine/load.js from
// its file, lib/browser.mjs from the bytes embedded in an ES module) and hands it to
// createWasmEngine.
//
// Each call converts its arguments in JavaScript exactly as the native module does (ToString of
// the texts, then ToNumber of the numbers, all before the engine runs, since a toString or
// valueOf may call flex again), writes the UTF-16 units that the native module would read into
// the module's buffers, and makes its string from the units of the answer.

// The module's only imports are the WASI calls through which the engine reports a broken table
// invariant before it stops: the text written goes to console.error.
function reportingImports(memory) {
  const decoder = new TextDecoder();
  let pending = '';
  const ignored = () => 0;
  return {
    wasi_snapshot_preview1: {
      fd_write(_fd, iovs, iovsCount, writtenAddress) {
        const view = new DataView(memory().buffer);
        let written = 0;
        for (let i = 0; i < iovsCount; ++i) {
          const address = view.getUint32(iovs + 8 * i, true);
          const length = view.getUint32(iovs + 8 * i + 4, true);
          pending += decoder.decode(new Uint8Array(memory().buffer, address, length));
          written += length;
        }
        const lineEnd = pending.lastIndexOf('\n');
        if (lineEnd >= 0) {
          console.error(pending.slice(0, lineEnd));
          pending = pending.slice(lineEnd + 1);
        }
        view.setUint32(writtenAddress, written, true);
        return 0;
      },
      fd_seek: ignored,
      fd_close: ignored,
    },
  };
}

// The name as the native module gives it back when it does not decline it: up to its first
// U+0000, with each surrogate that is not half of a pair replaced by one U+FFFD.
function nameAsPassed(name) {
  const end = name.indexOf('\0');
  return (end < 0 ? name : name.slice(0, end)).toWellFormed();
}

// The string of `count` units from `address` on. Eight units a call: cheaper for a name's few
// units than a view of them spread into one call, or a TextDecoder.
const fromCharCode = String.fromCharCode;
function stringOf(units, address, count) {
  const end = address + count;
  let text = '';
  let i = address;
  for (; i + 8 <= end; i += 8) {
    text += fromCharCode(
      units[i],
      units[i + 1],
      units[i + 2],
      units[i + 3],
      units[i + 4],
      units[i + 5],
      units[i + 6],
      units[i + 7],
    );
  }
  for (; i < end; ++i) text += fromCharCode(units[i]);
  return text;
}

const toText = (value) => (typeof value === 'string' ? value : `${value}`);
const toNumber = (value) => (typeof value === 'number' ? value : +value);

/**
 * The engine functions over an instance of nolva_flex.wasm.
 * @param {WebAssembly.Module} module the compiled nolva_flex.wasm
 */
export function createWasmEngine(module) {
  let exports;
  const instance = new WebAssembly.Instance(
    module,
    reportingImports(() => exports.memory),
  );
  exports = instance.exports;
  exports._initialize();

  const answerAddress = exports.nolva_flex_answer_units() >>> 1;
  let units = new Uint16Array(exports.memory.buffer);

  // The numbers of the coded call, as the native module's flexProtocol gives them.
  const flexProtocol = {};
  for (let index = 0; index < exports.nolva_flex_protocol_count(); ++index) {
    const name = stringOf(units, answerAddress, exports.nolva_flex_protocol_name(index));
    flexProtocol[name] = exports.nolva_flex_protocol_value(index);
  }
  Object.freeze(flexProtocol);
  const { nameUnitsRead, keywordUnitsRead, unchangedCode, notPlainCode } = flexProtocol;

  const nameAddress = exports.nolva_flex_name_units() >>> 1;
  const caseAddress = exports.nolva_flex_case_units() >>> 1;
  const kindAddress = exports.nolva_flex_kind_units() >>> 1;

  // The engine's allocations can grow the memory, which detaches the old view.
  function currentUnits() {
    if (units.length === 0) units = new Uint16Array(exports.memory.buffer);
    return units;
  }

  function writeUnits(target, address, text, capacity) {
    const count = Math.min(text.length, capacity);
    for (let i = 0; i < count; ++i) target[address + i] = text.charCodeAt(i);
    return count;
  }

  // The declined name from the answer's units, or the name as passed.
  function answerOr(nameText, count) {
    return count < 0 ? nameAsPassed(nameText) : stringOf(currentUnits(), answerAddress, count);
  }

  function flex(name, sex, caseName, kind, lang) {
    const nameText = toText(name);
    const caseText = toText(caseName);
    const kindText = toText(kind);
    const sexNumber = toNumber(sex);
    const langNumber = toNumber(lang);
    const target = currentUnits();
    return answerOr(
      nameText,
      exports.nolva_flex_flex(
        writeUnits(target, nameAddress, nameText, nameUnitsRead),
        writeUnits(target, caseAddress, caseText, keywordUnitsRead),
        writeUnits(target, kindAddress, kindText, keywordUnitsRead),
        sexNumber,
        langNumber,
      ),
    );
  }

  // A call of the module's `call` with the name, one keyword written at `keywordAddress` and the
  // two numbers, converted in flex's order: flexPatronymic(name, sex, caseName, lang) and
  // flexVocative(name, sex, kind, lang).
  function keywordCall(call, keywordAddress) {
    return (name, sex, keyword, lang) => {
      const nameText = toText(name);
      const keywordText = toText(keyword);
      const sexNumber = toNumber(sex);
      const langNumber = toNumber(lang);
      const target = currentUnits();
      return answerOr(
        nameText,
        call(
          writeUnits(target, nameAddress, nameText, nameUnitsRead),
          writeUnits(target, keywordAddress, keywordText, keywordUnitsRead),
          sexNumber,
          langNumber,
        ),
      );
    };
  }

  const flexPatronymic = keywordCall(exports.nolva_flex_flex_patronymic, caseAddress);
  const flexVocative = keywordCall(exports.nolva_flex_flex_vocative, kindAddress);

  // flexCoded (lib/engine/keyword-codes.mjs): flex with the keywords and numbers told apart already, in
  // one number; a code that is not a number is no request, as in the native module. As there, a
  // name of one part that a rule changes gives the number of its change, which the caller makes
  // into the answer with the endings of flexEndings.
  function flexCoded(name, code) {
    const nameText = toText(name);
    const request = typeof code === 'number' ? code : -1;
    const count = writeUnits(currentUnits(), nameAddress, nameText, nameUnitsRead);
    const change = exports.nolva_flex_change_coded(count, request);
    if (change >= 0 || change === notPlainCode) return change;
    if (change === unchangedCode) return nameText;
    return answerOr(nameText, exports.nolva_flex_flex_coded(count, request));
  }

  // A language that is not a number reads as none, and `patronymics` is true only for true, as in
  // the native module.
  function flexEndings(lang, patronymics) {
    const language = typeof lang === 'number' ? lang : -1;
    const table = patronymics === true ? 1 : 0;
    const endings = [];
    const count = exports.nolva_flex_change_endings_count(language, table);
    for (let ending = 0; ending < count; ++ending) {
      const units = exports.nolva_flex_change_ending(language, table, ending);
      endings.push(stringOf(currentUnits(), answerAddress, units));
    }
    return endings;
  }

  return { flex, flexPatronymic, flexVocative, flexCoded, flexEndings, flexProtocol };
}
