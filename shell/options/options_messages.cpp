#include "shell/options/options_messages.hpp"

#include <QFileInfo>

#include "engine/message_boxes.hpp"

namespace kesora::shell {

namespace {

std::string_view Reason(WriteFailure failure) {
    switch (failure) {
    case WriteFailure::CannotCreate: return "このフォルダーには書き込めません。書き込みの許可を確かめてください。";
    case WriteFailure::WriteFailed: return "書き込みの途中で失敗しました。ディスクの空き容量を確かめてください。";
    case WriteFailure::ReplaceFailed: return "新しい内容でファイルを置き換えられませんでした。";
    case WriteFailure::NotRegularFile:
    case WriteFailure::NoSpace: break;  // said in the first line
    }
    return {};
}

std::string FirstLine(WriteFailure failure, const QString& absolutePath) {
    switch (failure) {
    case WriteFailure::NotRegularFile:
        return QFileInfo(absolutePath).fileName().toStdString() +
               " が通常のファイルではないため、設定を保存できませんでした。";
    case WriteFailure::NoSpace: return "ディスクの空きがないため、設定を保存できませんでした。";
    case WriteFailure::CannotCreate:
    case WriteFailure::WriteFailed:
    case WriteFailure::ReplaceFailed: break;
    }
    return "設定を保存できませんでした。";
}

}  // namespace

std::string SaveFailureText(WriteFailure failure, const QString& absolutePath) {
    std::string text = FirstLine(failure, absolutePath);
    text += kLineBreak;
    text += absolutePath.toStdString();
    text += kLineBreak;
    if (const std::string_view reason = Reason(failure); !reason.empty()) {
        text += reason;
        text += kLineBreak;
    }
    text += "設定ファイルは変更されていません。";
    return text;
}

std::string SettingsNotesText(const std::vector<std::string>& notes) {
    std::string text;
    for (const std::string& note : notes) {
        if (!text.empty()) text += kLineBreak;
        text += note;
    }
    return text;
}

}  // namespace kesora::shell
