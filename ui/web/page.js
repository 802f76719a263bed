// The page's own primitives, called straight from the program (see page.h
// and canvas.h): each is one import that takes numbers and UTF-8 text, and
// none goes through emscripten::val, whose conversions and method lookups
// the first paint would wait for. The program's handlers are the functions
// it registers on Module (aritmeticaPointer, aritmeticaPaint ...).
mergeInto(LibraryManager.library, {
  $aritmeticaPage: {
    context: null,
    pictures: {},
    fontLoads: [],
    text: function (pointer, length) {
      return UTF8ToString(pointer, length);
    },
    call: function (handler) {
      return function (event) {
        Module[handler](event);
      };
    },
  },

  page_listen__deps: ['$aritmeticaPage'],
  page_listen: function (caretMs) {
    var call = aritmeticaPage.call;
    var stage = document.getElementById('schermo');
    ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'pointerleave'].forEach(function (type) {
      stage.addEventListener(type, call('aritmeticaPointer'));
    });
    // The right button is the screens': the page shows no menu of its own.
    stage.addEventListener('contextmenu', function (event) {
      event.preventDefault();
    });
    window.addEventListener('keydown', call('aritmeticaKey'));
    window.addEventListener('keyup', call('aritmeticaKey'));
    window.addEventListener('focus', call('aritmeticaFocus'));
    window.addEventListener('blur', call('aritmeticaBlur'));
    window.addEventListener('resize', call('aritmeticaLayout'));
    document.addEventListener('fullscreenchange', call('aritmeticaLayout'));
    document.getElementById('controlli').addEventListener('click', call('aritmeticaControlClick'));
    document.getElementById('schermo-intero').addEventListener('click', call('aritmeticaFullScreen'));
    document.getElementById('ricomincia').addEventListener('click', function () {
      location.reload();
    });
    setInterval(function () {
      Module['aritmeticaCaretTick']();
    }, caretMs);
  },

  page_windowWidth: function () {
    return window.innerWidth;
  },
  page_windowHeight: function () {
    return window.innerHeight;
  },
  page_pixelRatio: function () {
    return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
  },
  page_fullScreen: function () {
    return document.fullscreenElement ? 1 : 0;
  },
  page_markFullScreen: function (fullScreen) {
    document.documentElement.classList.toggle('intero', !!fullScreen);
  },
  page_sizeCanvas: function (pixelWidth, pixelHeight, width, height) {
    var canvas = document.getElementById('lavagna');
    canvas.width = pixelWidth;
    canvas.height = pixelHeight;
    var controls = document.getElementById('controlli');
    [canvas, controls].forEach(function (element) {
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    });
  },
  page_atNextFrame__deps: ['$aritmeticaPage'],
  page_atNextFrame: function (handler, length) {
    requestAnimationFrame(aritmeticaPage.call(aritmeticaPage.text(handler, length)));
  },
  page_later__deps: ['$aritmeticaPage'],
  page_later: function (handler, length, ms) {
    setTimeout(aritmeticaPage.call(aritmeticaPage.text(handler, length)), ms);
  },
  page_whenIdle__deps: ['$aritmeticaPage'],
  page_whenIdle: function (handler, length) {
    var then = aritmeticaPage.call(aritmeticaPage.text(handler, length));
    if (window.requestIdleCallback) requestIdleCallback(then);
    else setTimeout(then, 0);
  },
  page_afterThisTask__deps: ['$aritmeticaPage'],
  page_afterThisTask: function (handler, length) {
    queueMicrotask(aritmeticaPage.call(aritmeticaPage.text(handler, length)));
  },
  page_markPainted: function () {
    document.documentElement.setAttribute('data-dipinto', '1');
  },

  // A picture is made in JavaScript from its SVG where it lies in memory,
  // and kept by its asset id; once decoded (or found broken), the program
  // hears of it.
  page_makePicture__deps: ['$aritmeticaPage'],
  page_makePicture: function (id, idLength, data, size) {
    var name = aritmeticaPage.text(id, idLength);
    // The pointers' pictures are drawn from emscripten::val too.
    Module['aritmeticaPictures'] = aritmeticaPage.pictures;
    var text = new TextDecoder().decode(HEAPU8.subarray(data, data + size));
    var image = new Image();
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
    aritmeticaPage.pictures[name] = image;
    var done = function () {
      Module['aritmeticaPictureLoaded'](name);
    };
    image.decode().then(done, done);
  },
  // Its size once it can be drawn (a picture from a data: address is made
  // in the microtask after its address is set, before its decode settles),
  // or a width of 0.
  page_pictureSize__deps: ['$aritmeticaPage'],
  page_pictureSize: function (id, idLength, size) {
    var image = aritmeticaPage.pictures[aritmeticaPage.text(id, idLength)];
    var made = image && image.complete && image.naturalWidth > 0;
    HEAPF64[size >> 3] = made ? image.naturalWidth : 0;
    HEAPF64[(size >> 3) + 1] = made ? image.naturalHeight : 0;
  },

  // FontFace reads a font's bytes where they lie, and decodes them at once;
  // whether it can be drawn with already (in Chromium it can, elsewhere it
  // waits for its load).
  page_addFont__deps: ['$aritmeticaPage'],
  page_addFont: function (name, nameLength, data, size) {
    var face = new FontFace(aritmeticaPage.text(name, nameLength), HEAPU8.subarray(data, data + size));
    document.fonts.add(face);
    aritmeticaPage.fontLoads.push(face.load());
    return face.status == 'loaded' ? 1 : 0;
  },
  page_afterFontsLoad__deps: ['$aritmeticaPage'],
  page_afterFontsLoad: function (handler, length) {
    Promise.allSettled(aritmeticaPage.fontLoads).then(aritmeticaPage.call(aritmeticaPage.text(handler, length)));
  },

  // The canvas's 2D context.
  canvas_begin__deps: ['$aritmeticaPage'],
  canvas_begin: function () {
    aritmeticaPage.context = document.getElementById('lavagna').getContext('2d');
  },
  canvas_save__deps: ['$aritmeticaPage'],
  canvas_save: function () {
    aritmeticaPage.context.save();
  },
  canvas_restore__deps: ['$aritmeticaPage'],
  canvas_restore: function () {
    aritmeticaPage.context.restore();
  },
  canvas_beginPath__deps: ['$aritmeticaPage'],
  canvas_beginPath: function () {
    aritmeticaPage.context.beginPath();
  },
  canvas_closePath__deps: ['$aritmeticaPage'],
  canvas_closePath: function () {
    aritmeticaPage.context.closePath();
  },
  canvas_clip__deps: ['$aritmeticaPage'],
  canvas_clip: function () {
    aritmeticaPage.context.clip();
  },
  canvas_fill__deps: ['$aritmeticaPage'],
  canvas_fill: function () {
    aritmeticaPage.context.fill();
  },
  canvas_stroke__deps: ['$aritmeticaPage'],
  canvas_stroke: function () {
    aritmeticaPage.context.stroke();
  },
  canvas_setTransform__deps: ['$aritmeticaPage'],
  canvas_setTransform: function (a, b, c, d, e, f) {
    aritmeticaPage.context.setTransform(a, b, c, d, e, f);
  },
  canvas_translate__deps: ['$aritmeticaPage'],
  canvas_translate: function (x, y) {
    aritmeticaPage.context.translate(x, y);
  },
  canvas_scale__deps: ['$aritmeticaPage'],
  canvas_scale: function (x, y) {
    aritmeticaPage.context.scale(x, y);
  },
  canvas_fillRect__deps: ['$aritmeticaPage'],
  canvas_fillRect: function (x, y, width, height) {
    aritmeticaPage.context.fillRect(x, y, width, height);
  },
  canvas_strokeRect__deps: ['$aritmeticaPage'],
  canvas_strokeRect: function (x, y, width, height) {
    aritmeticaPage.context.strokeRect(x, y, width, height);
  },
  canvas_rect__deps: ['$aritmeticaPage'],
  canvas_rect: function (x, y, width, height) {
    aritmeticaPage.context.rect(x, y, width, height);
  },
  canvas_moveTo__deps: ['$aritmeticaPage'],
  canvas_moveTo: function (x, y) {
    aritmeticaPage.context.moveTo(x, y);
  },
  canvas_lineTo__deps: ['$aritmeticaPage'],
  canvas_lineTo: function (x, y) {
    aritmeticaPage.context.lineTo(x, y);
  },
  canvas_arc__deps: ['$aritmeticaPage'],
  canvas_arc: function (x, y, radius, from, to) {
    aritmeticaPage.context.arc(x, y, radius, from, to);
  },
  canvas_arcTo__deps: ['$aritmeticaPage'],
  canvas_arcTo: function (x1, y1, x2, y2, radius) {
    aritmeticaPage.context.arcTo(x1, y1, x2, y2, radius);
  },
  canvas_lineWidth__deps: ['$aritmeticaPage'],
  canvas_lineWidth: function (width) {
    aritmeticaPage.context.lineWidth = width;
  },
  canvas_shadow__deps: ['$aritmeticaPage'],
  canvas_shadow: function (color, length, blur) {
    aritmeticaPage.context.shadowColor = aritmeticaPage.text(color, length);
    aritmeticaPage.context.shadowBlur = blur;
  },
  // A style by number: 0 fill, 1 stroke, 2 font, 3 line join, 4 line cap,
  // 5 text baseline.
  canvas_style__deps: ['$aritmeticaPage'],
  canvas_style: function (which, value, length) {
    var context = aritmeticaPage.context;
    var text = aritmeticaPage.text(value, length);
    switch (which) {
      case 0: context.fillStyle = text; break;
      case 1: context.strokeStyle = text; break;
      case 2: context.font = text; break;
      case 3: context.lineJoin = text; break;
      case 4: context.lineCap = text; break;
      case 5: context.textBaseline = text; break;
    }
  },
  canvas_text__deps: ['$aritmeticaPage'],
  canvas_text: function (stroke, value, length, x, y) {
    var text = aritmeticaPage.text(value, length);
    if (stroke) aritmeticaPage.context.strokeText(text, x, y);
    else aritmeticaPage.context.fillText(text, x, y);
  },
  canvas_drawPicture__deps: ['$aritmeticaPage'],
  canvas_drawPicture: function (id, idLength, x, y, width, height) {
    // A picture that cannot be decoded is drawn as nothing.
    var image = aritmeticaPage.pictures[aritmeticaPage.text(id, idLength)];
    if (image && image.complete && image.naturalWidth > 0) {
      aritmeticaPage.context.drawImage(image, x, y, width, height);
    }
  },
});
