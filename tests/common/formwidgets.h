#pragma once

// The widgets of one designer form under test, found by object name. Header-only: the widget tests
// link Qt Widgets, the support library not.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMetaMethod>
#include <QSpinBox>
#include <QStringList>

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
