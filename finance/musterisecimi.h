#pragma once

#include "app/cerceve/hizmet/musteri.h"

#include <QString>
#include <functional>
#include <optional>

class AppContext;
class TProperties;
namespace db {
class Connection;
}

// Choosing the customer worked for.
//
// The finance module (finance/modul.cpp) hands the frame's command ackCariSecim (Ctrl+F1, Ctrl+1,
// toolbar button btnCariRehber) to ackCariSecimExecute, its command actMusteriBilgileri (Ctrl+X) to
// MusteriBilgileriGoster, and offers the object as the MusteriSecimHizmeti, through which the
// start-up sequence asks for the representative's mandatory choice (giristeMusteriSec) and the
// overdue-debt warning (vadeKontrol).

// The overdue debt of a customer: S1 of the first row.
inline const QString SqlVadeKontrolSistemi = QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE");

// The overdue-debt query: true when the customer's overdue debt (ap_VadeKontrolSistemi with the
// settings' Vade_GecmisGun) is greater than Vade_AltLimit; the amount is handed back then.
bool VadesiGecmisBorcGetir(db::Connection &dbSirket, const TProperties &ayarlar, const QString &cariKodu,
                           double &tutar);

// "Vadesi Geçmiş Ödenmeyen Borç Tutarınız " + amount ("###,##0.00") + " TL Dir." + Vade_Mesaj.
QString vadeUyarisi(double tutar, const QString &vadeMesaj);

class TMusteriSecimi : public MusteriSecimHizmeti
{
public:
    explicit TMusteriSecimi(AppContext &context);

    // The command ackCariSecim: clears the search, checks the connection, then lets a
    // representative pick any of his customers (rbCari with his PlasiyerCariKisit) and warns about
    // the chosen (or, when cancelled, the previous) customer's state and overdue debt; or lets a
    // dealer with CokluCari switch between his linked accounts (rbMusteri). Database errors are not
    // caught here.
    void ackCariSecimExecute();

    // The overdue-debt warning when Vade_UyariSistemi is on.
    void VadeKontrol();

    // The command actMusteriBilgileri: the customer information window.
    void MusteriBilgileriGoster();

    // MusteriSecimHizmeti: the representative's mandatory choice at start-up. The chosen code (the
    // frame loads it), or nothing when he chose none (the frame then ends the program). A dealer is
    // not asked: his own code comes back.
    std::optional<QString> giristeMusteriSec() override;
    void vadeKontrol() override { VadeKontrol(); }

    // Empties the account statement (its grid and three totals). The statement page sets it; until
    // then a selection has no statement to clear.
    std::function<void()> CariHareketTemizle;

private:
    QString rehber(bool zorunlu);

    AppContext &m_context;
};
