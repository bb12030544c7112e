/*
 * Builds and drives the order-approval page: a grid of waiting orders filled through the
 * TSiparisOnayMasasi member, a button row with three check boxes, and a context menu. Every reload
 * goes through qrySiparisKontrolAc, whether it comes from the timer, "Yenile", the page being
 * shown or a modal window closing. A successful reload then calls qrySiparisKontrolAfterOpen to
 * alert a user who is not looking at the page. Opening, locking and error display each read the
 * grid's current record, run a modal window or a service, and then reload.
 */
#include "orders/onaysayfasi.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/calismaalani.h"
#include "app/cerceve/hizmet/destek.h"
#include "app/core/context.h"
#include "db/error.h"
#include "orders/arayuz.h"
#include "orders/siparisdetay.h"
#include "orders/sipariskilit.h"
#include "platform/format.h"
#include "widgets/masaustuuyarisi.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"
#include "widgets/uyarisesi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace onaymasasi;

namespace {

// Builds a grid column from plain literals: the name and field are read as Latin-1, and the
// caption as UTF-8 so the Turkish captions keep their letters.
GridColumn sutun(const char *ad, const char *alan, const char *baslik, int genislik)
{
    return gridColumn(QString::fromLatin1(ad), QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik);
}

} // namespace

TSiparisOnaySayfasi::TSiparisOnaySayfasi(AppContext &context, db::Connection &dbSirket,
                                         CalismaAlaniHizmeti &satisDestek, QWidget *parent)
    : QWidget(parent), m_context(context), m_dbSirket(dbSirket), m_satisDestek(satisDestek), m_masa(context, dbSirket)
{
    setObjectName(icsayfa::SiparisOnay);
    arayuzuKur();
}

