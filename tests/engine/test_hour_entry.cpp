// Typed birth hours turned into slots, and the checks on the date boxes.
#include <QtTest>

#include "engine/entry_checks.hpp"
#include "engine/hour_entry.hpp"
#include "engine/pillars.hpp"
#include "tests/support/fake_form.hpp"
#include "tests/support/qt_strings.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using kesora::testing::FakeForm;
using kesora::testing::Q;
using kesora::testing::RecordedMessage;
using kesora::testing::ScriptedBoxes;
using kesora::testing::Seen;

namespace {
// Checks how a birth hour, either picked from the list or typed, becomes one of the chart's hour
// slots, and how the month, day and date boxes are checked. SlotOfTypedHour and ReadTypedTime read
// typed times written in half-width or full-width digits, with ':', '.', '-' or 時/分 between the
// parts. ReadHourBox and ClassifyHourEntry read a whole box into a slot index, a typed time, a
// state and possibly a new box text. ConvertHourEntry applies this to a FakeForm and speaks
// through ScriptedBoxes, which records each box it shows and replays scripted answers. kQuestion
// and kHelp are the exact texts those boxes must show.
const QString kQuestion = "時刻欄の入力ミスです。\r\n時刻入力の説明を表示しますか。";
// kHelp is expected only as the second box, after a Yes to kQuestion.
const QString kHelp =
    "通常、時刻は時刻リストより選択して下さい。（下向き黒三角をクリック）\r\n"
    "直接入力の場合は２４時間制で「7:15」や「19時15分」のように指定して下さい。\r\n"
    "更に詳しいことはヘルプ（F1キー）をご覧ください。";
}  // namespace

// Registers BoxCheck with the meta-type system so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(BoxCheck)

