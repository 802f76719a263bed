/*
 * Loads the fonts and SVG pictures compiled into the binary and turns them into what painting
 * needs. That means raw fonts cached by file and pixel size, glyph runs placed at the pen
 * positions the model's text layout computes, text outlines, rendered pictures and pointer
 * cursors, and conversions of the model's colours and rectangles. Fonts and pictures live in
 * function-local static maps that last for the whole program, so the references and pointers
 * handed out keep pointing at the same objects.
 */
#include "ui/qt/resources.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QResource>
#include <QScreen>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// The fonts are compiled into the binary; a static library has to ask for
// its resources to be registered.
static void registerFontResources() {
    // The lambda runs only on first use, so the resources are registered a single time however
    // many fonts are read.
    static const bool registered = [] {
        Q_INIT_RESOURCE(fonts);
        return true;
    }();
    (void)registered;
}

namespace ui::qt {

namespace {

// The bytes of a compiled-in font file, read in place (it is stored
// uncompressed).
QByteArray fontData(const char* file) {
    registerFontResources();
    QResource resource(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(file)));
    // No bytes are copied; the array points into the compiled-in resource, which stays in the
    // binary, so it may outlive the QResource object.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

}  // namespace

const QRawFont& rawFontFor(const Font& font) {
    const char* file = fontFileName(font);
    int pixels = pixelSize(font.size);
    // A file is loaded once; its other sizes are copies of that font, which
    // spares the toolkit asking the font configuration again for each size.
    static std::map<std::string, QRawFont> loaded;
    // Keyed by file and pixel size. A std::map keeps element addresses stable, so the reference
    // returned stays valid as more sizes are added.
    static std::map<std::pair<std::string, int>, QRawFont> sized;
    auto key = std::make_pair(std::string(file), pixels);
    auto it = sized.find(key);
    if (it == sized.end()) {
        auto base = loaded.find(key.first);
        if (base == loaded.end()) {
            // A file is loaded at the first size asked for. PreferNoHinting keeps glyph outlines
            // from being snapped to the pixel grid.
            base = loaded.emplace(key.first, QRawFont(fontData(file), pixels, QFont::PreferNoHinting)).first;
        }
        // A copy of the base font, resized, so the base keeps the size it was loaded at.
        QRawFont font = base->second;
        font.setPixelSize(pixels);
        it = sized.emplace(key, font).first;
    }
    return it->second;
}

SetText setText(const Font& font, const std::string& text) {
    SetText set;
    set.glyphs = rawFontFor(font).glyphIndexesForString(QString::fromStdString(text));
    std::vector<double> pen = penPositions(fontFor(font), text);
    // If the model's pen positions and Qt's glyphs differ in number, the positions are cut to the
    // glyph count or padded with 0, so each glyph has exactly one.
    if (pen.size() != static_cast<std::size_t>(set.glyphs.size())) pen.resize(set.glyphs.size(), 0);
    for (double x : pen) set.positions.push_back(QPointF(x, 0));
    return set;
}

void drawSetText(QPainter& painter, const Font& font, const std::string& text, QPointF baseline) {
    SetText set = setText(font, text);
    // Empty text, or text with no glyphs, draws nothing.
    if (set.glyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(rawFontFor(font));
    run.setGlyphIndexes(set.glyphs);
    run.setPositions(set.positions);
    painter.drawGlyphRun(baseline, run);
}

QPainterPath textPath(const Font& font, const std::string& text, QPointF baseline) {
    SetText set = setText(font, text);
    const QRawFont& raw = rawFontFor(font);
    QPainterPath path;
    for (qsizetype i = 0; i < set.glyphs.size(); ++i) {
        // Each outline is moved to the baseline plus its pen offset: a glyph at pen 12 on a
        // baseline at (5, 40) lands at (17, 40).
        path.addPath(raw.pathForGlyph(set.glyphs[i]).translated(baseline + set.positions[i]));
    }
    return path;
}

QSvgRenderer* picture(const std::string& assetId) {
    static std::map<std::string, std::unique_ptr<QSvgRenderer>> cache;
    // An empty id is neither looked up nor cached.
    if (assetId.empty()) return nullptr;
    auto it = cache.find(assetId);
    if (it == cache.end()) {
        auto renderer =
            std::make_unique<QSvgRenderer>(QString(":/assets/%1.svg").arg(QString::fromStdString(assetId)));
        // A missing or unreadable picture is cached as nullptr, so it is not tried again and
        // callers see none.
        if (!renderer->isValid()) renderer.reset();
        it = cache.emplace(assetId, std::move(renderer)).first;
    }
    return it->second.get();
}

QSize pictureSize(const std::string& assetId) {
    QSvgRenderer* r = picture(assetId);
    return r ? r->defaultSize() : QSize();
}

void drawPicture(QPainter& painter, const std::string& assetId, const QRectF& target) {
    if (QSvgRenderer* r = picture(assetId)) r->render(&painter, target);
}

namespace {
QPixmap renderedPixmap(const std::string& assetId, QSize size) {
    // Drawn at the device pixel ratio, with 1 when there is no application object, while the size
    // stays in logical pixels.
    qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawPicture(painter, assetId, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}
}  // namespace

QCursor cursorFor(Pointer pointer) {
    // Built once, on first use, with hot spots at (10, 2) and (2, 30) inside the 32 by 32 pixmaps.
    static const QCursor hand(renderedPixmap("cursor-hand", {32, 32}), 10, 2);
    static const QCursor pen(renderedPixmap("cursor-pen", {32, 32}), 2, 30);
    switch (pointer) {
        case Pointer::Hand:
            return hand;
        case Pointer::Pen:
            return pen;
        case Pointer::Arrow:
            break;
    }
    return QCursor(Qt::ArrowCursor);
}

QCursor dragCursor(const std::string& assetId) {
    QSize size = pictureSize(assetId);
    // A drag icon without a picture falls back to the system move cursor. Otherwise the hot spot
    // is the picture's centre.
    if (size.isEmpty()) return QCursor(Qt::DragMoveCursor);
    return QCursor(renderedPixmap(assetId, size), size.width() / 2, size.height() / 2);
}

QColor colorOf(Color color) {
    return QColor::fromRgb(color);
}

QColor colorOf(const Paint& paint) {
    QColor color = colorOf(paint.color);
    // fromRgb gives an opaque colour; the paint's alpha replaces that.
    color.setAlpha(paint.alpha);
    return color;
}

QRectF qRect(const RectF& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace ui::qt