void TSiparisOnaySayfasi::arayuzuKur()
{
    auto *duzen = new QVBoxLayout(this);
    grdSiparisKontrol = arayuz::grid(this, QStringLiteral("grdSiparisKontrol"), QStringLiteral("grdv"));
    grdSiparisKontrol->setColumns(
        {sutun("grdv_Sebep", "KILIT_SEBEP", "Sebep", 150).hidden(),
         sutun("grdv_SiparisNo", "siparis_no", "Sipariş No", 70),
         sutun("grdv_SevkiyatYeri", "SUBEADI", "Sevkiyat Yeri", 130),
         sutun("grdv_SiparisTarihi", "tarih", "Sipariş Tarihi", 115).format(format::TarihSaatFormati),
         sutun("grdv_BakiyeTakip", "SEVKTIPI", "Bakiye Takip", 70),
         sutun("grdv_SevkFirma", "SEVKFIRMA", "Sevk Firma", 120),
         sutun("grdv_Kilit", "kilitli", "Kilit", 40)
             .iconItems({{QStringLiteral("E"), QIcon(QStringLiteral(":/orders/kilit.svg"))}}),
         sutun("grdv_CariKodu", "cari_kodu", "Cari Kodu", 70), sutun("grdv_KosulKodu", "KOSUL_KODU", "Koşul Kodu", 60),
         sutun("grdv_PlasiyerKodu", "PLASIYER_KODU", "Plasiyer Kodu", 70),
         sutun("grdv_MuhasebeOnay", "muhasebe_onay", "Muhasebe Onay", 70),
         sutun("grdv_CariIsim", "cari_isim", "Cari İsim", 220), sutun("grdv_Ilce", "ILCE", "İlçe", 90),
         sutun("grdv_Il", "IL", "İl", 90),
         sutun("grdv_Tutar", "genel_toplam", "Tutar", 100)
             .format(format::ParaFormati)
             .align(Qt::AlignRight | Qt::AlignVCenter),
         sutun("grdv_SiparisNot", "siparis_not", "Siparis Not", 200),
         sutun("grdv_IslemDurumu", "ONAYLANMIS", "İşlem Durumu", 110)
             .items({{Beklemede, QStringLiteral("Beklemede")},
                     {Aktarildi, QStringLiteral("Aktarildi")},
                     {AktarimHatasi, QStringLiteral("Hata Aktarılamadı")}})});
    // The footers count the order numbers and sum the totals of the rows shown.
    grdSiparisKontrol->addFooter(
        {QStringLiteral("siparis_no"), GridFooterItem::Kind::Count, QStringLiteral("#,##0"), QString()});
    grdSiparisKontrol->addFooter(
        {QStringLiteral("genel_toplam"), GridFooterItem::Kind::Sum, QStringLiteral("###,##0.00"), QString()});
    // The lock column's tooltip comes from grdv_KilitGetCellHint, which reads KILIT_SEBEP even
    // though that column is hidden.
    grdSiparisKontrol->setColumnHint(QStringLiteral("grdv_Kilit"),
                                     [this](int record) { return grdv_KilitGetCellHint(record); });
    duzen->addWidget(grdSiparisKontrol, 1);

    auto *alt = new QHBoxLayout;
    btnSiparisAc = arayuz::dugme(this, QStringLiteral("btnSiparisAc"), QStringLiteral("Sipariş Aç"));
    btnYenile = arayuz::dugme(this, QStringLiteral("btnYenile"), QStringLiteral("Yenile"));
    btnKilitle = arayuz::dugme(this, QStringLiteral("btnKilitle"), QStringLiteral("Kilitle / Aç"));
    auto kutu = [this](const char *ad, const char *baslik) {
        auto *k = new QCheckBox(QString::fromUtf8(baslik), this);
        k->setObjectName(QLatin1String(ad));
        // All three boxes start checked: sound on, desktop alert on, locked orders left out.
        k->setChecked(true);
        return k;
    };
    chkSes = kutu("chkSes", "Ses");
    chkMesaj = kutu("chkMesaj", "Mesaj");
    chkKilit = kutu("chkKilit", "Kilitliler Gelmesin");
    alt->addWidget(btnSiparisAc);
    alt->addWidget(btnYenile);
    alt->addWidget(btnKilitle);
    alt->addSpacing(20);
    alt->addWidget(chkSes);
    alt->addWidget(chkMesaj);
    alt->addWidget(chkKilit);
    alt->addStretch(1);
    duzen->addLayout(alt);

    ppSiparisKontrol = arayuz::acilirMenu(this, grdSiparisKontrol, QStringLiteral("ppSiparisKontrol"));
    HataGster1 = arayuz::menuOgesi(ppSiparisKontrol, QStringLiteral("HataGster1"), QStringLiteral("Hata  Göster"));
    sinir::baglan(HataGster1, &QAction::triggered, this, &TSiparisOnaySayfasi::HataGster1Click);
    sinir::baglan(btnSiparisAc, &QPushButton::clicked, this, &TSiparisOnaySayfasi::btnSiparisAcClick);
    sinir::baglan(btnYenile, &QPushButton::clicked, this, &TSiparisOnaySayfasi::btnYenileClick);
    sinir::baglan(btnKilitle, &QPushButton::clicked, this, &TSiparisOnaySayfasi::btnKilitleClick);
    // A double click on a row behaves like "Sipariş Aç".
    sinir::baglan(grdSiparisKontrol, &Grid::cellDoubleClicked, this, [this] { btnSiparisAcClick(); });
}

void TSiparisOnaySayfasi::qrySiparisKontrolAc()
{
    try {
        // The box decides whether locked orders are asked for. A database error leaves the old
        // rows in the grid and skips the alert step, so a failed reload never raises an alert.
        grdSiparisKontrol->setRowSet(m_masa.bekleyenler(chkKilit->isChecked()));
    } catch (const db::Error &) {
        // The desk keeps what it showed; the next tick tries again.
        return;
    }
    qrySiparisKontrolAfterOpen();
}

void TSiparisOnaySayfasi::qrySiparisKontrolAfterOpen()
{
    // Whoever looks at the desk sees the orders; only a user elsewhere is told.
    if (m_context.UygulamaAktif && m_satisDestek.goruluyor(icsayfa::SiparisOnay))
        return;
    // The alert points at the last row in display order: recordOfRow maps that row to its record.
    // With 5 rows, row 4's record becomes current and its customer is named in the message.
    const int adet = grdSiparisKontrol->rowCount();
    if (adet == 0)
        return;
    const int son = grdSiparisKontrol->model()->recordOfRow(adet - 1);
    grdSiparisKontrol->setCurrentRecord(son);
    // Sound and desktop message are independent; each follows its own box.
    if (chkSes->isChecked())
        uyarisesi::cal(m_context.UyariSesi);
    if (chkMesaj->isChecked()) {
        const db::RowSet &satirlar = grdSiparisKontrol->rowSet();
        const QString metin = satirlar.text(son, QStringLiteral("cari_kodu")) + QLatin1Char(' ') +
                              satirlar.text(son, QStringLiteral("cari_isim"));
        // The title carries the row count, e.g. "Uyari (5)"; clicking the alert calls
        // masayiGoster.
        MasaustuUyarisi::goster(QStringLiteral("%1 (%2)").arg(UyariBasligi, QString::number(adet)), metin,
                                [this] { masayiGoster(); });
    }
}

