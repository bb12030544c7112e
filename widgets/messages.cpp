/*
 * Sends every message, question and system error to the presenter installed with
 * setMessagePresenter. When none is installed, a static presenter shows the program's own windows
 * modally.
 */
#include "widgets/messages.h"

#include "widgets/messagewindows.h"
#include "widgets/modalrunner.h"

#include <QMessageBox>

namespace {

class PencerePresenter final : public MessagePresenter
{
public:
    void showMessage(const QString &text, int kind) override
    {
        TfrmUyari window(text, kind);
        runModal(window);
    }

    bool ask(const QString &text) override
    {
        TfrmSorgu window(text);
        // Only Evet accepts the dialog, so any other way of closing it answers false.
        return runModal(window) == QDialog::Accepted;
    }

    void showSystemError(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
        box.setObjectName(QStringLiteral("SistemHatasi"));
        runModal(box);
    }
};

PencerePresenter &pencereler()
{
    static PencerePresenter presenter;
    return presenter;
}

// Returned by reference so that setMessagePresenter can assign through it.
MessagePresenter *&kurulu()
{
    static MessagePresenter *presenter = nullptr;
    return presenter;
}

MessagePresenter &gecerli()
{
    MessagePresenter *presenter = kurulu();
    return presenter ? *presenter : pencereler();
}

} // namespace

void MesajGoster(const QString &text, int kind)
{
    gecerli().showMessage(text, kind);
}

bool SorguGoster(const QString &text)
{
    return gecerli().ask(text);
}

void SistemHatasiGoster(const QString &text, const QString &title)
{
    gecerli().showSystemError(title, text);
}

MessagePresenter *setMessagePresenter(MessagePresenter *presenter)
{
    MessagePresenter *previous = kurulu();
    kurulu() = presenter;
    // Handing back the previous presenter lets a caller restore it when done.
    return previous;
}
