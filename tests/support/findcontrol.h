#pragma once

// Finding a screen's control by its objectName, for the tests of screens.
#include <QString>
#include <QWidget>
#include <QtTest>

#include <type_traits>

namespace findcontrol_detail {

// Stands in for a control the screen lacks, so that the test that named it
// fails and runs to its end, and the tests after it still run.
template <class T>
T *standIn()
{
    if constexpr (std::is_default_constructible_v<T>) {
        // Never deleted: a widget must not outlive the application object
        // the test's end destroys, and the program ends soon after.
        return new T;
    } else {
        return nullptr;
    }
}

} // namespace findcontrol_detail

// The screen's control of that name. A missing control fails the test that
// asked for it (with the name in the report) and answers a lone stand-in
// of the same class.
template <class T = QWidget>
T *control(const QWidget &screen, const QString &name)
{
    if (T *found = screen.findChild<T *>(name))
        return found;
    const QByteArray report = "control " + name.toUtf8() + " not found";
    QTest::qFail(report.constData(), __FILE__, __LINE__);
    return findcontrol_detail::standIn<T>();
}