void TSiparisOnaySayfasi::masayiGoster()
{
    // Nothing happens without a main window. Otherwise the inner page is selected before the sales
    // support page is shown, so the desk is what appears.
    if (AnaPencere *cerceve = m_context.anaPencere()) {
        m_satisDestek.icSayfaGoster(icsayfa::SiparisOnay);
        cerceve->sayfayiGoster(sayfa::SatisDestek);
        // The program comes to the front as it was (a minimised window is restored).
        if (QWidget *pencere = cerceve->pencere(); pencere && (pencere->isVisible() || pencere->isMinimized())) {
            if (pencere->isMinimized())
                pencere->showNormal();
            pencere->raise();
            pencere->activateWindow();
        }
    }
}

void TSiparisOnaySayfasi::btnSiparisAcClick()
{
    const int kayit = grdSiparisKontrol->currentRecord();
    // There is nothing to act on with an empty grid or no current record.
    if (grdSiparisKontrol->rowCount() == 0 || kayit < 0)
        return;
    const db::RowSet &satirlar = grdSiparisKontrol->rowSet();
    // Any lock value other than "H" blocks opening, so an unknown value counts as locked.
    if (TSiparisOnayMasasi::kilitli(satirlar.text(kayit, QStringLiteral("kilitli")))) {
        MesajGoster(SiparisKilitli, MesajDikkat);
        return;
    }
    {
        // The block ends the detail window's life before the desk reloads.
        TFrmSiparisDetay pencere(m_context, m_dbSirket, this);
        pencere.SiparisNo = satirlar.integer(kayit, QStringLiteral("siparis_no"));
        runModal(pencere);
    }
    qrySiparisKontrolAc();
}

void TSiparisOnaySayfasi::btnKilitleClick()
{
    const int kayit = grdSiparisKontrol->currentRecord();
    if (grdSiparisKontrol->rowCount() == 0 || kayit < 0)
        return;
    const db::RowSet &satirlar = grdSiparisKontrol->rowSet();
    {
        // The lock window gets the desk, the order number, its lock state, the stored password
        // hash and the reason; kilidiAc checks the typed password against that stored hash.
        TfrmSiparisKilit pencere(m_masa, satirlar.integer(kayit, QStringLiteral("siparis_no")),
                                 satirlar.text(kayit, QStringLiteral("kilitli")),
                                 satirlar.text(kayit, QStringLiteral("kilit_sifre")),
                                 satirlar.text(kayit, QStringLiteral("KILIT_ACIKLAMA")), this);
        runModal(pencere);
    }
    // The desk reloads after the window closes, whether or not the lock changed.
    qrySiparisKontrolAc();
}

void TSiparisOnaySayfasi::HataGster1Click()
{
    const int kayit = grdSiparisKontrol->currentRecord();
    if (grdSiparisKontrol->rowCount() == 0 || kayit < 0)
        return;
    const db::RowSet &satirlar = grdSiparisKontrol->rowSet();
    // Only orders in the transfer-error state "X" have an error to show; other orders are ignored
    // without a message.
    if (satirlar.text(kayit, QStringLiteral("ONAYLANMIS")) != AktarimHatasi)
        return;
    // Unlike the lists that use bul<> and report a missing service, this call uses gerekli<> with
    // no null check, handing over the order number and the HATAACK text.
    m_context.hizmetler().gerekli<SiparisHataHizmeti>().siparisHatasiniGoster(
        satirlar.integer(kayit, QStringLiteral("siparis_no")), satirlar.text(kayit, QStringLiteral("HATAACK")));
    qrySiparisKontrolAc();
}

QString TSiparisOnaySayfasi::grdv_KilitGetCellHint(int record)
{
    const db::RowSet &satirlar = grdSiparisKontrol->rowSet();
    // Free orders get no tooltip; a locked one shows its KILIT_SEBEP text.
    if (!TSiparisOnayMasasi::kilitli(satirlar.text(record, QStringLiteral("kilitli"))))
        return {};
    return satirlar.text(record, QStringLiteral("KILIT_SEBEP"));
}
