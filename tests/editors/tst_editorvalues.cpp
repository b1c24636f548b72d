// The conversions the three value editors share, on their own.
#include "editorvalues.h"

#include <QMap>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

// Each row names an integer field by a short tag (u8 to i64), a double of scaled units and the
// qint64 that field must hold. Rows such as "0.29 x 100" compute their input in double arithmetic,
// so the value reaching the converter can sit a rounding step off the whole number it stands for.
class tst_EditorValues : public QObject
{
    Q_OBJECT

private slots:
    // The one conversion of a scaled box value into an integer field, with the fields' extremes: a
    // whole number of units within the double's rounding error is that number, a real fraction of a
    // unit is cut toward zero even at a receiver coordinate's largest magnitude, the field's range
    // clamps and NaN gives 0.
    void wholeUnits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("units");
        QTest::addColumn<qint64>("expected");
        // Builds one data row; the field tag becomes a QString so that QFETCH can read it as one.
        auto row = [](const char* name, const char* field, double units, qint64 expected)
        { QTest::addRow("%s", name) << QString(field) << units << expected; };
        const double dNaN = std::numeric_limits<double>::quiet_NaN();
        const double dInf = std::numeric_limits<double>::infinity();
        row("0.29 x 100", "u16", 0.29 * 100.0, 29);
        row("-0.29 x 100", "i16", -0.29 * 100.0, -29);
        row("1.005 x 1000", "i32", 1.005 * 1000.0, 1005);
        row("0.35 / 0.05", "i16", 0.35 / 0.05, 7);
        row("-273.15 / 0.05", "i16", -273.15 / 0.05, -5463);
        row("-16.38 / 0.01", "i16", -16.38 / 0.01, -1638);
        row("1234.56 / 0.01", "u32", 1234.56 / 0.01, 123456);
        row("0.0003 x 600000", "i32", 0.0003 * 600000.0, 180);
        row("0.0003 x 600000000", "i64", 0.0003 * 600000000.0, 180000);
        row("180 x 600000000", "i64", 180.0 * 600000000.0, 108000000000);
        row("-180 x 600000000", "i64", -180.0 * 600000000.0, -108000000000);
        // One representable double toward zero from 1.08e11. It must still give 108000000000 and
        // not one unit less, so near-integers are kept even at this magnitude.
        row("a rounding under 1.08e11", "i64", std::nextafter(1.08e11, 0.0), 108000000000);
        row("a rounding over -1.08e11", "i64", std::nextafter(-1.08e11, 0.0), -108000000000);
        // A genuine 0.01 of a unit is cut toward zero, not rounded to 108000000000, which
        // separates real fractions from rounding error at the same magnitude.
        row("0.01 unit under 1.08e11", "i64", 107999999999.99, 107999999999);
        row("0.01 unit over -1.08e11", "i64", -107999999999.99, -107999999999);
        row("0.02 unit under 1.08e8", "i32", 107999999.98, 107999999);
        row("0.96 of a unit", "i32", 0.96, 0);
        row("-0.96 of a unit", "i32", -0.96, 0);
        row("-1.4 / 1.5", "i8", -1.4 / 1.5, 0);
        row("20.5 / 1.5", "i8", 20.5 / 1.5, 13);
        // 25.6 x 10 is 256, one past a byte, so the u8 field clamps to 255; the next row clamps -1
        // to 0.
        row("25.6 x 10 over a byte", "u8", 25.6 * 10.0, 255);
        row("-0.1 x 10 under a byte", "u8", -0.1 * 10.0, 0);
        row("327.68 / 0.01 over int16", "i16", 327.68 / 0.01, 32767);
        row("-327.69 / 0.01 under int16", "i16", -327.69 / 0.01, -32768);
        row("42949672.96 x 100 over uint32", "u32", 42949672.96 * 100.0, 4294967295);
        // 1e19 lies beyond qint64's maximum of about 9.22e18, and the infinities below saturate
        // the same way.
        row("1e19 over int64", "i64", 1e19, std::numeric_limits<qint64>::max());
        row("-1e19 under int64", "i64", -1e19, std::numeric_limits<qint64>::min());
        row("+inf", "i64", dInf, std::numeric_limits<qint64>::max());
        row("-inf", "i16", -dInf, -32768);
        row("NaN int64", "i64", dNaN, 0);
        row("NaN byte", "u8", dNaN, 0);
    }
    void wholeUnits()
    {
        QFETCH(QString, field);
        QFETCH(double, units);
        // The i32 tag goes through scaledToInt32 with 1.0 as its second argument, and every other
        // tag through clampedInt of its own type. Each result widens to qint64, so a single
        // "expected" column serves all fields.
        const QMap<QString, std::function<qint64(double)>> byField{
            {"u8", [](double d) { return qint64(EditorValues::clampedInt<quint8>(d)); }},
            {"i8", [](double d) { return qint64(EditorValues::clampedInt<qint8>(d)); }},
            {"u16", [](double d) { return qint64(EditorValues::clampedInt<quint16>(d)); }},
            {"i16", [](double d) { return qint64(EditorValues::clampedInt<qint16>(d)); }},
            {"u32", [](double d) { return qint64(EditorValues::clampedInt<quint32>(d)); }},
            {"i32", [](double d) { return qint64(EditorValues::scaledToInt32(d, 1.0)); }},
            {"i64", [](double d) { return EditorValues::clampedInt<qint64>(d); }},
        };
        // An unknown tag would make value() return an empty std::function, and calling that
        // throws, so the tag is checked first.
        QVERIFY(byField.contains(field));
        QTEST(byField.value(field)(units), "expected");
    }
};

// Only the static converters run here, so no widget application is needed.
QTEST_GUILESS_MAIN(tst_EditorValues)
#include "tst_editorvalues.moc"
