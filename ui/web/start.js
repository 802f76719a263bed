// Runs before emscripten's code in the program's page (--pre-js): the
// program starts as soon as the runtime is ready, from a function of its
// own. A main that returns goes through emscripten's exit, which throws to
// unwind, and the first paint would wait for it.
Module['onRuntimeInitialized'] = function () {
  Module['_aritmeticaStart']();
};
