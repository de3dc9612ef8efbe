/*
 * Builds the luck window from its layout and keeps it in step with its inputs: the chart, the
 * record's sex and the start-age rule passed to showLuck, plus a sex chosen in the window when the
 * record has none. Each change to those inputs runs recompute, which works out the luck pillars,
 * today's period and the selected period. It then runs render, which rewrites every label, the
 * element picture and both tables from that state. A click on a period row changes only the
 * selection and redraws the two tables. The today callback is read both for the period holding
 * today and for the year to mark.
 */
#include "chart_view/luck_window/luck_window.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QRadioButton>

#include "chart/element_balance.hpp"
#include "chart/yearly_luck.hpp"
#include "chart_view/luck_window/element_picture.hpp"
#include "chart_view/luck_window/luck_texts.hpp"
#include "chart_view/luck_window/luck_window_layout.hpp"
#include "engine/chart_sheet.hpp"
#include "forms/clickable_label.hpp"
#include "forms/keyboard_window.hpp"
#include "resources/pictures.hpp"

namespace kesora::chart_view {

namespace {

// Passes the view's size explicitly, so the text needs no terminating null.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Sets the text colour and, when one is given, a filled background. Without one, auto-fill is
// switched off so the cell shows what lies behind it rather than an earlier fill.
void Paint(QLabel* cell, std::optional<QColor> background, QColor text) {
    QPalette palette = cell->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background) palette.setColor(QPalette::Window, *background);
    cell->setPalette(palette);
    cell->setAutoFillBackground(background.has_value());
}

// The chart window's orange, which marks what a reading is about: here the
// period whose years are listed.
const QColor kSelectedText(kMarkOrange.r, kMarkOrange.g, kMarkOrange.b);

}  // namespace

LuckWindow::LuckWindow(Today today, QWidget* parent)
    : QWidget(parent, forms::kFixedSizeWindow), today_(std::move(today)) {
    // This runs before the controls are built, because their layout names pictures from these
    // resources.
    pictures::Register();
    setObjectName(QStringLiteral("LuckWindow"));
    setWindowTitle(QStringLiteral("大運・年運"));
    setFont(forms::FontOf(LuckWindowLook(), font()));
    setFixedSize(forms::PxSize(kLuckClientWidthTwips, kLuckClientHeightTwips));

    controls_ = forms::BuildControls(this, LuckWindowControls());
    auto* background = controls_.get<forms::ClickableLabel>(LuckControl::Background);
    background->setScaledContents(true);
    // A double click goes through close, so closeEvent still emits unloaded.
    connect(background, &forms::ClickableLabel::doubleClicked, this, &QWidget::close);
    // These lines carry names and text as typed, so plain text stops Qt from reading markup in
    // them.
    for (LuckControl line : {LuckControl::Name, LuckControl::Birth, LuckControl::Summary, LuckControl::StartAgeNote,
                             LuckControl::BirthTime})
        label(line)->setTextFormat(Qt::PlainText);

    elements_ = new ElementPicture(this);
    elements_->setGeometry(kElementPictureRect.toPixels());
    controls_.add(LuckControl::Elements, elements_);
    controls_.addNamed(elements_);

    sexes_ = new QButtonGroup(this);
    // The button ids are the Sex values, so idClicked hands back a value that converts straight to
    // Sex.
    sexes_->addButton(controls_.get<QRadioButton>(LuckControl::MaleOption), int(Sex::Male));
    sexes_->addButton(controls_.get<QRadioButton>(LuckControl::FemaleOption), int(Sex::Female));
    connect(sexes_, &QButtonGroup::idClicked, this, [this](int id) {
        // With a record sex the buttons are disabled; this guard also ignores any click that still
        // arrives.
        if (recordSex_) return;
        chosenSex_ = Sex(id);
        recompute();
        render();
    });

    for (int row = 0; row < kLuckPeriodCount; ++row) {
        for (int column = 0; column < kPeriodColumns; ++column) {
            auto* cell = controls_.get<forms::ClickableLabel>(PeriodCell(row, column));
            cell->setTextFormat(Qt::PlainText);
            // Any cell of a row selects that row; before there is any luck, clicks do nothing.
            connect(cell, &forms::ClickableLabel::clicked, this, [this, row] {
                if (luck_) selectPeriod(row);
            });
        }
    }
    connect(controls_.get<forms::ClickableLabel>(LuckControl::PrintButton), &forms::ClickableLabel::clicked, this,
            &LuckWindow::printRequested);
    letTheKeyboardIn();
    // Draws the no-chart state before the first showLuck arrives.
    render();
}

