// Kesora: the desktop program.

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <memory>
#include <optional>

#include "chart_view/chart_window/chart_window.hpp"
#include "chart_view/chart_window/chart_window_host.hpp"
#include "chart_view/health_window/health_window_host.hpp"
#include "chart_view/health_window/show_health_luck.hpp"
#include "chart_view/luck_window/luck_window_host.hpp"
#include "chart_view/luck_window/print_luck_window.hpp"
#include "chart_view/printing/print_chart.hpp"
#include "chart_view/printing/printer_system_module.hpp"
#include "chart_view/printing/qt_pdf_file_chooser.hpp"
#include "chart_view/reading_window/reading_window_host.hpp"
#include "chart_view/reading_window/show_principal_star_reading.hpp"
#include "files/font_pages.hpp"
#include "forms/after_first_paint.hpp"
#include "forms/japanese_look.hpp"
#include "forms/qt_message_boxes.hpp"
#include "modules/program_files.hpp"
#include "shell/about/features.hpp"
#include "shell/about/help_window.hpp"
#include "shell/about/program_icon.hpp"
#include "shell/about/version_form.hpp"
#include "shell/about/version_layout.hpp"
#include "shell/about/version_window.hpp"
#include "shell/app/startup_trace.hpp"
#include "shell/main_window/main_window.hpp"
#include "shell/music/sequencer_module.hpp"
#include "shell/music/session/music_session.hpp"
#include "shell/options/display_scale.hpp"
#include "shell/options/options_form.hpp"
#include "shell/options/options_window.hpp"
#include "shell/options/settings_store.hpp"
#include "shell/setup/user_folders.hpp"
#include "shell/sound/click_module.hpp"

using namespace kesora;

