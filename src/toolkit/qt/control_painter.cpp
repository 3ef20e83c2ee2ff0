#include "toolkit/qt/control_painter.h"

#include <algorithm>

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include "toolkit/control.h"
#include "toolkit/qt/edges.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/palette.h"
#include "toolkit/qt/picture_copy.h"
#include "toolkit/qt/text_height.h"
#include "toolkit/qt/twips.h"
#include "toolkit/thread_worker.h"

namespace tk {

namespace {

constexpr int kEdge = 2;         // width of the classic 3D edges
constexpr int kTickBox = 13;     // tick boxes and option circles
constexpr int kDropButton = 16;  // the arrow button of a combo box
constexpr Color kMovieArea = 0x00404040;

QString text(const std::string& s) { return QString::fromStdString(s); }

int horizontal(Align a) {
    switch (a) {
        case Align::Right: return Qt::AlignRight;
        case Align::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// Where the lines of a text stand in `r`. The fonts of the designs held the marks above
// capitals within their lines; these set them higher, so a top-aligned text goes down by as
// much, as far as `r` has room below it.
QRect textLines(const QRect& r, int flags, const QString& s, const QFont& font, MarkRoom room) {
    if (!(flags & Qt::AlignTop)) return r;
    int block = textBlockHeight(font, r, flags, s);
    return r.translated(0, std::clamp(r.height() - block - room.below, 0, room.above));
}

// Greyed text, embossed as the classic toolkit shows disabled captions. Marks that a place too
// short for them cannot hold are painted beyond it all the same (paintedArea counts them).
void drawText(QPainter& p, const QRect& r, int flags, const QString& s, const Control& c) {
    flags |= Qt::TextIncludeTrailingSpaces | Qt::TextDontClip;
    QFont font = qtFont(c.font);
    MarkRoom room = markRoom(c.font);
    QRect lines = textLines(r, flags, s, font, room);
    p.setFont(font);
    p.save();
    p.setClipRect(r.adjusted(0, -room.above, 0, room.below), Qt::IntersectClip);
    if (c.Enabled) {
        p.setPen(qtColor(c.ForeColor));
    } else {
        p.setPen(qtColor(kSysButtonHighlight));
        p.drawText(lines.translated(1, 1), flags, s);
        p.setPen(qtColor(kSysGrayText));
    }
    p.drawText(lines, flags, s);
    p.restore();
}

void drawFocusMark(QPainter& p, const QRect& r) {
    p.save();
    p.setPen(QPen(qtColor(kSysWindowText), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void paintLabel(QPainter& p, const Control& c, QRect r) {
    if (!c.BackTransparent) p.fillRect(r, qtColor(c.BackColor));
    if (c.BorderStyle) {
        drawSunkenEdge(p, r);
        r = r.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    }
    drawText(p, r, horizontal(c.Alignment) | Qt::AlignTop | (c.WordWrap ? Qt::TextWordWrap : 0), text(c.Caption), c);
}

void paintButton(QPainter& p, const Control& c, const QRect& r, ControlLook look) {
    p.fillRect(r, qtColor(c.Style == ButtonStyle::Graphical ? c.BackColor : kSysButtonFace));
    look.pressed ? drawPressedEdge(p, r) : drawRaisedEdge(p, r);
    QRect inside = r.adjusted(4, 4, -4, -4);
    QRect caption = look.pressed ? inside.translated(1, 1) : inside;
    if (c.Style == ButtonStyle::Graphical && c.picture()) {
        // A painted-background button shows its picture centred, above the caption.
        QSize size = c.picture().image->size().boundedTo(caption.size());
        QRect place(QPoint(0, 0), size);
        place.moveCenter(caption.center());
        p.drawImage(place, *c.picture().image);
    }
    drawText(p, caption, Qt::AlignCenter | Qt::TextWordWrap, text(c.Caption), c);
    if (look.focused) drawFocusMark(p, inside);
}

QRect indicatorBox(const Control& c, const QRect& r) {
    int top = r.top() + (r.height() - kTickBox) / 2;
    int left = c.Alignment == Align::Right ? r.right() - kTickBox + 1 : r.left();
    return QRect(left, top, kTickBox, kTickBox);
}

// The caption beside a tick box or option circle, with the focus mark around its text.
void drawIndicatorCaption(QPainter& p, const Control& c, const QRect& r, const QRect& box, bool focused) {
    QRect area = c.Alignment == Align::Right ? QRect(r.left(), r.top(), box.left() - 4 - r.left(), r.height())
                                              : QRect(box.right() + 5, r.top(), r.right() - box.right() - 4, r.height());
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    drawText(p, area, flags, text(c.Caption), c);
    if (focused && !c.Caption.empty()) {
        QRect used = QFontMetrics(qtFont(c.font)).boundingRect(area, flags, text(c.Caption));
        MarkRoom room = markRoom(c.font);
        drawFocusMark(p, used.adjusted(-1, -room.above, 2, 1 + room.below).intersected(r));
    }
}

void drawTick(QPainter& p, const QRect& box, const QColor& color) {
    p.save();
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QPoint o = box.topLeft();
    p.drawPolyline(QPolygon({o + QPoint(3, 6), o + QPoint(5, 8), o + QPoint(9, 4)}));
    p.restore();
}

// The marked look is flat with a thick dark frame, so that a marked box stands out from
// the ordinary sunken ones whatever its value.
void paintCheckBox(QPainter& p, const Control& c, const QRect& r, ControlLook look) {
    p.fillRect(r, qtColor(c.BackColor));
    QRect box = indicatorBox(c, r);
    p.fillRect(box, qtColor(c.Enabled && c.Value != 2 ? kSysWindow : kSysButtonFace));
    if (c.Marked) drawFlatFrame(p, box, qtColor(kBlack), 2);
    else drawSunkenEdge(p, box);
    if (c.Value != 0) drawTick(p, box, qtColor(c.Enabled && c.Value == 1 ? kSysWindowText : kSysGrayText));
    drawIndicatorCaption(p, c, r, box, look.focused);
}

void paintOptionButton(QPainter& p, const Control& c, const QRect& r, ControlLook look) {
    p.fillRect(r, qtColor(c.BackColor));
    QRect box = indicatorBox(c, r).adjusted(0, 0, -1, -1);
    p.save();
    p.setBrush(qtColor(c.Enabled ? kSysWindow : kSysButtonFace));
    p.setPen(qtColor(kSysButtonShadow));
    p.drawEllipse(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(qtColor(kSys3DDarkShadow));
    p.drawEllipse(box.adjusted(1, 1, -1, -1));
    if (c.Value == 1) {
        p.setBrush(qtColor(c.Enabled ? kSysWindowText : kSysGrayText));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(box.center() - QPoint(2, 2), QSize(5, 5)));
    }
    p.restore();
    drawIndicatorCaption(p, c, r, box, look.focused);
}

// The caption, marks and all, stands inside the frame, and the edge runs through the middle
// of its letters.
void paintFrame(QPainter& p, const Control& c, const QRect& r) {
    p.fillRect(r, qtColor(c.BackColor));
    QFontMetrics metrics(qtFont(c.font));
    MarkRoom room = markRoom(c.font);
    drawEtchedEdge(p, r.adjusted(0, room.above + metrics.height() / 2, 0, 0));
    if (c.Caption.empty()) return;
    QString caption = text(c.Caption);
    QRect area(r.left() + 8, r.top(), metrics.horizontalAdvance(caption) + 2,
               room.above + metrics.height() + room.below);
    area = area.intersected(r.adjusted(0, 0, -8, 0));
    p.fillRect(area, qtColor(c.BackColor));
    drawText(p, area, Qt::AlignLeft | Qt::AlignTop, caption, c);
}

void drawAtNaturalSize(QPainter& p, const Picture& picture, QPoint at) {
    if (!picture) return;
    const QImage& image = *picture.image;
    drawPicture(p, QRect(at, image.size()), image);
}

// A stretched picture is decoded at the size it is drawn, once (ahead, when the window
// could); nullptr when it did not decode.
const QImage* stretchedPicture(QPainter& p, const Control& c) {
    const PictureImage& image = c.picture().image;
    const DrawnAs drawn = drawnAs(c, p.device()->devicePixelRatio(), paintFormat(p));
    if (!image.prepared(drawn.pixels)) {
        ImmediateWorker here;
        image.prepare(drawn, here);
    }
    return image.prepared(drawn.pixels);
}

// An image without stretching shows its picture at natural size, as the classic control
// sized itself to the picture. A stretched one is copied as it was prepared, onto the device
// pixels of its place.
void paintImage(QPainter& p, const Control& c, const QRect& r) {
    if (c.Stretch && c.picture()) {
        if (const QImage* ready = stretchedPicture(p, c)) drawPicture(p, r, *ready);
    } else {
        drawAtNaturalSize(p, c.picture(), r.topLeft());
    }
    if (c.BorderStyle) drawSunkenEdge(p, r);
}

void paintPictureBox(QPainter& p, const Control& c, const QRect& r) {
    p.fillRect(r, qtColor(c.BackColor));
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    drawAtNaturalSize(p, c.picture(), r.topLeft());
    p.restore();
    if (c.BorderStyle) drawSunkenEdge(p, r);
}

// Text, combo and list boxes: a field in the back colour inside a sunken edge.
QRect paintField(QPainter& p, const Control& c, const QRect& r) {
    p.fillRect(r, qtColor(c.BackColor));
    drawSunkenEdge(p, r);
    return r.adjusted(kEdge + 1, kEdge + 1, -kEdge - 1, -kEdge - 1);
}

void paintTextBox(QPainter& p, const Control& c, const QRect& r, ControlLook look) {
    QRect area = paintField(p, c, r);
    QString s = text(c.Text());
    int flags = horizontal(c.Alignment) | Qt::AlignTop;
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    drawText(p, area, flags, s, c);
    if (look.focused) {
        QFont font = qtFont(c.font);
        QFontMetrics metrics(font);
        QRect used = metrics.boundingRect(area, flags | Qt::TextIncludeTrailingSpaces, s);
        int x = s.isEmpty() && c.Alignment != Align::Left ? used.center().x() : used.right() + 1;
        int top = textLines(area, flags, s, font, markRoom(c.font)).top();
        p.fillRect(QRect(x, top, 1, metrics.height()), qtColor(c.ForeColor));
    }
    p.restore();
}

void paintComboBox(QPainter& p, const Control& c, const QRect& r) {
    QRect area = paintField(p, c, r);
    QRect button(r.right() - kEdge - kDropButton + 1, r.top() + kEdge, kDropButton, r.height() - 2 * kEdge);
    p.fillRect(button, qtColor(kSysButtonFace));
    drawRaisedEdge(p, button);
    QPoint tip = button.center() + QPoint(1, 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(qtColor(c.Enabled ? kSysButtonText : kSysGrayText));
    p.drawPolygon(QPolygon({tip + QPoint(-3, -3), tip + QPoint(3, -3), tip}));
    p.restore();
    area.setRight(button.left() - 2);
    drawText(p, area, Qt::AlignLeft | Qt::AlignVCenter, text(c.Text()), c);
}

void paintListBox(QPainter& p, const Control& c, const QRect& r) {
    QRect area = paintField(p, c, r);
    MarkRoom room = markRoom(c.font);
    int line = room.above + QFontMetrics(qtFont(c.font)).height() + room.below;
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    int top = area.top();
    for (const std::string& item : c.items()) {
        if (top > area.bottom()) break;
        drawText(p, QRect(area.left(), top, area.width(), line), Qt::AlignLeft | Qt::AlignTop, text(item), c);
        top += line;
    }
    p.restore();
}

void paintLine(QPainter& p, const Control& c) {
    p.save();
    p.setPen(QPen(qtColor(c.BorderColor), std::max(1, c.BorderWidth.get()), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPoint(toPixels(c.X1), toPixels(c.Y1)), QPoint(toPixels(c.X2), toPixels(c.Y2)));
    p.restore();
}

void paintShape(QPainter& p, const Control& c, QRect r) {
    bool square = c.Shape == ShapeKind::Square || c.Shape == ShapeKind::Circle || c.Shape == ShapeKind::RoundedSquare;
    if (square) {
        int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    int width = std::max(1, c.BorderWidth.get());
    QRect outline = r.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2);
    p.save();
    p.setPen(QPen(qtColor(c.BorderColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(c.BackTransparent ? QBrush(Qt::NoBrush) : QBrush(qtColor(c.BackColor)));
    switch (c.Shape) {
        case ShapeKind::Oval: case ShapeKind::Circle: p.drawEllipse(outline); break;
        case ShapeKind::RoundedRectangle: case ShapeKind::RoundedSquare: {
            int radius = std::min(r.width(), r.height()) / 6;
            p.drawRoundedRect(outline, radius, radius);
            break;
        }
        default: p.drawRect(outline); break;
    }
    p.restore();
}

// No SWF player exists here: a neutral area names the movie and says whether it plays, or
// shows what the screen gives it to show in its caption (a clock's time of day).
void paintMovie(QPainter& p, const Control& c, const QRect& r) {
    p.fillRect(r, qtColor(kMovieArea));
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(qtColor(kWhite));
    if (!c.Caption.empty()) {
        p.setFont(qtFont(Font{.name = "Arial", .size = 14, .bold = true}));
        p.drawText(r, Qt::AlignCenter, text(c.Caption));
    } else {
        QString name = QFileInfo(text(c.Movie()).replace(u'\\', u'/')).fileName();
        p.setFont(qtFont(Font{.name = "Arial", .size = 9}));
        QString state = c.Playing() ? QStringLiteral("playing") : QStringLiteral("stopped");
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, name + u'\n' + state);
    }
    p.restore();
}

}  // namespace

void paintControl(QPainter& p, const Control& c, ControlLook look) {
    QRect r = toPixels(Rect{c.Left, c.Top, c.Width, c.Height});
    switch (c.kind) {
        case Kind::Label: return paintLabel(p, c, r);
        case Kind::CommandButton: return paintButton(p, c, r, look);
        case Kind::CheckBox: return paintCheckBox(p, c, r, look);
        case Kind::OptionButton: return paintOptionButton(p, c, r, look);
        case Kind::Frame: return paintFrame(p, c, r);
        case Kind::Image: return paintImage(p, c, r);
        case Kind::PictureBox: return paintPictureBox(p, c, r);
        case Kind::TextBox: return paintTextBox(p, c, r, look);
        case Kind::ComboBox: return paintComboBox(p, c, r);
        case Kind::ListBox: return paintListBox(p, c, r);
        case Kind::Line: return paintLine(p, c);
        case Kind::Shape: return paintShape(p, c, r);
        case Kind::Movie: return paintMovie(p, c, r);
        case Kind::Timer: case Kind::MediaPlayer: return;
    }
}

QRect opaqueArea(QPainter& p, const Control& c) {
    QRect r = toPixels(Rect{c.Left, c.Top, c.Width, c.Height});
    switch (c.kind) {
        case Kind::Label: return c.BackTransparent ? QRect() : r;
        case Kind::CommandButton: case Kind::CheckBox: case Kind::OptionButton: case Kind::Frame:
        case Kind::PictureBox: case Kind::TextBox: case Kind::ComboBox: case Kind::ListBox: case Kind::Movie:
            return r;
        case Kind::Image: {
            if (!c.Stretch || !c.picture()) return QRect();
            const QImage* ready = stretchedPicture(p, c);
            return ready && !ready->hasAlphaChannel() ? r : QRect();
        }
        default: return QRect();
    }
}

QImage::Format paintFormat(QPainter& p) {
    QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device)->format()
                                                            : QImage::Format_RGB32;
}

// The window's painter reaches a control through the places of its containers.
DrawnAs drawnAs(const Control& c, double pixelRatio, QImage::Format format) {
    if (!c.Stretch) return DrawnAs{QSize(), 1, format};
    QPoint container;
    for (const Control* p = c.Container; p; p = p->Container)
        container += toPixels(Rect{p->Left, p->Top, p->Width, p->Height}).topLeft();
    const QTransform toDevice = QTransform::fromTranslate(container.x(), container.y()) *
                                QTransform::fromScale(pixelRatio, pixelRatio);
    return DrawnAs{devicePixels(toDevice, toPixels(Rect{c.Left, c.Top, c.Width, c.Height})).size(), pixelRatio, format};
}

QRect paintedArea(const Control& c) {
    QRect r = toPixels(Rect{c.Left, c.Top, c.Width, c.Height});
    // A pen along the edge of an option's circle, a focus mark or a shape's outline is centred
    // on it and reaches half a pixel past it: scaled, into the device pixel beyond.
    QRect pens = c.kind == Kind::OptionButton || c.kind == Kind::CheckBox || c.kind == Kind::Shape
                     ? r.adjusted(-1, -1, 1, 1)
                     : r;
    // Marks may reach beyond a place too short for its caption; text and list boxes keep
    // their text inside their fields.
    if (c.kind == Kind::Label || c.kind == Kind::CommandButton || c.kind == Kind::CheckBox ||
        c.kind == Kind::OptionButton || c.kind == Kind::Frame || c.kind == Kind::ComboBox) {
        MarkRoom room = markRoom(c.font);
        return pens.united(r.adjusted(0, -room.above, 0, room.below));
    }
    if (c.kind == Kind::Shape) return pens;
    if (c.kind == Kind::Line) {
        int reach = std::max(1, c.BorderWidth.get());
        return QRect(QPoint(toPixels(c.X1), toPixels(c.Y1)), QPoint(toPixels(c.X2), toPixels(c.Y2)))
            .normalized()
            .adjusted(-reach, -reach, reach, reach);
    }
    if (c.kind == Kind::Image && !c.Stretch && c.picture()) return r.united(QRect(r.topLeft(), c.picture().image.size()));
    return r;
}

}  // namespace tk
