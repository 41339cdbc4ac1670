// The playground's WebAssembly, gzipped in base64, for index.html opened from file://
// (wasmstart.js).
window.qvWasmGzipBase64 = '/*@QV_WASM@*/';
