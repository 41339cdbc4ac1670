// Starts compiling the playground's WebAssembly as soon as the page is read this far, while
// the rest of it (the runtime, the page's script) is read and run: streamed from
// qvplayground.wasm beside a served page; from file:// (where nothing can be fetched), or when
// that file is not there, from the page's own copy, gzipped in base64, decoded and inflated in
// the renderer. playground.js instantiates the module (window.qvWasmModule).
'use strict';
window.qvWasmModule = (function () {
  function bytesOf(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  function inline() {
    const gzipped = new Blob([bytesOf(document.getElementById('qv-wasm').textContent.trim())]);
    return new Response(gzipped.stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
      .then(bytes => WebAssembly.compile(bytes));
  }
  return /^https?:$/.test(location.protocol)
    ? WebAssembly.compileStreaming(fetch('qvplayground.wasm')).catch(inline) : inline();
})();
