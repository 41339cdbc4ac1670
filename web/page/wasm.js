// The playground's WebAssembly in base64, for pages opened from file:// (playground.js).
window.QvPlaygroundWasm = '/*@QV_WASM@*/';
