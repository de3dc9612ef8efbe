// e2e_chart_reference: casts a chart the way the main window's chart command
// does, checks its four pillars against the ones the caller expects, renders
// the chart window ChartWindow into a PNG and lists where each cell lies, so that a
// screenshot of the real program can be compared with it cell by cell.
//
//   e2e_chart_reference --era 昭和 --year 1 --month 12 --day 31 --hour 1時～3時
//                       --expect 丙寅,庚子,甲午,乙丑 --png ref.png --cells ref.cells
//
// With --stale the window is drawn as it stands once the input changed after
// that chart was cast.
//
// The settings are read from "rizazede.dat" in the current directory: the
// caller runs it in the program's configuration folder when that holds one, so
// it reads what the program reads. Exit status: 0 written, 1 usage, 2 the
// chart was refused, 3 the pillars are not the expected ones, 4 the files
// could not be written.

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <cstdio>
#include <string>

#include "chart/chart_driver.hpp"
#include "chart_view/chart_window/chart_window.hpp"
#include "forms/japanese_look.hpp"
#include "settings/settings.hpp"
#include "tests/e2e/reference_files.hpp"
#include "tests/support/fake_form.hpp"

using namespace kesora;

namespace {

enum ExitCode { kWritten = 0, kUsage = 1, kRefused = 2, kWrongPillars = 3, kWriteFailed = 4 };

// Any message means the chart did not come out as a plain chart would.
class ReportingBoxes final : public MessageBoxes {
public:
    void inform(std::string_view title, std::string_view text) override { report(title, text); }
    void notify(std::string_view title, std::string_view text) override { report(title, text); }
    Answer ask(std::string_view title, std::string_view text) override {
        report(title, text);
        return Answer::No;
    }
    int count = 0;

private:
    void report(std::string_view title, std::string_view text) {
        ++count;
        std::fprintf(stderr, "message box [%.*s]: %.*s\n", int(title.size()), title.data(), int(text.size()),
                     text.data());
    }
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Captions go on one line of the cell list: line breaks become "\n".
QString OneLine(QString text) {
    text.replace(QStringLiteral("\r"), QString());
    text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    text.replace(QStringLiteral("\t"), QStringLiteral(" "));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    forms::SetUpJapaneseLook(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the chart window of a cast chart into a PNG."));
    parser.addHelpOption();
    const QCommandLineOption eraOption(QStringLiteral("era"), QStringLiteral("era name"), QStringLiteral("era"));
    const QCommandLineOption yearOption(QStringLiteral("year"), QStringLiteral("year box"), QStringLiteral("text"));
    const QCommandLineOption monthOption(QStringLiteral("month"), QStringLiteral("month box"), QStringLiteral("text"));
    const QCommandLineOption dayOption(QStringLiteral("day"), QStringLiteral("day box"), QStringLiteral("text"));
    const QCommandLineOption hourOption(QStringLiteral("hour"), QStringLiteral("hour box"), QStringLiteral("text"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("name box (default empty)"),
                                        QStringLiteral("text"), QString());
    const QCommandLineOption staleOption(QStringLiteral("stale"), QStringLiteral("the input changed since"));
    const QCommandLineOption expectOption(QStringLiteral("expect"),
                                          QStringLiteral("year,month,day,hour pillars, e.g. 丙寅,庚子,甲午,乙丑"),
                                          QStringLiteral("pillars"));
    const QCommandLineOption pngOption(QStringLiteral("png"), QStringLiteral("picture to write"),
                                       QStringLiteral("file"));
    const QCommandLineOption cellsOption(QStringLiteral("cells"), QStringLiteral("cell list to write"),
                                         QStringLiteral("file"));
    parser.addOptions({eraOption, yearOption, monthOption, dayOption, hourOption, nameOption, expectOption, pngOption,
                       cellsOption, staleOption});
    parser.process(app);

    for (const QCommandLineOption& required :
         {eraOption, yearOption, monthOption, dayOption, hourOption, pngOption, cellsOption}) {
        if (!parser.isSet(required)) {
            std::fprintf(stderr, "missing --%s\n", qPrintable(required.names().constFirst()));
            return kUsage;
        }
    }
    const std::optional<Era> era = EraFromName(parser.value(eraOption).toStdString());
    // Without --expect the chart is drawn as the engine casts it, unchecked.
    const QStringList expected =
        parser.isSet(expectOption) ? parser.value(expectOption).split(QLatin1Char(',')) : QStringList();
    if (!era || (parser.isSet(expectOption) && expected.size() != 4)) {
        std::fprintf(stderr, "bad --era or --expect\n");
        return kUsage;
    }

    // The main window's boxes as the sample-date click leaves them.
    testing::FakeForm form;
    form.era = *era;
    form.name = parser.value(nameOption).toStdString();
    form.year = parser.value(yearOption).toStdString();
    form.month = parser.value(monthOption).toStdString();
    form.day = parser.value(dayOption).toStdString();
    form.hour = parser.value(hourOption).toStdString();

    ReportingBoxes boxes;
    ChartSheet sheet;
    const ChartOptions options = ChartOptionsFrom(LoadSettingsFile(std::string(kSettingsFileName)));
    if (!RunChartCommand(form, boxes, options, sheet) || boxes.count != 0) {
        std::fprintf(stderr, "the chart command gave no plain chart\n");
        return kRefused;
    }

    // Year, month, day, hour: stem then branch of each.
    const PillarCells pillars[] = {kYearPillar, kMonthPillar, kDayPillar, kHourPillar};
    bool asExpected = true;
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        const QString cast = Q(sheet.text(pillars[i].stem)) + Q(sheet.text(pillars[i].branch));
        if (cast != expected[i]) {
            std::fprintf(stderr, "pillar %d is %s, expected %s\n", i + 1, qPrintable(cast), qPrintable(expected[i]));
            asExpected = false;
        }
    }
    if (!asExpected) return kWrongPillars;
    if (parser.isSet(staleOption)) sheet.markEmpty();

    // Loaded after the chart was cast, as the chart command loads it; never shown,
    // so that the only window named 命式 on the screen is the program's.
    chart_view::ChartWindow window(sheet, boxes);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    std::vector<const QLabel*> cells;
    for (const Cell c : kAllCells)
        if (const QLabel* cell = window.label(c)) cells.push_back(cell);
    // ..., shown (1/0), caption
    const auto columns = [&window](const QLabel& cell) {
        return QString::number(cell.isVisibleTo(&window) ? 1 : 0) + '\t' + OneLine(cell.text());
    };
    const bool written =
        e2e::WriteReferenceFiles(window.grab(), parser.value(pngOption), parser.value(cellsOption), cells, columns);
    return written ? kWritten : kWriteFailed;
}
