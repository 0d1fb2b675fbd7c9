// The ES module that the WebAssembly build writes beside the .wasm (prebuilds/ is made by the
// build, not kept in the repository), so that lib/ type-checks before that build has run.
declare module '*/prebuilds/nolva_flex_wasm.mjs' {
  export const wasmByteShift: number;
  export const wasmBytes: string;
}
