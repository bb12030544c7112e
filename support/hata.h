#pragma once

#include "app/cerceve/hizmet/destek.h"
#include "support/hatakaydi.h"

#include <exception>

class AppContext;
class QObject;

// The application-wide error handler.
//
// The handler boundary (platform/sinir.h) hands every error a handler raised to the main window's
// UygulamaHatasi; a window that handles errors itself may call this function with the object whose
// handler raised it:
//
//   void TfrmListeMain::UygulamaHatasi(QObject *kaynak, const std::exception &hata)
//   {
//       ::UygulamaHatasi(m_context, kaynak, hata);
//   }
//
// It closes the wait window; a connection-type error (HataKontrol) is answered with BaglantiKontrol
// (a reconnect, or the loss message and the end of the program) and nothing else; any other error is
// appended to the program's log and shown in the error window TfrmHata. The error's text reaches the
// log and the window only masked (no connection text, no password). A log that cannot be written
// replaces the error: its own message is shown as a system error, and the error window is not.
void UygulamaHatasi(AppContext &context, QObject *gonderen, const std::exception &hata);

// Steps after the connection check: the log line, then the error window (with a beep), modal.
void HataGoster(AppContext &context, const HataKaydi &kayit);

// The error service (HataHizmeti): an error the frame already classified goes to the log and the
// error window, masked.
class THataHizmeti : public HataHizmeti
{
public:
    explicit THataHizmeti(AppContext &context) : m_context(context) {}
    void hataGoster(const HataBilgisi &hata) override;

private:
    AppContext &m_context;
};
