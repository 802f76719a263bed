// Runs before emscripten's code in the page (--pre-js). The module is
// embedded in the page as base64 (a data: address); the page's CSP forbids
// fetching it, so it is decoded here, natively where the browser can
// (Uint8Array.fromBase64), and compiled from its bytes.
Module['instantiateWasm'] = function (imports, receive) {
  var text = wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1);
  var bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : intArrayFromBase64(text);
  var instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
  receive(instance);
  return instance.exports;
};
