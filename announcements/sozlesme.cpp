/*
 * Lists every statement of the announcements library as contract entries. Each entry pairs a
 * caller's name with its SQL constant, its call form, sample parameters and the expected result
 * columns. The banner and footer page queries share one column list, and the two notification
 * queries expect differently named columns.
 */
#include "announcements/sozlesme.h"

#include "announcements/bannerthread.h"
#include "announcements/bildirim.h"
#include "announcements/duyurular.h"

using namespace db::contract;

// The list is built afresh and returned by value on each call.
Entries AnnouncementsSozlesmesi()
{
    // These are the columns of one banner or footer row, used by both page statements.
    const QStringList bannerKolonlari = {QStringLiteral("INCKEYNO"),  QStringLiteral("RESIM"),
                                         QStringLiteral("ARAMATEXT"), QStringLiteral("MARKA"),
                                         QStringLiteral("LINK"),      QStringLiteral("ISLINK")};
    // These are the columns of the login notification. The tmrReklam2 entry lists its own names
    // instead, with tip and inckeyno in lower case.
    const QStringList bildirimKolonlari = {QStringLiteral("INCKEYNO"), QStringLiteral("TIP"),
                                           QStringLiteral("ACIKLAMA"), QStringLiteral("RESIM")};
    // Count statements and the INSERT/UPDATE pair expect no columns. The footer count takes no
    // parameters either. Parameter values are only samples: "L" for the banner count and "R" with
    // IPOS 0 for the banner page, IPOS 0 for the footer page, and terminal number 1 throughout.
    // Codes come from ornek("bayi") or ornek("temsilci") where a code is wanted and from an empty
    // string otherwise. The INSERT and UPDATE use reklam_id 2 and REKLAM_ID 3. Parameter names
    // keep the case each statement uses, lower in the INSERT and upper in the UPDATE.
    return {
        {QStringLiteral("TBannerThread.Execute (count)"),
         SqlBannerSayisi,
         CallForm::Statement,
         {text(QStringLiteral("KONUM"), QStringLiteral("L"))},
         {},
         {}},
        {QStringLiteral("TBannerThread.Execute"),
         SqlBannerSayfasi,
         CallForm::Statement,
         {text(QStringLiteral("KONUM"), QStringLiteral("R")), integer(QStringLiteral("IPOS"), 0)},
         bannerKolonlari,
         {}},
        {QStringLiteral("TFooterThread.Execute (count)"), SqlFooterSayisi, CallForm::Statement, {}, {}, {}},
        {QStringLiteral("TFooterThread.Execute"),
         SqlFooterSayfasi,
         CallForm::Statement,
         {integer(QStringLiteral("IPOS"), 0)},
         bannerKolonlari,
         {}},
        {QStringLiteral("TfrmListeMain.tmrYuruyenYaziTimer"),
         SqlYuruyenYazi,
         CallForm::Statement,
         {text(QStringLiteral("PLAKODU"), QString(QLatin1String(""))), text(QStringLiteral("CARIKOD"), ornek("bayi"))},
         {QStringLiteral("yazi"), QStringLiteral("sure")},
         {}},
        {QStringLiteral("TfrmListeMain.GirisMesajiGoster"),
         SqlBildirim,
         CallForm::Statement,
         {text(QStringLiteral("PLAKODU"), ornek("temsilci")),
          text(QStringLiteral("CARIKOD"), QString(QLatin1String(""))), integer(QStringLiteral("TERMINALNO"), 1),
          text(QStringLiteral("YERI"), QStringLiteral("P"))},
         bildirimKolonlari,
         {}},
        {QStringLiteral("TfrmListeMain.tmrReklam2Timer"),
         SqlBildirim2,
         CallForm::Statement,
         {text(QStringLiteral("PLAKODU"), QString(QLatin1String(""))), text(QStringLiteral("CARIKOD"), ornek("bayi")),
          integer(QStringLiteral("TERMINALNO"), 1)},
         {QStringLiteral("tip"), QStringLiteral("ACIKLAMA"), QStringLiteral("inckeyno"), QStringLiteral("RESIM")},
         {}},
        {QStringLiteral("TfrmBildirim.FormClose (INSERT)"),
         SqlBildirimGosterildi,
         CallForm::Statement,
         {integer(QStringLiteral("reklam_id"), 2), integer(QStringLiteral("terminal_no"), 1),
          text(QStringLiteral("musteri_id"), ornek("bayi"))},
         {},
         {}},
        {QStringLiteral("TfrmBildirim.FormClose (UPDATE)"),
         SqlBildirimGosterimZamani,
         CallForm::Statement,
         {integer(QStringLiteral("REKLAM_ID"), 3), integer(QStringLiteral("TERMINAL_NO"), 1),
          text(QStringLiteral("MUSTERI_ID"), ornek("bayi"))},
         {},
         {}},
    };
}