int main(int argc, char** argv) {
    shell::TraceStartupStep("main entered");
    // 大きいフォント: the windows are scaled from the moment they exist.
    shell::DisplayScale displayScale(shell::SettingsFile());
    QApplication app(argc, argv);
    displayScale.restoreEnvironment();
    shell::TraceStartupStep("application object");
    QApplication::setApplicationName(QStringLiteral("Kesora"));
    QApplication::setApplicationVersion(QString::fromUtf8(shell::ProgramVersion()));
    // Lets the desktop match the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KESORA_APP_ID));
    forms::SetUpJapaneseLook(app);
    QApplication::setWindowIcon(shell::SmallProgramIcon());
    shell::TraceStartupStep("look and icon");

    forms::QtMessageBoxes boxes;
    chart_view::ChartWindowHost charts(boxes);
    shell::SettingsStore settings(shell::SettingsFile(), shell::SettingsStore::Folder::MadeOnSave);

    // The synthesiser and the sound library are modules loaded after the window is up.
    const ProgramFiles own = ProgramFilesOf(QCoreApplication::applicationDirPath().toStdString());
    ClickSoundModule click(own.moduleFolder);
    std::unique_ptr<CommandChannel> sequencer;
    std::optional<shell::MusicSession> music;

    std::unique_ptr<shell::MainWindow> window;
    std::unique_ptr<shell::OptionsWindow> options;
    std::unique_ptr<shell::VersionWindow> version;
    std::unique_ptr<shell::HelpWindow> help;
    shell::MainWindowHooks hooks;
    hooks.chartOptions = [&] { return settings.chartOptions(); };
    hooks.defaultEra = [&] { return settings.settings().defaultEra; };
    hooks.defaultSex = [&] { return settings.settings().defaultSex; };
    hooks.showChartWindow = [&] { charts.showChart(); };
    chart_view::LuckWindowHooks luckHooks;
    luckHooks.startAgeRule = [&] { return settings.settings().startAgeRule; };
    chart_view::LuckWindowHost luckWindow(charts.sheet(), luckHooks);
    hooks.chartCast = [&](const ChartValue& chart) { luckWindow.chartCast(chart); };
    hooks.sexShown = [&](std::optional<Sex> sex) { luckWindow.setRecordSex(sex); };
    hooks.playClickSound = [&] { click.play(window->clickSoundPath().toStdString()); };
    hooks.showFeatures = [&] { shell::ShowFeatures(boxes); };
    hooks.showOptionsWindow = [&] { options->show(); };
    hooks.showVersionWindow = [&] { version->show(); };
    hooks.showHelp = [&] { help->show(); };
    hooks.stopMusic = [&] {
        if (music) music->stopAndRelease();
    };
    chart_view::HealthWindowHost healthWindow;
    chart_view::HealthLuckHooks healthHooks;
    healthHooks.runChartCommand = [&] { window->runChartCommand(); };
    healthHooks.hideChartWindow = [&] {
        if (charts.window()) charts.window()->hide();
    };
    healthHooks.playClickSound = hooks.playClickSound;
    healthHooks.stopMusic = [&] {
        if (music) music->stopMusic();
    };
    healthHooks.playMusic = [&] {
        if (music) music->playMusic();
    };
    hooks.showHealthLuck = [&] { chart_view::ShowHealthLuck(healthWindow, charts.sheet(), *window, healthHooks); };
    window = std::make_unique<shell::MainWindow>(boxes, charts.sheet(), hooks);
    shell::TraceStartupStep("main window built");
    boxes.setOwner(window.get());

    options = std::make_unique<shell::OptionsWindow>(settings, boxes, window.get());
    // A saved font change: the program ends as from the menu and starts again
    // with the same arguments, from the same folder, once this run is over.
    bool restartAfterExit = false;
    options->setRestartProgram([&] {
        restartAfterExit = true;
        window->exitProgram();
        if (window->isVisible()) restartAfterExit = false;  // the user went back to the window
    });
    version = std::make_unique<shell::VersionWindow>(window.get());
    help = std::make_unique<shell::HelpWindow>(QString::fromStdString(HelpFileOf(own)), window.get());
    chart_view::ReadingWindowHost readingWindow(charts.sheet());
    QObject::connect(&charts, &chart_view::ChartWindowHost::principalStarReadingRequested, &charts,
                     [&] { chart_view::ShowPrincipalStarReading(readingWindow, hooks.playClickSound); });
    std::unique_ptr<chart_view::PrinterSystem> printers;  // loaded at the first print
    chart_view::QtPdfFileChooser pdfFiles;
    QObject::connect(&charts, &chart_view::ChartWindowHost::printRequested, &charts, [&] {
        if (charts.window()) {
            if (!printers) printers = chart_view::LoadPrinterSystem(own.moduleFolder);
            chart_view::PrintChart(*charts.window(), boxes, *printers, pdfFiles);
        }
    });
    QObject::connect(&charts, &chart_view::ChartWindowHost::luckRequested, &luckWindow, [&] { luckWindow.showLuck(); });
    QObject::connect(&luckWindow, &chart_view::LuckWindowHost::printRequested, &luckWindow, [&] {
        if (luckWindow.window()) {
            if (!printers) printers = chart_view::LoadPrinterSystem(own.moduleFolder);
            chart_view::PrintLuckWindow(*luckWindow.window(), charts.sheet(), boxes, *printers, pdfFiles);
        }
    });
    // The button 終了 ends the program at once, the tune included.
    QObject::connect(window.get(), &shell::MainWindow::endRequested, &app, [] { QCoreApplication::exit(0); });

    if (!window->startUp(QDir::currentPath(), QString::fromStdString(own.mediaFolder))) return 0;
    shell::TraceStartupStep("database open, first record shown");
    window->show();
    shell::TraceStartupStep("shown");

    // The tune follows ＭＩＤＩを演奏する: at start, and at once after every save.
    // With the music off the synthesiser is not even loaded.
    const auto followMusicSetting = [&](const Settings& current) {
        if (window->tunePath().isEmpty() || (!current.musicOn && !music)) return;
        if (!sequencer) sequencer = LoadSequencer(own.moduleFolder);
        if (!music) music.emplace(*sequencer);
        const auto length = music->follow(current.musicOn, window->tunePath().toStdString(),
                                          [shown = QPointer(window.get())](const QString& position) {
                                              if (shown) shown->showMusicPosition(position);
                                          });
        if (length) window->setMusicLength(*length);
    };
    // An open luck window follows 立運の端数 at once too.
    settings.setSavedHook([&](const Settings& current) {
        followMusicSetting(current);
        luckWindow.settingsChanged();
    });

    // A first run goes on once its folder is chosen: the click and the tune start then.
    QObject::connect(window.get(), &shell::MainWindow::setupFinished, window.get(), [&] {
        click.preload(window->clickSoundPath().toStdString());
        followMusicSetting(settings.settings());
    });

    // The sound modules, the sound device and the soundfont open after the window is on screen.
    forms::RunAfterFirstPaint(window->centralWidget(), [&] {
        shell::TraceStartupStep("first paint done");
        // The glyphs drawn so far are kept by the toolkit; the font files' pages need not stay.
        ReleaseMappedFontPages();
        // The large picture too, for task switchers; every window takes it.
        QApplication::setWindowIcon(shell::ProgramIcon());
        click.preload(window->clickSoundPath().toStdString());
        followMusicSetting(settings.settings());
        // A settings file read only in part is told once, where every user sees it.
        options->tellNotes();
    });
    const int status = QApplication::exec();
    if (restartAfterExit)
        QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    return status;
}
