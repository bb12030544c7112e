#include "widgets/modalrunner.h"

namespace {
ModalRunner &currentRunner()
{
    static ModalRunner runner;
    return runner;
}
} // namespace

int runModal(QDialog &dialog)
{
    if (const ModalRunner &runner = currentRunner())
        return runner(dialog);
    return dialog.exec();
}

void setModalRunner(ModalRunner runner)
{
    currentRunner() = std::move(runner);
}

ModalRunnerGuard::ModalRunnerGuard(ModalRunner runner)
    : m_previous(currentRunner())
{
    currentRunner() = std::move(runner);
}

ModalRunnerGuard::~ModalRunnerGuard()
{
    currentRunner() = std::move(m_previous);
}
