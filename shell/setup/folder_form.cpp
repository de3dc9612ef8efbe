#include "shell/setup/folder_form.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>

#include "forms/qt_message_boxes.hpp"
#include "shell/setup/data_folder.hpp"
#include "shell/setup/database_location.hpp"
#include "shell/setup/folder_layout.hpp"
#include "shell/setup/folder_list.hpp"

namespace kesora::shell {

namespace {

std::string WriteFailureText(const QString& file, const QString& reason) {
    const QFileInfo info(file);
    return QStringLiteral(
               "設定を保存できませんでした。\r\n「%1」に書き込めません（%2）。\r\n"
               "フォルダ「%3」に書き込めるようにしてから、もう一度OKを押してください。")
        .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason, QDir::toNativeSeparators(info.absolutePath()))
        .toStdString();
}

}  // namespace

FolderForm::FolderForm(MessageBoxes& boxes, QString locationFile, FolderFormHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), boxes_(boxes), locationFile_(std::move(locationFile)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("データベース設定"));
    setFixedSize(forms::PxSize(kFolderClientWidth, kFolderClientHeight));
    controls_ = forms::BuildControls(this, FolderControls());

    folders_ = new FolderList(this);
    folders_->setObjectName(QStringLiteral("Dir1"));
    folders_->setGeometry(kFolderListRect.toPixels());
    controls_.addNamed(folders_);
    driveBox_ = new QComboBox(this);
    driveBox_->setObjectName(QStringLiteral("Drive1"));
    driveBox_->setGeometry(kDriveListRect.toPixels());
    controls_.addNamed(driveBox_);

    QWidget::setTabOrder(folders_, controls_[FolderControl::OkButton]);
    QWidget::setTabOrder(controls_[FolderControl::OkButton], controls_[FolderControl::CancelButton]);
    QWidget::setTabOrder(controls_[FolderControl::CancelButton], driveBox_);
    controls_[FolderControl::Prompt]->setFocusPolicy(Qt::NoFocus);

    connect(driveBox_, &QComboBox::currentIndexChanged, this, &FolderForm::driveChosen);
    connect(controls_.get<QPushButton>(FolderControl::OkButton), &QPushButton::clicked, this,
            &FolderForm::applyFolderChoice);
    connect(controls_.get<QPushButton>(FolderControl::CancelButton), &QPushButton::clicked, this, &FolderForm::cancel);
}

void FolderForm::showDrives(std::vector<Drive> drives, const QString& folder, Opening opening) {
    driveList_ = std::move(drives);
    const QSignalBlocker quiet(driveBox_);
    driveBox_->clear();
    for (const Drive& drive : driveList_) driveBox_->addItem(drive.caption);
    driveBox_->setCurrentIndex(DriveHolding(driveList_, QDir::cleanPath(QDir(folder).absolutePath())));
    if (opening == Opening::Proposed) folders_->propose(folder);
    else folders_->setPath(folder);
}

void FolderForm::driveChosen(int index) {
    if (index < 0 || index >= static_cast<int>(driveList_.size())) return;
    folders_->setPath(driveList_[static_cast<std::size_t>(index)].folder);
}

void FolderForm::applyFolderChoice() {
    const forms::BoxesOver overThisWindow(this);  // a hidden window falls back to the main window
    const QString folder = folders_->path();
    if (!QFileInfo::exists(folder)) QDir().mkpath(folder);
    if (const DataFolderState state = CheckDataFolder(folder); state != DataFolderState::Usable) {
        boxes_.inform(kShellTitle, ChosenFolderRefusal(state, folder));
        return;
    }
    if (hooks_.settleEdits && !hooks_.settleEdits()) return;
    QDir().mkpath(QFileInfo(locationFile_).absolutePath());
    if (const auto failure = WriteDatabaseLocation(locationFile_, QDir::toNativeSeparators(folder))) {
        boxes_.inform(kShellTitle, WriteFailureText(locationFile_, *failure));
        return;
    }
    // On the first run this also ends the wait: the main window goes on with the database there.
    if (hooks_.useDataFolder) hooks_.useDataFolder(folder);
    hide();
}

void FolderForm::cancel() {
    hide();
    if (firstRun() && !ending_) {
        ending_ = true;
        if (hooks_.endProgram) hooks_.endProgram();
    }
}

// Closing the window is ｷｬﾝｾﾙ.
void FolderForm::closeEvent(QCloseEvent* event) {
    event->accept();
    cancel();
}

}  // namespace kesora::shell
