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
    // A picture by its asset id, in a box, on a context: an image, or the
    // steps of a drawing (tools/svg_drawing.py).
    draw: function (context, id, x, y, width, height) {
      var picture = aritmeticaPage.pictures[id];
      if (!picture || !picture.complete || !(picture.naturalWidth > 0)) return;
      if (!picture.steps) {
        context.drawImage(picture, x, y, width, height);
        return;
      }
      context.save();
      context.translate(x, y);
      context.scale(width / picture.naturalWidth, height / picture.naturalHeight);
      context.beginPath();
      context.rect(0, 0, picture.naturalWidth, picture.naturalHeight);
      context.clip();
      context.miterLimit = 4;
      picture.steps.forEach(function (step) {
        aritmeticaPage.drawStep(context, step);
      });
      context.restore();
    },
    drawStep: function (context, step) {
      var shape = step.shape;
      var path = new Path2D();
      if (shape[0] == 'rect') {
        if (shape[5] > 0 || shape[6] > 0) {
          path.roundRect(shape[1], shape[2], shape[3], shape[4], [{ x: shape[5], y: shape[6] }]);
        } else {
          path.rect(shape[1], shape[2], shape[3], shape[4]);
        }
      } else if (shape[0] == 'ellipse') {
        path.ellipse(shape[1], shape[2], shape[3], shape[4], 0, 0, 2 * Math.PI);
      } else {
        path = new Path2D(shape[1]);
      }
      var paint = function (how) {
        if (typeof how == 'string') return how;
        var gradient = context.createLinearGradient(how.from[0], how.from[1], how.to[0], how.to[1]);
        how.stops.forEach(function (stop) {
          gradient.addColorStop(stop[0], stop[1]);
        });
        return gradient;
      };
      context.save();
      var m = step.matrix;
      context.transform(m[0], m[1], m[2], m[3], m[4], m[5]);
      if (step.fill) {
        context.globalAlpha = step.alpha[0] * step.alpha[1];
        context.fillStyle = paint(step.fill);
        context.fill(path, step.rule);
      }
      if (step.stroke && step.width > 0) {
        context.globalAlpha = step.alpha[0] * step.alpha[2];
        context.strokeStyle = paint(step.stroke);
        context.lineWidth = step.width;
        context.lineCap = step.cap;
        context.lineJoin = step.join;
        context.stroke(path);
      }
      context.restore();
    },
  },
  // The pointers' pictures are drawn on canvases of their own.
  $aritmeticaPage__postset: "Module['aritmeticaDrawPicture'] = function (context, id, x, y, width, height) { aritmeticaPage.draw(context, id, x, y, width, height); };",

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

  // A picture is made in JavaScript from where it lies in memory, and kept
  // by its asset id: the steps of a drawing are ready at once; an SVG image
  // is made in the microtask after its address is set (Chromium's), and
  // decoded later. The program hears of it once decoded (or found broken).
  page_makePicture__deps: ['$aritmeticaPage'],
  page_makePicture: function (id, idLength, data, size, isDrawing) {
    var name = aritmeticaPage.text(id, idLength);
    var text = new TextDecoder().decode(HEAPU8.subarray(data, data + size));
    var done = function () {
      Module['aritmeticaPictureLoaded'](name);
    };
    if (isDrawing) {
      var drawing = JSON.parse(text);
      aritmeticaPage.pictures[name] = {
        steps: drawing.steps, naturalWidth: drawing.width, naturalHeight: drawing.height, complete: true,
      };
      queueMicrotask(done);
      return;
    }
    var image = new Image();
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
    aritmeticaPage.pictures[name] = image;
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
    aritmeticaPage.draw(aritmeticaPage.context, aritmeticaPage.text(id, idLength), x, y, width, height);
  },
});
