#pragma once

// The widgets of one designer form under test, found by object name. Header-only: the widget tests
// link Qt Widgets, the support library not.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMetaMethod>
#include <QSpinBox>
#include <QStringList>
#include <QtTest>

#include <memory>

template <typename Form> class FormWidgets
{
protected:
    std::unique_ptr<Form> m_form;

    // A missing widget is a broken form: the run stops there.
    template <typename T> T* w(const QString& name)
    {
        T* p = m_form->template findChild<T*>(name);
        if (!p)
            qFatal("no widget %s", qPrintable(name));
        return p;
    }
    QSpinBox* spin(const QString& name) { return w<QSpinBox>(name); }
    QDoubleSpinBox* dspin(const QString& name) { return w<QDoubleSpinBox>(name); }
    QCheckBox* check(const QString& name) { return w<QCheckBox>(name); }

    // Rows of the main speed typed over its value: what the box then shows and the record's field
    // (the nearest float). The TARU editors take 0 to 300.0 km/h.
    static void addTypedSpeedRows()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("shown");
        QTest::addColumn<QVariant>("expected");
        QTest::addRow("120.5") << "120.5" << 120.5 << QVariant(120.5);
        QTest::addRow("299.9") << "299.9" << 299.9 << QVariant(double(299.9f));
        QTest::addRow("300") << "300" << 300.0 << QVariant(300.0);
        // A digit that would pass the top is refused.
        QTest::addRow("301") << "301" << 30.0 << QVariant(30.0);
    }
    // Types a row of addTypedSpeedRows; the record compose() gives carries it as "Speed".
    template <typename Compose> void checkTypedSpeed(Compose compose)
    {
        QFETCH(QString, typed);
        QDoubleSpinBox* box = dspin("doubleSpinBox_Speed");
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTEST(box->value(), "shown");
        QTEST(compose().values.value("Speed"), "expected");
    }

    // The signatures of the methods the form's own class declares, in declaration order.
    QStringList ownMethods() const
    {
        const QMetaObject* pMeta = m_form->metaObject();
        QStringList names;
        for (int i = pMeta->methodOffset(); i < pMeta->methodCount(); ++i)
            names << QString::fromLatin1(pMeta->method(i).methodSignature());
        return names;
    }
};
