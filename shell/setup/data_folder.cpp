#include "shell/setup/data_folder.hpp"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kesora::shell {

namespace {

QString Shown(const QString& folder) { return QDir::toNativeSeparators(folder); }

QString WhatIsWrong(DataFolderState state, const QString& folder) {
    switch (state) {
    case DataFolderState::Missing:
        return QStringLiteral("データベースのフォルダ「%1」が見つかりません。").arg(Shown(folder));
    case DataFolderState::NotAFolder:
        return QStringLiteral("「%1」はフォルダではないため、データベースを置けません。").arg(Shown(folder));
    case DataFolderState::ReadOnly:
        return QStringLiteral("データベースのフォルダ「%1」に書き込めません。").arg(Shown(folder));
    case DataFolderState::Usable: break;
    }
    return {};
}

}  // namespace

DataFolderState CheckDataFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists()) return DataFolderState::Missing;
    if (!info.isDir()) return DataFolderState::NotAFolder;
    // Permission bits do not tell a read-only mount or an access list; a real file does.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kesora-probe-XXXXXX")));
    return probe.open() ? DataFolderState::Usable : DataFolderState::ReadOnly;
}

std::string DataFolderQuestion(DataFolderState state, const QString& folder) {
    QString after;
    switch (state) {
    case DataFolderState::Missing:
        after = QStringLiteral("外付けのディスクにあるときは、つないでから起動し直してください。");
        break;
    case DataFolderState::ReadOnly:
        after = QStringLiteral("フォルダに書き込めるようにしてから起動し直してください。");
        break;
    case DataFolderState::NotAFolder:
    case DataFolderState::Usable: break;
    }
    const QString no = QStringLiteral("「いいえ」を選ぶとKesoraを終了します。") + after;
    return (WhatIsWrong(state, folder) + QStringLiteral("\r\nデータベースのフォルダを選び直しますか。\r\n") + no)
        .toStdString();
}

std::string ChosenFolderRefusal(DataFolderState state, const QString& folder) {
    const QString what = state == DataFolderState::Missing
                             ? QStringLiteral("フォルダ「%1」を作れませんでした。").arg(Shown(folder))
                             : WhatIsWrong(state, folder);
    return (what + QStringLiteral("\r\n書き込めるフォルダを選んでください。")).toStdString();
}

}  // namespace kesora::shell
