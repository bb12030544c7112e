/*
 * Keeps one runner and one pair of hooks in function-local statics that every call shares.
 * runModal calls the begin hook, then the installed runner or exec(), and a scope guard calls the
 * end hook on the way out. ModalRunnerGuard saves the runner it replaces and restores it on
 * destruction, so nested guards must end in reverse order.
 */
#include "widgets/modalrunner.h"

namespace {
ModalRunner &currentRunner()
{
    static ModalRunner runner;
    return runner;
}

struct Hooks
{
    ModalHook begin;
    ModalHook end;
};

Hooks &currentHooks()
{
    static Hooks hooks;
    return hooks;
}

// Runs the end hook when the window's run is over, however it ends.
class EndHook
{
public:
    explicit EndHook(QDialog &dialog) : m_dialog(dialog) {}
    ~EndHook()
    {
        if (const ModalHook &end = currentHooks().end)
            end(m_dialog);
    }
    EndHook(const EndHook &) = delete;
    EndHook &operator=(const EndHook &) = delete;

private:
    QDialog &m_dialog;
};
} // namespace

int runModal(QDialog &dialog)
{
    if (const ModalHook &begin = currentHooks().begin)
        begin(dialog);
    // Constructed after the begin hook, so an exception thrown by begin skips the end hook.
    EndHook end(dialog);
    if (const ModalRunner &runner = currentRunner())
        return runner(dialog);
    return dialog.exec();
}

void setModalRunner(ModalRunner runner)
{
    currentRunner() = std::move(runner);
}

void setModalHooks(ModalHook begin, ModalHook end)
{
    currentHooks() = {std::move(begin), std::move(end)};
}

ModalRunnerGuard::ModalRunnerGuard(ModalRunner runner) : m_previous(currentRunner())
{
    currentRunner() = std::move(runner);
}

ModalRunnerGuard::~ModalRunnerGuard()
{
    currentRunner() = std::move(m_previous);
}