QLabel* LuckWindow::label(LuckControl id) const { return controls_.get<QLabel>(id); }
QLabel* LuckWindow::periodCell(int row, int column) const { return controls_.get<QLabel>(PeriodCell(row, column)); }
QLabel* LuckWindow::yearCell(int row, int column) const { return controls_.get<QLabel>(YearCell(row, column)); }

// The record's sex always wins over one chosen here.
std::optional<Sex> LuckWindow::sexUsed() const { return recordSex_ ? recordSex_ : chosenSex_; }

std::optional<int> LuckWindow::selectedPeriod() const {
    // Without luck no selection is reported, even though selected_ still holds 0.
    if (!luck_) return std::nullopt;
    return selected_;
}

void LuckWindow::showLuck(const std::optional<LuckChart>& chart, std::optional<Sex> recordSex, StartAgeRule rule) {
    chart_ = chart;
    recordSex_ = recordSex;
    rule_ = rule;
    recompute();
    render();
}

void LuckWindow::forgetChosenSex() {
    if (!chosenSex_) return;
    chosenSex_.reset();
    recompute();
    render();
}

void LuckWindow::selectPeriod(int period) {
    if (period < 0 || period >= kLuckPeriodCount) return;
    selected_ = period;
    // Only the two tables depend on the selection; the summary lines stay as they are.
    renderPeriods();
    renderYears();
}

void LuckWindow::recompute() {
    // Everything derived is cleared first, so a missing chart, a missing sex or a failed reckoning
    // leaves the tables empty instead of stale.
    luck_.reset();
    current_.reset();
    selected_ = 0;
    const std::optional<Sex> sex = sexUsed();
    if (!chart_ || !sex) return;
    luck_ = ComputeLuckPillars(chart_->chart, *sex, rule_);
    // No result means the birth cannot be reckoned; render then shows kLuckOutOfRange.
    if (!luck_) return;
    current_ = LuckPeriodContaining(*luck_, today_());
    // When today lies in no period, the first period is selected.
    selected_ = current_.value_or(0);
}

void LuckWindow::render() {
    label(LuckControl::Name)->setText(chart_ ? Q(chart_->name) : QString());
    label(LuckControl::Birth)->setText(chart_ ? Q(chart_->birthAsTyped) : QString());
    showSexChoice();

    const std::optional<Sex> sex = sexUsed();
    QString summary;
    // The first missing input decides the message: the chart, then the sex, then a result.
    if (!chart_) summary = Q(kLuckNoChart);
    else if (!sex) summary = Q(kLuckAskSex);
    else if (!luck_) summary = Q(kLuckOutOfRange);
    else summary = Q(LuckSummaryLine(*sex, *luck_));
    label(LuckControl::Summary)->setText(summary);
    label(LuckControl::StartAgeNote)
        ->setText(luck_ ? Q(StartAgeNote(luck_->uncounted, StartAgeText(luck_->startAge, luck_->rule))) : QString());
    label(LuckControl::BirthTime)->setText(luck_ ? Q(BirthTimeLine(*luck_)) : QString());
    label(LuckControl::PeriodsHeading)
        ->setText(luck_ ? QStringLiteral("大運（%1）").arg(Q(LuckDirectionName(luck_->direction)))
                        : QStringLiteral("大運"));
    label(LuckControl::ElementsHeading)
        ->setText(QStringLiteral("五行のバランス（蔵干は%1として加算）").arg(kHiddenStemWeight));
    // The element picture needs only the chart, so it shows even while the sex is still unknown.
    elements_->setBalance(chart_ ? std::optional(ElementBalanceOf(chart_->chart)) : std::nullopt);
    renderPeriods();
    renderYears();
    // An empty window has nothing to print.
    controls_[LuckControl::PrintButton]->setEnabled(chart_.has_value());
}

