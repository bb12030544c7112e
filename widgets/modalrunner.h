#pragma once

#include <QDialog>
#include <functional>

// Every modal window of the program is opened through runModal(). In the program it is exec();
// a test installs its own runner that gets the window, fills and clicks it by objectName and
// returns the result, so that chains of modal windows run synchronously.
using ModalRunner = std::function<int(QDialog &)>;

int runModal(QDialog &dialog);

// Installs a runner for the life of the guard and restores the previous one afterwards.
class ModalRunnerGuard
{
public:
    explicit ModalRunnerGuard(ModalRunner runner);
    ~ModalRunnerGuard();
    ModalRunnerGuard(const ModalRunnerGuard &) = delete;
    ModalRunnerGuard &operator=(const ModalRunnerGuard &) = delete;

private:
    ModalRunner m_previous;
};

void setModalRunner(ModalRunner runner); // an empty runner restores exec()

// Called around every modal window that runModal() opens, whichever runner shows it: begin before
// the window opens, end after it closed (also when it ends with an exception). The main window
// dims the screen behind modal windows with these. Empty hooks (the default) do nothing.
using ModalHook = std::function<void(QDialog &)>;
void setModalHooks(ModalHook begin, ModalHook end);
