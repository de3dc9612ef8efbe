// A window's controls built from a layout table: each row with an id is
// reached by it, options lie in the frame their row names, rows without an
// id are built all the same, and every control keeps its object name.
#include <QtTest>

#include <QPushButton>
#include <QRadioButton>

#include "forms/control_layout.hpp"

using namespace kesora::forms;

namespace {

// NeverBuilt appears in no row of any table, so looking it up must give nullptr.
enum class SampleControl { SexFrame, MaleOption, FemaleOption, StoreButton, NameBox, NeverBuilt };

// Row fields as used here are the id or kDecoration, object name, kind, caption, rectangle in
// twips, look, and parent id. Rows without a parent go on the form. A frame must come before the
// options that name it.
constexpr ControlLayout<SampleControl> kSample[] = {
    {kDecoration, "Label3", Kind::Label, "性別を選んでください", {120, 120, 2400, 255}},
    {SampleControl::SexFrame, "Frame2", Kind::Frame, "性別", {120, 480, 1455, 495}},
    {SampleControl::MaleOption, "Option7", Kind::Option, "男", {180, 225, 495, 180}, nullptr, SampleControl::SexFrame},
    {SampleControl::FemaleOption,
     "Option8",
     Kind::Option,
     "女",
     {780, 225, 495, 180},
     nullptr,
     SampleControl::SexFrame},
    {SampleControl::StoreButton, "Command9", Kind::Button, "登録", {1800, 480, 735, 255}},
    {SampleControl::NameBox, "Text1", Kind::TextBox, "氏名", {120, 1080, 1455, 270}},
    {kDecoration, "Label4", Kind::Label, "", {0, 0, 0, 0}},
};

// The same id twice, with a decoration between. kDecoration repeated is allowed, as
// kTwoDecorations shows, but a real id is not.
constexpr ControlLayout<SampleControl> kTwiceTheSameId[] = {
    {SampleControl::StoreButton, "Command9", Kind::Button, "登録", {0, 0, 735, 255}},
    {kDecoration, "Label1", Kind::Label, "", {0, 0, 0, 0}},
    {SampleControl::StoreButton, "Command3", Kind::Button, "新規", {0, 300, 735, 255}},
};

// An option whose frame comes after it, one whose parent is a button, and one
// whose frame is not in the table at all.
constexpr ControlLayout<SampleControl> kOptionBeforeItsFrame[] = {
    {SampleControl::MaleOption, "Option7", Kind::Option, "男", {180, 225, 495, 180}, nullptr, SampleControl::SexFrame},
    {SampleControl::SexFrame, "Frame2", Kind::Frame, "性別", {120, 480, 1455, 495}},
};
// The parent id names a button, not a frame.
constexpr ControlLayout<SampleControl> kOptionInAButton[] = {
    {SampleControl::StoreButton, "Command9", Kind::Button, "登録", {0, 0, 735, 255}},
    {SampleControl::MaleOption,
     "Option7",
     Kind::Option,
     "男",
     {180, 225, 495, 180},
     nullptr,
     SampleControl::StoreButton},
};
// The parent id names a frame that no row builds.
constexpr ControlLayout<SampleControl> kOptionWithoutItsFrame[] = {
    {SampleControl::MaleOption, "Option7", Kind::Option, "男", {180, 225, 495, 180}, nullptr, SampleControl::SexFrame},
};

// Two rows sharing kDecoration still pass EachIdOnce, so an empty table of ids is well formed.
constexpr ControlLayout<SampleControl> kTwoDecorations[] = {
    {kDecoration, "Label1", Kind::Label, "", {0, 0, 0, 0}},
    {kDecoration, "Label2", Kind::Label, "", {0, 0, 0, 0}},
};

}  // namespace

// Registers the enum so it can be a QTest data column.
Q_DECLARE_METATYPE(SampleControl)

