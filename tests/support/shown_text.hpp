#pragma once
// A label's text as the screen shows it, against the same text set in an
// installed face: whether the user sees the face, size and weight meant.

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLabel>

#include "tests/support/readable_texts.hpp"

namespace kesora::testing {

// The box around the dark pixels of `area`: where black text left ink.
inline QRect InkRect(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The ink of the label's text in its own grab; the border lies outside.
inline QRect ShownInk(QLabel* label) {
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return InkRect(shown, TextRectOf(label));
}

// The ink of the label's text in a plain label of the same shape whose font
// is `face`, an installed font, at `pixels` high and bold or not.
inline QRect ReferenceInk(const QLabel* label, const QString& face, int pixels, bool bold) {
    QFont font(face);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(label->font().stretch());  // a condensed heading stays condensed
    QLabel reference;
    reference.setFont(font);
    // The same colours: text edges blend into the background they are drawn on.
    reference.setPalette(label->palette());
    reference.setAutoFillBackground(label->autoFillBackground());
    reference.setFrameStyle(label->frameStyle());
    reference.setLineWidth(label->lineWidth());
    reference.setMargin(label->margin());
    reference.setIndent(label->indent());
    reference.setAlignment(label->alignment());
    reference.setWordWrap(label->wordWrap());
    reference.setText(label->text());
    reference.resize(label->size());
    const QImage page = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return InkRect(page, TextRectOf(&reference));
}

}  // namespace kesora::testing
