/*
 * Draws the images for the content folder with QPainter onto fixed-size RGB32 images: question
 * pictures with one rounded row per option, answer pictures, a head-and-shoulders silhouette and
 * square arrow buttons. The helpers give every question and answer picture the same dark blue
 * title band with its question number and the same border. Every font comes from serif. Each
 * function creates its own image and painter, so calls share no state.
 */
#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace content {
namespace {

// Covers the Vietnamese letters (fonts-liberation2).
QFont serif(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QImage blankPicture(QSize size, QColor background)
{
    // RGB32 has no alpha channel, which suits the JPEG and BMP files these images become. The fill
    // gives every pixel the background before anything is drawn.
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void drawTitleBand(QPainter& painter, int width, int question)
{
    const QRect band(0, 0, width, 64);
    painter.fillRect(band, QColor(0x1F, 0x3A, 0x6E));
    painter.setPen(Qt::white);
    painter.setFont(serif(36, true));
    // The 24-pixel inset on each side keeps the title text clear of the border drawn later.
    painter.drawText(band.adjusted(24, 0, -24, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Câu %1").arg(question));
}

void drawFrame(QPainter& painter, QSize size)
{
    painter.setPen(QPen(QColor(0x1F, 0x3A, 0x6E), 4));
    painter.setBrush(Qt::NoBrush);
    // The 4-pixel pen straddles the rectangle's edge, so insetting by 2 keeps the whole stroke
    // inside the image.
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2));
}

}  // namespace

QImage questionPicture(int question, int options)
{
    QImage image = blankPicture(kQuestionPictureSize, QColor(0xFF, 0xFD, 0xF4));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int width = kQuestionPictureSize.width();
    drawTitleBand(painter, width, question);

    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setFont(serif(22));
    painter.drawText(QRect(24, 76, width - 48, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Nội dung câu hỏi (hình thay thế)"));

    const int top = 130;
    const int bottom = kQuestionPictureSize.height() - 24;
    // Rows are capped at 80 pixels. With a height of 520, bottom is 496 and 366 pixels remain, so
    // 4 options get 80 each and 9 options get 40 each. max(options, 1) avoids dividing by zero;
    // with 0 options the loop draws no rows.
    const int rowHeight = std::min(80, (bottom - top) / std::max(options, 1));
    for (int option = 1; option <= options; ++option) {
        // Taking 8 off the height leaves a gap between consecutive rows.
        const QRect row(24, top + (option - 1) * rowHeight, width - 48, rowHeight - 8);
        painter.setPen(QPen(QColor(0x9A, 0xA8, 0xC0), 2));
        painter.setBrush(QColor(0xEE, 0xF2, 0xFA));
        painter.drawRoundedRect(row, 8, 8);
        painter.setPen(QColor(0x1F, 0x3A, 0x6E));
        // Font sizes follow the row height. At 40-pixel rows the number is 24 and the label 20; at
        // 80-pixel rows they cap at 34 and 24.
        painter.setFont(serif(std::min(34, rowHeight - 16), true));
        painter.drawText(row.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::number(option));
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.setFont(serif(std::min(24, rowHeight - 20)));
        painter.drawText(row.adjusted(72, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Phương án %1").arg(option));
    }
    drawFrame(painter, kQuestionPictureSize);
    return image;
}

QImage answerPicture(int question)
{
    QImage image = blankPicture(kAnswerPictureSize, QColor(0xF4, 0xFB, 0xF2));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawTitleBand(painter, kAnswerPictureSize.width(), question);
    painter.setPen(QColor(0x1E, 0x6B, 0x2E));
    painter.setFont(serif(72, true));
    painter.drawText(QRect(0, 64, kAnswerPictureSize.width(), kAnswerPictureSize.height() - 64), Qt::AlignCenter,
                     QStringLiteral("Đáp án"));
    drawFrame(painter, kAnswerPictureSize);
    return image;
}

QImage samplePhoto()
{
    const int w = kSamplePhotoSize.width();
    const int h = kSamplePhotoSize.height();
    QImage image = blankPicture(kSamplePhotoSize, QColor(0xCF, 0xE3, 0xF5));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3C, 0x4A, 0x5E));
    QPainterPath shoulders;
    // Every coordinate is a fraction of the photo size, so the shapes scale with kSamplePhotoSize.
    // The curve rises from the bottom edge for shoulders, the rectangle forms the neck and the
    // ellipse the head, all in one brush.
    shoulders.moveTo(w * 0.08, h);
    shoulders.cubicTo(w * 0.10, h * 0.70, w * 0.90, h * 0.70, w * 0.92, h);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.drawRect(QRectF(w * 0.42, h * 0.52, w * 0.16, h * 0.30));
    painter.drawEllipse(QPointF(w * 0.5, h * 0.38), w * 0.20, h * 0.19);
    return image;
}

QImage arrowButton(Arrow direction, bool highlighted)
{
    const int size = kArrowSize.width();
    QImage image = blankPicture(kArrowSize, highlighted ? QColor(0xFF, 0xF1, 0xA8) : QColor(0xD4, 0xD0, 0xC8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // Using size - 1 puts the 1-pixel outline on the last row and column inside the image.
    painter.drawRect(0, 0, size - 1, size - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlighted ? QColor(0xD3, 0x4A, 0x00) : QColor(0x1F, 0x3A, 0x6E));
    const double low = size * 0.25;
    const double high = size * 0.75;
    QPolygonF arrow;
    // Both arrows are triangles within the middle half of the square. Back has its tip at x = low
    // and points left; Forward has its tip at x = high and points right.
    if (direction == Arrow::Back)
        arrow << QPointF(low, size / 2.0) << QPointF(high, low) << QPointF(high, high);
    else
        arrow << QPointF(high, size / 2.0) << QPointF(low, low) << QPointF(low, high);
    painter.drawPolygon(arrow);
    return image;
}

}  // namespace content