class TestControlLayout : public QObject {
    Q_OBJECT
private slots:
    // The frame and text-box rows expect an empty caption because the test reads captions only
    // from buttons.
    void eachIdIsReachedAsItsRow_data() {
        QTest::addColumn<SampleControl>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("pixels");
        // Geometry is relative to the parent, so the options' twips are measured from inside their
        // frame, not from the form.
        QTest::newRow("frame") << SampleControl::SexFrame << "Frame2"
                               << "" << Twips{120, 480, 1455, 495}.toPixels();
        QTest::newRow("first option") << SampleControl::MaleOption << "Option7"
                                      << "男" << Twips{180, 225, 495, 180}.toPixels();
        QTest::newRow("second option") << SampleControl::FemaleOption << "Option8"
                                       << "女" << Twips{780, 225, 495, 180}.toPixels();
        QTest::newRow("button") << SampleControl::StoreButton << "Command9"
                                << "登録" << Twips{1800, 480, 735, 255}.toPixels();
        QTest::newRow("text box") << SampleControl::NameBox << "Text1"
                                  << "" << Twips{120, 1080, 1455, 270}.toPixels();
    }
    void eachIdIsReachedAsItsRow() {
        QFETCH(SampleControl, id);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, pixels);
        QWidget form;
        const Controls<SampleControl> controls = BuildControls(&form, kSample);
        // operator[] looks a control up by the id in its row.
        QWidget* control = controls[id];
        QVERIFY(control);
        QCOMPARE(control->objectName(), name);
        QCOMPARE(control->geometry(), pixels);
        // Lookup by object name must reach the same widget as lookup by id.
        QCOMPARE(controls.objectNamed(name), control);
        // Both push and radio buttons derive from QAbstractButton. The frame's caption is never
        // read here.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
    }

    void getAsksForTheControlsKind() {
        QWidget form;
        const Controls<SampleControl> controls = BuildControls(&form, kSample);
        // get<T> yields null when the control is not a T, so asking for the wrong kind is caught
        // here rather than failing later on use.
        QVERIFY(controls.get<QPushButton>(SampleControl::StoreButton));
        QVERIFY(controls.get<QRadioButton>(SampleControl::MaleOption));
        QVERIFY(!controls.get<QPushButton>(SampleControl::MaleOption));
        QVERIFY(!controls.get<QRadioButton>(SampleControl::NameBox));
        // objectNamed<T> applies the same kind check to lookup by name.
        QVERIFY(!controls.objectNamed<QPushButton>(QStringLiteral("Text1")));
    }

    void optionsLieInTheFrameTheirRowNames() {
        QWidget form;
        const Controls<SampleControl> controls = BuildControls(&form, kSample);
        QWidget* frame = controls[SampleControl::SexFrame];
        // Rows without a parent are children of the form passed to BuildControls.
        QCOMPARE(frame->parentWidget(), &form);
        QCOMPARE(controls[SampleControl::MaleOption]->parentWidget(), frame);
        QCOMPARE(controls[SampleControl::FemaleOption]->parentWidget(), frame);
        QCOMPARE(controls[SampleControl::StoreButton]->parentWidget(), &form);
    }

    void decorationsAreBuiltWithoutAnId() {
        QWidget form;
        const Controls<SampleControl> controls = BuildControls(&form, kSample);
        // The direct children are the five rows without a parent: Label3, Frame2, Command9, Text1
        // and Label4. The two options are children of the frame.
        QCOMPARE(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 5);
        for (const char* name : {"Label3", "Label4"}) {
            // Decorations have no id, so their object name is the only way to reach them.
            QWidget* decoration = controls.objectNamed(QString::fromLatin1(name));
            QVERIFY2(decoration, name);
            QCOMPARE(decoration->parentWidget(), &form);
            // No id may resolve to a decoration.
            for (SampleControl id : {SampleControl::SexFrame, SampleControl::MaleOption, SampleControl::FemaleOption,
                                     SampleControl::StoreButton, SampleControl::NameBox})
                QVERIFY2(controls[id] != decoration, name);
        }
        QCOMPARE(controls[SampleControl::NeverBuilt], nullptr);
        // An unknown name gives nullptr rather than failing.
        QCOMPARE(controls.objectNamed(QStringLiteral("Label9")), nullptr);
    }

    void laterRowsLieOnTop() {
        QWidget form;
        const Controls<SampleControl> controls = BuildControls(&form, kSample);
        // findChildren lists children in creation order. First and last matching the first and
        // last rows shows the rows are built in table order, and later siblings stack on top.
        const QList<QWidget*> children = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.first(), controls.objectNamed(QStringLiteral("Label3")));
        QCOMPARE(children.last(), controls.objectNamed(QStringLiteral("Label4")));
    }

    void addedControlsAreReachedLikeBuiltOnes() {
        QWidget form;
        Controls<SampleControl> controls = BuildControls(&form, kTwoDecorations);
        // The form owns the grid through its Qt parent.
        auto* grid = new QWidget(&form);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        // add registers the grid for lookup by id and addNamed for lookup by name; each lookup
        // below needs its own call.
        controls.add(SampleControl::NeverBuilt, grid);
        controls.addNamed(grid);
        QCOMPARE(controls[SampleControl::NeverBuilt], grid);
        QCOMPARE(controls.objectNamed(QStringLiteral("DBGrid1")), grid);
    }

    void anIdGivenTwiceIsCaught() {
        QVERIFY(EachIdOnce<SampleControl>(kSample));
        QVERIFY(EachIdOnce<SampleControl>(kTwoDecorations));
        QVERIFY(!EachIdOnce<SampleControl>(kTwiceTheSameId));
        // WellFormedLayout fails whenever a table gives one id twice.
        QVERIFY(!WellFormedLayout<SampleControl>(kTwiceTheSameId));
    }

    void aParentMissingOrLaterIsCaught_data() {
        QTest::addColumn<bool>("wellFormed");
        // table is an index into the array of spans built in the test.
        QTest::addColumn<int>("table");
        QTest::newRow("frame first") << true << 0;
        QTest::newRow("frame after its option") << false << 1;
        QTest::newRow("parent is a button") << false << 2;
        QTest::newRow("frame not in the table") << false << 3;
    }
    void aParentMissingOrLaterIsCaught() {
        QFETCH(bool, wellFormed);
        QFETCH(int, table);
        // Each constant array converts to a span, so the data row can choose a table by number.
        const std::span<const ControlLayout<SampleControl>> tables[] = {kSample, kOptionBeforeItsFrame,
                                                                        kOptionInAButton, kOptionWithoutItsFrame};
        const auto layouts = tables[table];
        // Each bad table fails both the parent check and the whole-layout check.
        QCOMPARE(EachParentAnEarlierFrame<SampleControl>(layouts), wellFormed);
        QCOMPARE(WellFormedLayout<SampleControl>(layouts), wellFormed);
    }
};

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestControlLayout)
#include "test_control_layout.moc"
