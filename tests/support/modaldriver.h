#pragma once

#include "widgets/modalrunner.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace testsupport {

// Drives the modal windows of the code under test for its lifetime. Each window that runModal()
// opens is shown (as exec() would), handed to the handler registered for its class name or
// objectName, and closed again; the handler fills and clicks it and returns the result that
// exec() would have returned. A window nobody expects fails the running test and is rejected.
//
//   ModalDriver driver;
//   driver.once("TfrmSorgu", [](QDialog &w) { return clickButton(w, "btnEvet"); });
//   driver.on("TfrmUyari", [](QDialog &w) { return clickButton(w, "btnTamam"); });
class ModalDriver
{
public:
    using Handler = std::function<int(QDialog &)>;

    ModalDriver();
    ~ModalDriver();
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Handles every window of that class name or objectName.
    ModalDriver &on(const QString &name, Handler handler);
    // Handles the next window of that name once; one-shot handlers are used before lasting ones,
    // in the order they were added.
    ModalDriver &once(const QString &name, Handler handler);

    // Class names of the windows opened so far, in order.
    const QStringList &opened() const { return m_opened; }
    const QStringList &errors() const { return m_errors; }
    // One-shot handlers not used yet (the destructor fails the test when some remain).
    int pendingOnce() const { return int(m_once.size()); }

private:
    struct Entry
    {
        QString name;
        Handler handler;
    };
    int run(QDialog &dialog);

    QList<Entry> m_once;
    QList<Entry> m_lasting;
    QStringList m_opened;
    QStringList m_errors;
    std::unique_ptr<ModalRunnerGuard> m_guard;
};

// The window's result after clicking the named button (fails the test when there is none).
int clickButton(QDialog &dialog, const QString &buttonName);

} // namespace testsupport
