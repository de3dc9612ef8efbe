#include "shell/database/stored_person_question.hpp"

#include "engine/message_boxes.hpp"
#include "shell/database/database_messages.hpp"

namespace kesora::shell {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// 「山田花子」さん, or words for a person stored without a name.
std::string PersonCalled(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return "氏名のない人";
    return "「" + Utf8(trimmed) + "」さん";
}

std::string Shown(const QString& value) { return value.isEmpty() ? "（空欄）" : Utf8(value); }

}  // namespace

std::string StoredPersonQuestion(const PersonFields& stored, const PersonFields& edited) {
    const std::string person = PersonCalled(stored[IndexOf(Field::Name)]);
    const std::string lineBreak(kLineBreak);
    std::string text = "登録されている" + person + "の内容が変わっています。";
    for (const Field field : kFields) {
        const QString& before = stored[IndexOf(field)];
        const QString& after = edited[IndexOf(field)];
        if (before == after) continue;
        text += lineBreak + "　" + Utf8(FieldName(field)) + "：" + Shown(before) + " → " + Shown(after);
    }
    text += lineBreak + "書き換える：" + person + "をこの内容に書き換えます。";
    text += lineBreak + "新しい人として登録：" + person + "はそのままにして、この内容を新しい人として登録します。";
    text += lineBreak + "取り消す：変更を取り消します。" + person + "はそのままです。";
    return text;
}

std::string StoreBeforeExitQuestion(const QString& name) {
    if (name.trimmed().isEmpty()) return std::string(kStoreBeforeExit);
    return "入力した" + PersonCalled(name) + "の内容はまだ登録されていません。" + std::string(kLineBreak) +
           "登録してから終了しますか。";
}

}  // namespace kesora::shell
