#pragma once
// The database folder window Form17: the drive list Drive1, the folder list
// Dir1, OK (ApplyFolderChoice) and ｷｬﾝｾﾙ. OK takes only a folder that can
// hold the database, making a proposed one first. On the first run (and when
// the folder named before cannot hold it) OK records the folder and the main
// window goes on with the database there; ｷｬﾝｾﾙ ends the program, so the next
// start asks again rather than leaving the user without a database.

#include <QWidget>
#include <functional>
#include <vector>

#include "engine/message_boxes.hpp"
#include "shell/setup/folder_layout.hpp"
#include "shell/setup/pickable_drives.hpp"

class QComboBox;

namespace kesora::shell {

class FolderList;

// What the window reaches on the main window.
struct FolderFormHooks {
    std::function<bool()> awaitingSetup;
    // Before the folder changes: writes the current person's edits where they
    // belong. False when they could not be written (the folder stays).
    std::function<bool()> settleEdits;
    // The database and the click sound; on the first run, the end of the setup.
    std::function<void(const QString& folder)> useDataFolder;
    std::function<void()> endProgram;
};

class FolderForm final : public QWidget {
    Q_OBJECT
public:
    // `locationFile` is the "database.dat" that OK writes; its folder is made then.
    FolderForm(MessageBoxes& boxes, QString locationFile, FolderFormHooks hooks, QWidget* parent = nullptr);

    // Fills Drive1 and opens `folder` in Dir1, choosing the drive that holds
    // it; a proposed folder shows even before it exists.
    enum class Opening { NearestExisting, Proposed };
    void showDrives(std::vector<Drive> drives, const QString& folder, Opening opening = Opening::NearestExisting);

    void applyFolderChoice();
    void cancel();

    const forms::Controls<FolderControl>& controls() const { return controls_; }
    FolderList* folders() const { return folders_; }
    QComboBox* drives() const { return driveBox_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void driveChosen(int index);
    bool firstRun() const { return hooks_.awaitingSetup && hooks_.awaitingSetup(); }

    MessageBoxes& boxes_;
    QString locationFile_;
    FolderFormHooks hooks_;
    forms::Controls<FolderControl> controls_;
    FolderList* folders_;
    QComboBox* driveBox_;
    std::vector<Drive> driveList_;
    bool ending_ = false;
};

}  // namespace kesora::shell
