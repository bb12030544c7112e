#pragma once

#include <QString>

// The program's only message and question windows. Every message to the user goes through
// MesajGoster and every yes/no question through SorguGoster; both reach the user through the
// current presenter, which tests replace to record messages and answer questions from a script.

enum MesajTuru { MesajOlumlu = 0, MesajDikkat = 1, MesajUyari = 2 };

// Shows the message window modally with the picture of the kind (0 positive, 1 caution,
// 2 warning; any other kind shows no picture).
void MesajGoster(const QString &text, int kind = MesajDikkat);

// Asks a yes/no question in the confirmation window; true when the user chose "Evet".
bool SorguGoster(const QString &text);

// The system's own message box with the error icon, for the few places that use it
// (an unreadable settings file).
void SistemHatasiGoster(const QString &text, const QString &title = QStringLiteral("Hata"));

class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;
    virtual void showMessage(const QString &text, int kind) = 0;
    virtual bool ask(const QString &text) = 0;
    virtual void showSystemError(const QString &title, const QString &text) = 0;
};

// Installs a presenter and returns the previous one; nullptr returns to the program's own windows.
// The presenter is not owned.
MessagePresenter *setMessagePresenter(MessagePresenter *presenter);
