// Option buttons laid out 12 px high in a grey frame, as the era options are:
// each shows its whole disc with the ring above and below it, and the frame's
// border line passes above the first row of options.
#include <QtTest>

#include "forms/control_layout.hpp"
#include "forms/japanese_look.hpp"
#include "tests/support/option_ring.hpp"

using namespace kesora::forms;
using kesora::testing::ShowsWholeRing;

namespace {

const Look kGrey{.background = QColor(0xC0, 0xC0, 0xC0)};

enum class EraControl { Frame, Taisho, Showa };

const ControlLayout<EraControl> kEraFrame[] = {
    {EraControl::Frame, "Frame1", Kind::Frame, "年代", {4560, 120, 1695, 735}, &kGrey},
    {EraControl::Taisho, "Option1", Kind::Option, "大正", {120, 240, 680, 180}, &kGrey, EraControl::Frame},
    {EraControl::Showa, "Option2", Kind::Option, "昭和", {840, 240, 680, 180}, nullptr, EraControl::Frame},
};

}  // namespace

class TestOptionLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpJapaneseLook(*qApp); }

    void optionsShowTheirWholeRing_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("on the frame's grey") << "Option1";
        QTest::newRow("in the frame's colour by inheritance") << "Option2";
    }
    void optionsShowTheirWholeRing() {
        QFETCH(QString, option);
        QWidget form;
        form.resize(PxSize(6675, 1000));
        const Controls<EraControl> controls = BuildControls(&form, kEraFrame);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* button = controls.objectNamed(option);
        QCOMPARE(button->geometry(), (Twips{option == "Option1" ? 120 : 840, 240, 680, 180}.toPixels()));
        const QImage image = button->grab().toImage();
        QVERIFY2(ShowsWholeRing(image), qPrintable(option));
    }

    void theFramesLinePassesAboveTheFirstRow() {
        QWidget form;
        form.resize(PxSize(6675, 1000));
        const Controls<EraControl> controls = BuildControls(&form, kEraFrame);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* frame = controls[EraControl::Frame];
        const QImage image = frame->grab().toImage();
        const QColor fill(0xC0, 0xC0, 0xC0);
        // The top border line, looked for at the frame's right end, clear of the caption and the options.
        const int x = image.width() - 4;
        int line = -1;
        for (int y = 0; y < image.height() && line < 0; ++y) {
            if (image.pixelColor(x, y) != fill) line = y;
        }
        QVERIFY(line >= 0);
        QVERIFY2(line < controls[EraControl::Taisho]->y(), qPrintable(QString::number(line)));
    }
};

QTEST_MAIN(TestOptionLook)
#include "test_option_look.moc"