void LuckWindow::showSexChoice() {
    // The record's sex is shown and cannot be changed here; without one the window asks.
    const std::optional<Sex> shown = sexUsed();
    // Exclusivity is lifted so both options can be unchecked while no sex is known; an exclusive
    // group would refuse to uncheck its last button.
    sexes_->setExclusive(false);
    for (QAbstractButton* option : sexes_->buttons()) {
        option->setChecked(shown && sexes_->id(option) == int(*shown));
        // The options can be changed only while there is a chart and the record gives no sex.
        option->setEnabled(chart_ && !recordSex_);
    }
    sexes_->setExclusive(true);
}

void LuckWindow::renderPeriods() {
    for (int row = 0; row < kLuckPeriodCount; ++row) {
        // current_ is empty when no period holds today, and then it matches no row.
        const bool today = luck_ && current_ == row;
        const bool selected = luck_ && selected_ == row;
        const auto cells = luck_ ? PeriodCells(luck_->periods[static_cast<std::size_t>(row)])
                                 : std::array<std::string, kPeriodColumns>{};
        // Only a row's first cell takes focus, and only while there is luck to select.
        periodCell(row, 0)->setFocusPolicy(luck_ ? Qt::StrongFocus : Qt::NoFocus);
        for (int column = 0; column < kPeriodColumns; ++column) {
            QLabel* cell = periodCell(row, column);
            cell->setText(Q(cells[static_cast<std::size_t>(column)]));
            // Today's period gets a background and the selected one orange text; one row can carry
            // both.
            Paint(cell, today ? std::optional(kTodayBackground) : std::nullopt, selected ? kSelectedText : Qt::black);
        }
    }
}

void LuckWindow::renderYears() {
    // today_ is read again here, so the year mark follows the date at the time of drawing.
    const std::int64_t thisYear = today_().year;
    // Default years keep the loop going when there is no luck; their cells get empty strings and
    // no mark.
    std::array<LuckYear, kYearsPerLuckPeriod> years{};
    // chart_ is always set when luck_ is, because recompute fills luck_ only from a chart.
    if (luck_) years = YearlyLuckOf(*luck_, selected_, chart_->chart.day.pillar.stem);
    label(LuckControl::YearsHeading)
        ->setText(luck_ ? Q(YearlyLuckHeading(luck_->periods[static_cast<std::size_t>(selected_)]))
                        : QStringLiteral("年運"));
    for (int row = 0; row < kYearsPerLuckPeriod; ++row) {
        const LuckYear& year = years[static_cast<std::size_t>(row)];
        // A year is marked when it is the current calendar year, whichever period is selected.
        const bool today = luck_ && year.westernYear == thisYear;
        const auto cells = luck_ ? YearCells(year) : std::array<std::string, kYearColumns>{};
        for (int column = 0; column < kYearColumns; ++column) {
            QLabel* cell = yearCell(row, column);
            cell->setText(Q(cells[static_cast<std::size_t>(column)]));
            Paint(cell, today ? std::optional(kTodayBackground) : std::nullopt, Qt::black);
        }
    }
}

void LuckWindow::letTheKeyboardIn() {
    // A period's row is chosen from its first cell; the sex, the rows top down, then the print picture.
    QWidget* previous = controls_[LuckControl::FemaleOption];
    // Tab order: male, female, each period row's first cell from the top down, then the print
    // picture.
    forms::SetTabOrder({controls_[LuckControl::MaleOption], previous});
    for (int row = 0; row < kLuckPeriodCount; ++row) {
        auto* rowStart = controls_.get<forms::ClickableLabel>(PeriodCell(row, 0));
        rowStart->setKeyboardButton(true);
        forms::SetTabOrder({previous, rowStart});
        previous = rowStart;
    }
    forms::SetTabOrder({previous, controls_[LuckControl::PrintButton]});
    forms::CloseOnEscape(this);
}

void LuckWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // unloaded is sent only for an accepted close, so the host lets go of the window only when it
    // has really closed.
    if (event->isAccepted()) emit unloaded();
}

}  // namespace kesora::chart_view
