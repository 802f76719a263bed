// Fonts, pictures and pointers for the window binding.
#pragma once

#include <QCursor>
#include <QList>
#include <QPointF>
#include <QString>

#include "ui/look.h"
#include "ui/text_layout.h"
#include "ui/values.h"

class QPainter;
class QPainterPath;
class QRawFont;
class QRectF;
class QSvgRenderer;

namespace ui::qt {

// The font file the model sets a layout's face, size and style in, at the
// model's size in pixels.
const QRawFont& rawFontFor(const Font& font);

// A line of text set in a font: its glyphs and their positions from the start
// of the baseline, where the model's layout puts them.
struct SetText {
    QList<quint32> glyphs;
    QList<QPointF> positions;
};
SetText setText(const Font& font, const std::string& text);
void drawSetText(QPainter& painter, const Font& font, const std::string& text, QPointF baseline);
// The outline of a line, for a halo drawn around it.
QPainterPath textPath(const Font& font, const std::string& text, QPointF baseline);

// The picture of an asset id, or nullptr when there is none.
QSvgRenderer* picture(const std::string& assetId);
// Nominal size of a picture, in pixels.
QSize pictureSize(const std::string& assetId);
void drawPicture(QPainter& painter, const std::string& assetId, const QRectF& target);

QCursor cursorFor(Pointer pointer);
// The small picture that follows the pointer while a control is dragged.
QCursor dragCursor(const std::string& assetId);

QColor colorOf(Color color);
QColor colorOf(const Paint& paint);
QRectF qRect(const RectF& rect);

}  // namespace ui::qt
