#include "chart_view/chart_window/chart_window.hpp"

#include <QCloseEvent>
#include <QLabel>

#include "chart/chart_value.hpp"
#include "chart_view/chart_window/chart_window_layout.hpp"
#include "chart_view/chart_window/fit_caption.hpp"
#include "chart_view/chart_window/fit_lines.hpp"
#include "chart_view/chart_window/special_star_box.hpp"
#include "forms/clickable_label.hpp"
#include "forms/keyboard_window.hpp"
#include "forms/qt_message_boxes.hpp"
#include "resources/pictures.hpp"

namespace kesora::chart_view {

namespace {

// Star lists end their lines with CR LF; a label breaks lines at LF only.
QString DisplayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QColor ToQColor(Rgb rgb) { return {rgb.r, rgb.g, rgb.b}; }

}  // namespace

ChartWindow::ChartWindow(ChartSheet& sheet, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, forms::kFixedSizeWindow), sheet_(sheet), boxes_(boxes) {
    pictures::Register();
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("命式"));
    setFont(forms::FontOf(ChartWindowLook(), font()));
    setFixedSize(forms::PxSize(kClientWidthTwips, kClientHeightTwips));

    controls_ = forms::BuildControls(this, ChartWindowControls());
    controls_.get<QLabel>(ChartControl::Background)->setScaledContents(true);
    for (const Cell c : kAllCells) {
        const int n = LabelNumber(c);
        QLabel* cell = controls_.get<QLabel>(CellControl(c));
        Q_ASSERT(cell);
        // Captions are data: a name like "<b>" must show as typed.
        cell->setTextFormat(Qt::PlainText);
        labels_[static_cast<std::size_t>(n)] = cell;
    }
    connectEvents();
    letTheKeyboardIn();

    sheet_.addObserver(this);
    refill();
}

ChartWindow::~ChartWindow() { detach(); }

void ChartWindow::detach() {
    if (!attached_) return;
    attached_ = false;
    sheet_.removeObserver(this);
}

QLabel* ChartWindow::label(Cell c) const {
    if (!CellOfLabel(LabelNumber(c))) return nullptr;
    return labels_[static_cast<std::size_t>(LabelNumber(c))];
}

void ChartWindow::refill() {
    for (const Cell c : kAllCells) render(c);
}

void ChartWindow::cellChanged(Cell c) { render(c); }

void ChartWindow::render(Cell c) {
    QLabel* cell = label(c);
    if (!cell) return;
    const QString text = DisplayText(sheet_.text(c));
    cell->setText(cell->wordWrap() ? LinesThatFit(text, *cell) : text);
    FitCaptionToWidth(cell);
    const QColor colour = ToQColor(sheet_.color(c));
    if (cell->palette().color(QPalette::WindowText) != colour) {
        QPalette palette = cell->palette();
        palette.setColor(QPalette::WindowText, colour);
        cell->setPalette(palette);
    }
    cell->setVisible(sheet_.visible(c));
    if (c == Cell::Notes) fitNoteStrip();
}

void ChartWindow::fitNoteStrip() {
    const int heightTwips = kClientHeightTwips + (sheet_.visible(Cell::Notes) ? kNoteStripHeightTwips : 0);
    if (size() == forms::PxSize(kClientWidthTwips, heightTwips)) return;
    setFixedSize(forms::PxSize(kClientWidthTwips, heightTwips));
    QWidget* background = controls_[ChartControl::Background];
    background->resize(background->width(), height());
}

void ChartWindow::connectEvents() {
    using forms::ClickableLabel;
    for (const Cell n : {Cell::HourSpecial, Cell::DaySpecial, Cell::MonthSpecial, Cell::YearSpecial}) {
        auto* box = qobject_cast<ClickableLabel*>(label(n));
        connect(box, &ClickableLabel::clicked, this, [this, n] {
            const forms::BoxesOver overThisWindow(this);
            ShowSpecialStarBox(boxes_, sheet_, n);
        });
    }

    auto* principalStar = controls_.get<ClickableLabel>(ChartControl::PrincipalStarButton);
    // The orange marks the cell the reading is about, from the press on, before the reading opens.
    connect(principalStar, &ClickableLabel::pressed, this,
            [this] { sheet_.setColor(Cell::MonthHiddenStar, kMarkOrange); });
    connect(principalStar, &ClickableLabel::clicked, this, &ChartWindow::principalStarReadingRequested);

    // The note's other chart: the pillars on the other side of what the birth time could not tell.
    connect(qobject_cast<ClickableLabel*>(label(Cell::Notes)), &ClickableLabel::clicked, this, [this] {
        if (sheet_.text(Cell::OtherChart).empty()) return;
        const forms::BoxesOver overThisWindow(this);
        boxes_.notify(kChartTitle,
                      std::string(kOtherChartHeading) + std::string(kLineBreak) + sheet_.text(Cell::OtherChart));
    });

    auto* print = controls_.get<ClickableLabel>(ChartControl::PrintButton);
    connect(print, &ClickableLabel::clicked, this, &ChartWindow::printRequested);

    auto* luck = controls_.get<ClickableLabel>(ChartControl::LuckButton);
    connect(luck, &ClickableLabel::clicked, this, &ChartWindow::luckRequested);

    auto* background = controls_.get<ClickableLabel>(ChartControl::Background);
    connect(background, &ClickableLabel::doubleClicked, this, &QWidget::close);
}

void ChartWindow::letTheKeyboardIn() {
    using forms::ClickableLabel;
    const Cell answering[] = {Cell::HourSpecial, Cell::DaySpecial, Cell::MonthSpecial, Cell::YearSpecial, Cell::Notes};
    for (const Cell c : answering) qobject_cast<ClickableLabel*>(label(c))->setKeyboardButton(true);
    // As the window reads: the special stars left to right, the picture buttons, then the note.
    forms::SetTabOrder({label(Cell::HourSpecial), label(Cell::DaySpecial), label(Cell::MonthSpecial),
                        label(Cell::YearSpecial), controls_[ChartControl::PrintButton],
                        controls_[ChartControl::PrincipalStarButton], controls_[ChartControl::LuckButton],
                        label(Cell::Notes)});
    forms::CloseOnEscape(this);
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit unloaded();
}

}  // namespace kesora::chart_view