class TestHourEntry : public QObject {
    Q_OBJECT
private slots:
    void typedHours_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("slot");
        // Hour 24 and hour 0 both land in the midnight slot, and so do their half-hour times in
        // any separator or width.
        QTest::newRow("24") << "24"
                            << "24時～1時";
        QTest::newRow("0") << "0"
                           << "24時～1時";
        QTest::newRow("0:30") << "0:30"
                              << "24時～1時";
        QTest::newRow("24.30") << "24.30"
                               << "24時～1時";
        QTest::newRow("0-30") << "0-30"
                              << "24時～1時";
        QTest::newRow("０．３０") << "０．３０"
                                  << "24時～1時";
        QTest::newRow("２４：３０") << "２４：３０"
                                    << "24時～1時";
        // The daytime slots span two hours and start at odd hours, so 1 and 2:30 both fall in
        // 1時～3時.
        QTest::newRow("1") << "1"
                           << "1時～3時";
        QTest::newRow("2.30") << "2.30"
                              << "1時～3時";
        QTest::newRow("２－３０") << "２－３０"
                                  << "1時～3時";
        QTest::newRow("4:30") << "4:30"
                              << "3時～5時";
        QTest::newRow("6-30") << "6-30"
                              << "5時～7時";
        QTest::newRow("7") << "7"
                           << "7時～9時";
        QTest::newRow("７：３０") << "７：３０"
                                  << "7時～9時";
        QTest::newRow("8:30") << "8:30"
                              << "7時～9時";
        QTest::newRow("10.30") << "10.30"
                               << "9時～11時";
        QTest::newRow("１０") << "１０"
                              << "9時～11時";
        QTest::newRow("12-30") << "12-30"
                               << "11時～13時";
        QTest::newRow("１２：３０") << "１２：３０"
                                    << "11時～13時";
        QTest::newRow("14:30") << "14:30"
                               << "13時～15時";
        QTest::newRow("１５－３０") << "１５－３０"
                                    << "15時～17時";
        QTest::newRow("１８．３０") << "１８．３０"
                                    << "17時～19時";
        QTest::newRow("19:30") << "19:30"
                               << "19時～21時";
        QTest::newRow("22-30") << "22-30"
                               << "21時～23時";
        // Hour 23 falls in a one-hour late-night slot of its own. It is separate from 24時～1時.
        QTest::newRow("23") << "23"
                            << "23時～24時";
        QTest::newRow("23:30") << "23:30"
                               << "23時～24時";
        QTest::newRow("２３－３０") << "２３－３０"
                                    << "23時～24時";
    }
    void typedHours() {
        QFETCH(QString, typed);
        QFETCH(QString, slot);
        // toStdString hands the engine UTF-8, so full-width digits and separators arrive as
        // multi-byte sequences.
        const auto found = SlotOfTypedHour(typed.toStdString());
        QVERIFY(found.has_value());
        QCOMPARE(Q(*found), slot);
    }

    // Any minute is taken now, in every spelling; the slot is the hour's.
    void typedTimes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("slot");
        QTest::newRow("7:15") << "7:15" << 7 << 15 << "7時～9時";
        QTest::newRow("7:00") << "7:00" << 7 << 0 << "7時～9時";
        QTest::newRow("0:05") << "0:05" << 0 << 5 << "24時～1時";
        // 24-59 keeps hour 24 and does not wrap it to 0, but its slot is still the midnight one.
        QTest::newRow("24-59") << "24-59" << 24 << 59 << "24時～1時";
        QTest::newRow("22.59") << "22.59" << 22 << 59 << "21時～23時";
        QTest::newRow("１９：１５") << "１９：１５" << 19 << 15 << "19時～21時";
        QTest::newRow("19時15分") << "19時15分" << 19 << 15 << "19時～21時";
        QTest::newRow("7時5分") << "7時5分" << 7 << 5 << "7時～9時";
        // When no minute is given, with 時 alone or a bare number, the minute reads as 0.
        QTest::newRow("7時") << "7時" << 7 << 0 << "7時～9時";
        QTest::newRow("２３時５９分") << "２３時５９分" << 23 << 59 << "23時～24時";
        QTest::newRow("7 alone") << "7" << 7 << 0 << "7時～9時";
    }
    void typedTimes() {
        QFETCH(QString, typed);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, slot);
        const auto time = ReadTypedTime(typed.toStdString());
        QVERIFY(time.has_value());
        QCOMPARE(time->hour, hour);
        QCOMPARE(time->minute, minute);
        // value_or("") turns a missing slot into an empty string, so the row fails by comparison
        // instead of by dereferencing an empty optional.
        QCOMPARE(Q(SlotOfTypedHour(typed.toStdString()).value_or("")), slot);
    }

    // The typed time stays in the box as typed: the stored person keeps the
    // minute, and every chart reads the slot and the time from the box.
    void conversionKeepsTheTypedTime() {
        FakeForm form;
        // The blanks are part of the text, so this case also shows that an accepted typed time is
        // not trimmed or rewritten.
        form.hour = " 19時15分 ";
        ScriptedBoxes boxes;
        ConvertHourEntry(form, boxes);
        QCOMPARE(Q(form.hour), QString(" 19時15分 "));
        QCOMPARE(form.state.hourState, HourState::Known);
        // An accepted entry shows no message box at all.
        QVERIFY(boxes.shown.empty());
    }

    void hourOfBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("slot");       // -1 for none
        QTest::addColumn<QString>("typed");  // "-" for none
        // Slots are indexed in list order from the midnight slot at 0. For example, 7時～9時 is 4,
        // 19:15 gives 10, and 23時～24時 is 12.
        QTest::newRow("slot") << "7時～9時" << 4 << "-";
        // The full-width ideographic space U+3000 is trimmed like an ASCII blank.
        QTest::newRow("slot with blanks") << "\u3000 23時～24時 " << 12 << "-";
        QTest::newRow("typed late night") << "23:57" << 12 << "23:57";
        QTest::newRow("typed midnight") << "0:05" << 0 << "0:05";
        // The typed time keeps hour 24 while the slot is 0, and the full-width text is read into
        // numbers.
        QTest::newRow("typed 24") << "２４：００" << 0 << "24:00";
        QTest::newRow("typed with kanji") << " 19時15分" << 10 << "19:15";
        QTest::newRow("unknown") << "時刻不明" << -1 << "-";
        QTest::newRow("placeholder") << "時刻" << -1 << "-";
        // 25:00 is past the day: it yields neither a slot nor a typed time.
        QTest::newRow("past the day") << "25:00" << -1 << "-";
    }
    void hourOfBox() {
        QFETCH(QString, box);
        QFETCH(int, slot);
        QFETCH(QString, typed);
        const HourOfBox hour = ReadHourBox(box.toStdString());
        QCOMPARE(hour.slot.value_or(-1), slot);
        // The minute is padded to two digits, so a time of 0 hours and 5 minutes prints as "0:05",
        // matching the column.
        QCOMPARE(hour.typedTime
                     ? QString("%1:%2").arg(hour.typedTime->hour).arg(hour.typedTime->minute, 2, 10, QChar('0'))
                     : QString("-"),
                 typed);
    }

    void classify_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<HourState>("state");
        QTest::addColumn<QString>("newBox");  // "=" when the box stays as it is
        QTest::addColumn<QString>("typed");   // the time the box held, "-" for none
        QTest::newRow("slot") << "7時～9時" << HourState::Known << "="
                              << "-";
        // A chosen slot with blanks around it is rewritten to the bare slot. A typed time with
        // blanks, as in the next row, stays as written.
        QTest::newRow("slot with blanks") << "  7時～9時 " << HourState::Known << "7時～9時"
                                          << "-";
        QTest::newRow("typed") << " 7:30 " << HourState::Known << "="
                               << "7:30";
        QTest::newRow("typed full-width") << "２３時５分" << HourState::Known << "="
                                          << "23:05";
        // An empty box, blanks only, or the placeholder become Unknown and are rewritten to 時刻不明.
        // A box already holding 時刻不明 is left alone.
        QTest::newRow("empty") << "" << HourState::Unknown << "時刻不明"
                               << "-";
        QTest::newRow("blanks only") << " \u3000" << HourState::Unknown << "時刻不明"
                                     << "-";
        QTest::newRow("placeholder") << "時刻" << HourState::Unknown << "時刻不明"
                                     << "-";
        QTest::newRow("unknown") << "時刻不明" << HourState::Unknown << "="
                                 << "-";
        // A rejected entry expects the box to be emptied: newBoxText is present and holds an empty
        // string, which differs from "=".
        QTest::newRow("rubbish") << "朝" << HourState::Rejected << ""
                                 << "-";
    }
    void classify() {
        QFETCH(QString, box);
        QFETCH(HourState, state);
        QFETCH(QString, newBox);
        const HourConversion c = ClassifyHourEntry(box.toStdString());
        QCOMPARE(c.hourState, state);
        QCOMPARE(c.newBoxText ? Q(*c.newBoxText) : QString("="), newBox);
        QFETCH(QString, typed);
        QCOMPARE(c.typedTime ? QString("%1:%2").arg(c.typedTime->hour).arg(c.typedTime->minute, 2, 10, QChar('0'))
                             : QString("-"),
                 typed);
    }

    // A slot chosen from the list is no typed time, with or without blanks.
    void slotsHoldNoTypedTime() {
        // A list slot such as 23時～24時 begins with text shaped like a typed hour. Each slot, padded
        // with both kinds of blank, must still classify as Known with no typed time.
        for (std::string_view slot : kHourSlots) {
            QVERIFY2(!ReadTypedTime(slot), slot.data());
            const HourConversion c = ClassifyHourEntry("\u3000" + std::string(slot) + " ");
            QCOMPARE(c.hourState, HourState::Known);
            QVERIFY2(!c.typedTime, slot.data());
        }
    }

    void rejectedEntryWithHelp_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Yes shows the help") << Answer::Yes;
        QTest::newRow("No shows nothing more") << Answer::No;
    }
    void rejectedEntryWithHelp() {
        QFETCH(Answer, answer);
        FakeForm form;
        // 半 is not among the accepted spellings, so this entry is rejected.
        form.hour = "7時半";
        ScriptedBoxes boxes;
        // The single scripted answer goes to the first question the conversion asks.
        boxes.answers = {answer};
        ConvertHourEntry(form, boxes);

        QCOMPARE(form.state.hourState, HourState::Rejected);
        // A rejection empties the box and focuses it once. A Yes adds a second, informing box that
        // carries kHelp.
        QCOMPARE(Q(form.hour), QString());
        QCOMPARE(form.hourFocused, 1);
        QCOMPARE(boxes.shown.size(), answer == Answer::Yes ? 2u : 1u);
        QCOMPARE(boxes.shown[0].kind, RecordedMessage::Kind::Ask);
        QCOMPARE(Q(boxes.shown[0].title), QString("Kesora"));
        QCOMPARE(Q(boxes.shown[0].text), kQuestion);
        if (answer == Answer::Yes) {
            QCOMPARE(boxes.shown[1].kind, RecordedMessage::Kind::Inform);
            QCOMPARE(Q(boxes.shown[1].title), QString("Kesora"));
            QCOMPARE(Q(boxes.shown[1].text), kHelp);
        }
    }

    void acceptedEntryAsksNothing() {
        FakeForm form;
        form.hour = "２３：３０";
        // The form starts out Rejected, to show that a later good entry sets Known again without
        // focusing the box or showing anything.
        form.state.hourState = HourState::Rejected;
        ScriptedBoxes boxes;
        ConvertHourEntry(form, boxes);
        QCOMPARE(form.state.hourState, HourState::Known);
        QCOMPARE(Q(form.hour), QString("２３：３０"));
        QVERIFY(boxes.shown.empty());
        QCOMPARE(form.hourFocused, 0);
    }

    void dayChecks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<BoxCheck>("check");
        // The placeholder 日 is the box's own label. It is classed apart from an empty box, which
        // is accepted so the user can clear it.
        QTest::newRow("placeholder") << "日" << BoxCheck::Placeholder;
        QTest::newRow("placeholder with blanks") << " 日 " << BoxCheck::Placeholder;
        QTest::newRow("empty") << "" << BoxCheck::Accepted;
        QTest::newRow("1") << "1" << BoxCheck::Accepted;
        QTest::newRow("31") << "31" << BoxCheck::Accepted;
        // Each partial value is judged on its own: "3" passes, and only the keystroke that makes
        // "32" is refused.
        QTest::newRow("3 (first keystroke of 32)") << "3" << BoxCheck::Accepted;
        QTest::newRow("32") << "32" << BoxCheck::Refused;
        QTest::newRow("0") << "0" << BoxCheck::Refused;
        QTest::newRow("full-width ３１") << "３１" << BoxCheck::Accepted;
        QTest::newRow("15日 with its unit") << "15日" << BoxCheck::Accepted;
        QTest::newRow("letters") << "abc" << BoxCheck::Refused;
        QTest::newRow("negative") << "-1" << BoxCheck::Refused;
        QTest::newRow("full-width with 日") << "１５日" << BoxCheck::Accepted;
        QTest::newRow("exponent") << "1e3" << BoxCheck::Refused;
        QTest::newRow("digits, line break, digits") << "19\n90" << BoxCheck::Refused;
        QTest::newRow("decimal part") << "15.5" << BoxCheck::Refused;
        // The digits must all be of one width, and only the box's own unit may follow them.
        QTest::newRow("mixed widths") << "1５" << BoxCheck::Refused;
        QTest::newRow("the month's unit") << "15月" << BoxCheck::Refused;
    }
    void dayChecks() {
        QFETCH(QString, text);
        QFETCH(BoxCheck, check);
        QCOMPARE(CheckDayEntry(text.toStdString()), check);
    }

    void monthChecks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<BoxCheck>("check");
        QTest::newRow("placeholder") << "月" << BoxCheck::Placeholder;
        QTest::newRow("empty") << "" << BoxCheck::Accepted;
        QTest::newRow("1") << "1" << BoxCheck::Accepted;
        QTest::newRow("12") << "12" << BoxCheck::Accepted;
        QTest::newRow("full-width １２") << "１２" << BoxCheck::Accepted;
        QTest::newRow("blanks around") << " 7 " << BoxCheck::Accepted;
        QTest::newRow("13") << "13" << BoxCheck::Refused;
        QTest::newRow("0") << "0" << BoxCheck::Refused;
        // The month box refuses a leading zero, and its unit 月 must directly follow the digits,
        // once.
        QTest::newRow("leading zero") << "07" << BoxCheck::Refused;
        QTest::newRow("mixed widths") << "1２" << BoxCheck::Refused;
        QTest::newRow("with 月") << "7月" << BoxCheck::Accepted;
        QTest::newRow("full-width with 月 and blanks") << " １２月\u3000" << BoxCheck::Accepted;
        QTest::newRow("13 with 月") << "13月" << BoxCheck::Refused;
        QTest::newRow("blank before 月") << "7 月" << BoxCheck::Refused;
        QTest::newRow("月 twice") << "7月月" << BoxCheck::Refused;
        QTest::newRow("the day's unit") << "7日" << BoxCheck::Refused;
        QTest::newRow("decimal part") << "7.5" << BoxCheck::Refused;
    }
    void monthChecks() {
        QFETCH(QString, text);
        QFETCH(BoxCheck, check);
        QCOMPARE(CheckMonthEntry(text.toStdString()), check);
    }

    void dateFilled_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("filled");
        // The year box holds an era year number. BirthDateFilled is false when any box, after
        // trimming, is blank or still shows its placeholder (年, 月 or 日).
        QTest::newRow("all filled") << "59"
                                    << "2"
                                    << "4" << true;
        QTest::newRow("year placeholder") << "年"
                                          << "2"
                                          << "4" << false;
        QTest::newRow("month placeholder") << "59"
                                           << "月"
                                           << "4" << false;
        QTest::newRow("day placeholder") << "59"
                                         << "2"
                                         << "日" << false;
        QTest::newRow("year blank") << "  "
                                    << "2"
                                    << "4" << false;
        QTest::newRow("placeholder with blanks") << "59"
                                                 << "2"
                                                 << " 日" << false;
    }
    void dateFilled() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, filled);
        QCOMPARE(BirthDateFilled(year.toStdString(), month.toStdString(), day.toStdString()), filled);
    }
};

QTEST_APPLESS_MAIN(TestHourEntry)
#include "test_hour_entry.moc"
