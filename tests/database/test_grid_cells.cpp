// What a grid cell shows: short texts whole, a very long one cut to a few
// hundred characters and "…", while editing still sees the whole text.
#include <QtTest>

#include "shell/database/person_grid_model.hpp"
#include "shell/database/record_set.hpp"
#include "tests/database/person_rows.hpp"

using namespace kesora;
using namespace kesora::shell;

class TestGridCells : public QObject {
    Q_OBJECT
private slots:
    void textShownInCell_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString full = QString(kGridCellCharacters, QChar(u'山'));
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("a name") << QString("山田花子") << QString("山田花子");
        QTest::newRow("exactly as many as shown") << full << full;
        QTest::newRow("one more") << full + "子" << full + "…";
        QTest::newRow("a megabyte") << QString(1'000'000, QChar(u'あ'))
                                    << QString(kGridCellCharacters, QChar(u'あ')) + "…";
        // A character outside the basic plane straddling the cut is left out whole.
        const QString wide = QString::fromUtf8("𠮷");
        QTest::newRow("surrogate pair at the cut") << QString(kGridCellCharacters - 1, QChar(u'a')) + wide + "b"
                                                   << QString(kGridCellCharacters - 1, QChar(u'a')) + "…";
    }
    void textShownInCell() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TextShownInCell(text), shown);
    }

    void longNameShownCutButEditedWhole() {
        QTemporaryDir folder;
        PersonFile file;
        QVERIFY(testing::MakeDatabase(testing::DatabaseIn(folder.path()), {{"山田花子", "１"}}));
        QVERIFY(!file.open(testing::DatabaseIn(folder.path())));
        RecordSet records(file);
        PersonGridModel model(records);
        QVERIFY(records.start());
        const QString pasted(1'000'000, QChar(u'花'));
        QVERIFY(records.setField(Field::Name, pasted));
        const QModelIndex name = model.index(0, static_cast<int>(IndexOf(Field::Name)));
        QCOMPARE(model.data(name, Qt::DisplayRole).toString().size(), kGridCellCharacters + 1);
        QCOMPARE(model.data(name, Qt::EditRole).toString(), pasted);
        QVERIFY(records.moveNext());  // written
        QCOMPARE(model.data(name, Qt::EditRole).toString(), pasted);
        QCOMPARE(model.data(name, Qt::DisplayRole).toString(), TextShownInCell(pasted));
    }
};

QTEST_GUILESS_MAIN(TestGridCells)
#include "test_grid_cells.moc"
