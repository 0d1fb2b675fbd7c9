// The browser entry of the package (its `browser` field): the same functions
// as the Node.js entry, over the WebAssembly build. The module's bytes come embedded in an ES
// module, so a plain <script type="module"> and bundlers load it like any other import.
import { wasmByteShift, wasmBytes } from '../prebuilds/nolva_flex_wasm.mjs';
import { withKeywordCodes } from './engine/keyword-codes.mjs';
import { createPeople } from './people/api.mjs';
import { createWasmEngine } from './engine/wasm.mjs';

export { GenderUnknownError, NameOrderUnknownError } from './people/errors.mjs';

// The bytes of the string, each character (byte + wasmByteShift) mod 256 (scripts/build.js).
function bytesOf(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) - wasmByteShift;
  return bytes;
}

// Browsers compile a module of this size synchronously, on the main thread as well (they refuse
// only modules of several megabytes there), so the import needs no top-level await.
const engine = withKeywordCodes(createWasmEngine(new WebAssembly.Module(bytesOf(wasmBytes))));

export const backend = 'wasm';
export const { flex } = engine;
export const { decline, declineAll, declineFullName, detectGender } = createPeople(engine);
