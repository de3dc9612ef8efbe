// e2e_luck_reference: casts a chart the way the main window's chart command
// does, checks the first luck pillar against the one the caller expects,
// renders the luck window 大運・年運 for that chart and sex into a PNG and
// lists where each cell of its tables lies, so that a screenshot of the real
// program can be compared with it cell by cell.
//
//   e2e_luck_reference --era 昭和 --year 59 --month 2 --day 5 --hour 10 --sex 男
//                      --expect-first 丁卯 --png ref.png --cells ref.cells
//
// The settings are read from "rizazede.dat" in the current directory, as the
// program reads them; today is the machine's, as for the program. Exit status:
// 0 written, 1 usage, 2 the chart was refused, 3 the first pillar is not the
// expected one, 4 the files could not be written.

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <cstdio>
#include <string>

#include "chart/chart_driver.hpp"
#include "chart_view/luck_window/luck_window.hpp"
#include "chart_view/luck_window/luck_window_host.hpp"
#include "forms/japanese_look.hpp"
#include "settings/settings.hpp"
#include "tests/e2e/reference_files.hpp"
#include "tests/support/fake_form.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;

namespace {

enum ExitCode { kWritten = 0, kUsage = 1, kRefused = 2, kWrongPillar = 3, kWriteFailed = 4 };

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    forms::SetUpJapaneseLook(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the luck window of a cast chart into a PNG."));
    parser.addHelpOption();
    const auto option = [](const char* name, const char* what) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(what), QStringLiteral("text"));
    };
    const QCommandLineOption eraOption = option("era", "era name"), yearOption = option("year", "year box"),
                             monthOption = option("month", "month box"), dayOption = option("day", "day box"),
                             hourOption = option("hour", "hour box"), sexOption = option("sex", "男 or 女"),
                             expectOption = option("expect-first", "the first luck pillar, e.g. 丁卯"),
                             pngOption = option("png", "picture to write"),
                             cellsOption = option("cells", "cell list to write");
    parser.addOptions(
        {eraOption, yearOption, monthOption, dayOption, hourOption, sexOption, expectOption, pngOption, cellsOption});
    parser.process(app);
    for (const QCommandLineOption& required :
         {eraOption, yearOption, monthOption, dayOption, hourOption, sexOption, pngOption, cellsOption}) {
        if (!parser.isSet(required)) {
            std::fprintf(stderr, "missing --%s\n", qPrintable(required.names().constFirst()));
            return kUsage;
        }
    }
    const std::optional<Era> era = EraFromName(parser.value(eraOption).toStdString());
    const QString sexName = parser.value(sexOption);
    if (!era || (sexName != QStringLiteral("男") && sexName != QStringLiteral("女"))) {
        std::fprintf(stderr, "bad --era or --sex\n");
        return kUsage;
    }

    testing::FakeForm form;
    form.era = *era;
    form.year = parser.value(yearOption).toStdString();
    form.month = parser.value(monthOption).toStdString();
    form.day = parser.value(dayOption).toStdString();
    form.hour = parser.value(hourOption).toStdString();

    testing::ScriptedBoxes boxes;
    ChartSheet sheet;
    const Settings settings = LoadSettingsFile(std::string(kSettingsFileName));
    chart_view::LuckWindowHost host(sheet, {[&] { return settings.startAgeRule; }, {}, {}});
    host.setRecordSex(sexName == QStringLiteral("男") ? Sex::Male : Sex::Female);
    std::optional<ChartValue> chart;
    if (!RunChartCommand(form, boxes, ChartOptionsFrom(settings), sheet, &chart) || !chart || !boxes.shown.empty()) {
        std::fprintf(stderr, "the chart command gave no plain chart\n");
        return kRefused;
    }
    host.chartCast(*chart);

    chart_view::LuckWindow* window = host.showLuck();
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    const QString first = window->periodCell(0, 2)->text();
    if (parser.isSet(expectOption) && first != parser.value(expectOption)) {
        std::fprintf(stderr, "the first luck pillar is %s, expected %s\n", qPrintable(first),
                     qPrintable(parser.value(expectOption)));
        return kWrongPillar;
    }
    std::vector<const QLabel*> cells;
    for (const QLabel* cell : window->findChildren<QLabel*>()) {
        const QString name = cell->objectName();
        if (name.startsWith(QStringLiteral("Period")) || name.startsWith(QStringLiteral("Year"))) cells.push_back(cell);
    }
    // ..., caption
    const bool written = e2e::WriteReferenceFiles(window->grab(), parser.value(pngOption), parser.value(cellsOption),
                                                  cells, [](const QLabel& cell) { return cell.text(); });
    return written ? kWritten : kWriteFailed;
}
