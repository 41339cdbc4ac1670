// Starts compiling the playground's WebAssembly as soon as the page is read this far, while
// the rest of it (the runtime, the page's script) is read and run. Served, it streams
// qvplayground.wasm from beside the page. From file:// (where nothing can be fetched) it
// inflates a copy gzipped in base64: the page's own (playground.html, the page as one file),
// else the one that qvplayground-wasm.js beside the page holds (index.html, which carries no
// copy, so that a served page reads none). playground.js instantiates the module
// (window.qvWasmModule).
'use strict';
window.qvWasmModule = (function () {
  function bytesOf(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  function inflate(base64) {
    const gzipped = new Blob([bytesOf(base64)]);
    return new Response(gzipped.stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
      .then(bytes => WebAssembly.compile(bytes));
  }
  // The copy in qvplayground-wasm.js, which a script element reads from file:// too.
  function besidePage() {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'qvplayground-wasm.js';
      script.onload = () => resolve(inflate(window.qvWasmGzipBase64));
      script.onerror = () => reject(new Error('qvplayground-wasm.js did not load'));
      document.head.appendChild(script);
    });
  }
  function copy() {
    const own = document.getElementById('qv-wasm').textContent.trim();
    return own ? inflate(own) : besidePage();
  }
  return /^https?:$/.test(location.protocol)
    ? WebAssembly.compileStreaming(fetch('qvplayground.wasm')).catch(copy) : copy();
})();
