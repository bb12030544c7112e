/*
 * Takes over modal windows for its lifetime by installing a ModalRunnerGuard whose callback is
 * run(). For each window, run() picks a handler by class name or objectName, one-shot handlers
 * first, shows the window, lets the handler work it and hides it again. The destructor removes the
 * guard before checking that every one-shot handler was used.
 */
#include "tests/support/modaldriver.h"

#include "tests/support/failure.h"
#include "tests/support/widgetlookup.h"

#include <QAbstractButton>
#include <QTest>

namespace testsupport {

namespace {
bool matches(const QString &name, const QDialog &dialog)
{
    // A name matches either the class name from the meta-object or the objectName, so "TfrmSorgu"
    // fits a window of that class whatever its objectName.
    return name == QLatin1String(dialog.metaObject()->className()) || name == dialog.objectName();
}
} // namespace

ModalDriver::ModalDriver()
    : m_guard(std::make_unique<ModalRunnerGuard>([this](QDialog &dialog) { return run(dialog); }))
{
}

ModalDriver::~ModalDriver()
{
    // The guard goes first, so no window opened during the checks below reaches this
    // half-destroyed driver.
    m_guard.reset();
    if (!m_once.isEmpty() && !QTest::currentTestFailed()) {
        QStringList names;
        for (const Entry &entry : std::as_const(m_once))
            names << entry.name;
        failNow(
            QStringLiteral("ModalDriver: expected window(s) never opened: %1").arg(names.join(QStringLiteral(", "))));
    }
}

ModalDriver &ModalDriver::on(const QString &name, Handler handler)
{
    m_lasting.append({name, std::move(handler)});
    return *this;
}

ModalDriver &ModalDriver::once(const QString &name, Handler handler)
{
    m_once.append({name, std::move(handler)});
    return *this;
}

int ModalDriver::run(QDialog &dialog)
{
    const QString className = QLatin1String(dialog.metaObject()->className());
    m_opened << className;

    Handler handler;
    // The first matching one-shot handler in insertion order is taken out of the list, so a second
    // window of the same name falls to the next one or to a lasting handler.
    for (qsizetype i = 0; i < m_once.size(); ++i) {
        if (matches(m_once.at(i).name, dialog)) {
            handler = m_once.takeAt(i).handler;
            break;
        }
    }
    // Lasting handlers are searched only when no one-shot handler matched, and they stay
    // registered.
    if (!handler) {
        for (const Entry &entry : std::as_const(m_lasting)) {
            if (matches(entry.name, dialog)) {
                handler = entry.handler;
                break;
            }
        }
    }
    if (!handler) {
        const QString error =
            QStringLiteral("ModalDriver: unexpected window %1 (objectName \"%2\")").arg(className, dialog.objectName());
        m_errors << error;
        failNow(error);
        // The unexpected window is never shown and counts as rejected.
        return QDialog::Rejected;
    }

    // As exec() does: the window is shown while it is worked and hidden when it is done.
    dialog.setResult(0);
    dialog.show();
    const int result = handler(dialog);
    dialog.hide();
    return result;
}

int clickButton(QDialog &dialog, const QString &buttonName)
{
    auto *button = findChildOrFail<QAbstractButton>(&dialog, buttonName);
    if (!button)
        return QDialog::Rejected;
    button->click();
    // Whatever the click set through accept(), reject() or done() is returned; a button that sets
    // nothing yields the 0 set by run().
    return dialog.result();
}

} // namespace testsupport
