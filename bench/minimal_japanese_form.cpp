// A second yardstick for start-up time: the least a Japanese data-entry form
// needs in Qt Widgets, without anything of Kesora's own (no settings, no
// database, no icon, no pictures, no translations). A menu bar, a text box,
// editable lists, buttons, option buttons and captions, in the two IPA P
// faces the program's windows use. Kesora's start-up against it shows what
// the program adds; this form against the one-label window shows what text
// entry and the Japanese fonts cost the toolkit itself.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Form"));
    window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"))->addAction(QStringLiteral("終了(&E)"));
    auto* form = new QWidget;
    form->setFixedSize(445, 188);
    window.setCentralWidget(form);

    auto* heading = new QLabel(QStringLiteral("氏名と生年月日"), form);
    heading->setFont(QFont(QStringLiteral("IPAPMincho"), 11));
    heading->setGeometry(8, 4, 200, 20);
    auto* name = new QLineEdit(QStringLiteral("山田花子"), form);
    name->setGeometry(8, 28, 120, 20);
    const char* lists[] = {"５９", "２", "４", "11時～13時"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QComboBox(form);
        box->setEditable(true);
        box->setEditText(QString::fromUtf8(lists[i]));
        box->setGeometry(136 + 64 * i, 28, 60, 20);
    }
    const char* eras[] = {"大正", "昭和", "平成", "令和", "西暦"};
    for (int i = 0; i < 5; ++i) {
        auto* era = new QRadioButton(QString::fromUtf8(eras[i]), form);
        era->setGeometry(8 + 56 * i, 56, 52, 20);
    }
    const char* buttons[] = {"命式", "新規", "登録", "削除", "終了"};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i]), form);
        button->setGeometry(8 + 84 * i, 150, 80, 28);
    }
    auto* prompt = new QLabel(QStringLiteral("生年月日を入力して下さい"), form);
    prompt->setGeometry(8, 84, 300, 20);
    window.show();
    return QApplication::exec();
}
