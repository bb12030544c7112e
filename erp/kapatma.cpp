/*
 * Closes open customer-order lines that the user picks from a grid. TSiparisKapatma keeps the
 * fetched lines in a RowSet with an open flag: satirlariGetir fills it, kapat empties it, and
 * satirlariKapat closes the picked row indices through a new ERP layer from the supplied factory,
 * opening the kernel, then the branch's company, then running two updates per row.
 * TKapatmaPenceresi builds the branch combo, the buttons and the grid, and runs the checks, the
 * confirmation and the result message. The two windows add the search fields and drop the fetched
 * lines whenever those fields change, so a close always works on lines fetched for the current
 * input.
 */
#include "erp/kapatma.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/core/utilities.h"
#include "catalogue/rehber.h"
#include "db/error.h"
#include "db/query.h"
#include "erp/pencereortak.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/entergecisi.h"
#include "widgets/grid.h"
#include "widgets/gridcolumn.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kapatma;

// --- TSiparisKapatma ---

TSiparisKapatma::TSiparisKapatma(AppContext &context, db::Connection &dbSirket, KatmanUretici uretici)
    : m_context(context), m_dbSirket(dbSirket), m_uretici(std::move(uretici))
{
}

bool TSiparisKapatma::cariVar(const QString &cariKodu)
{
    // The customer exists when the query returns any row at all.
    db::Query q(m_dbSirket, acik::SqlKapatmaCari);
    q.bindText(QStringLiteral("CARI_KOD"), cariKodu);
    return !q.open().isEmpty();
}

QString TSiparisKapatma::markaBul(const QString &marka)
{
    db::Query q(m_dbSirket, acik::SqlMarka);
    // The typed text goes through TurkceHarfCevir before it is bound. The first row's MARKA is
    // returned, so the caller can replace the typed text with the stored spelling.
    q.bindText(QStringLiteral("MARKA"), TurkceHarfCevir(marka));
    const db::RowSet &rs = q.open();
    return rs.isEmpty() ? QString() : rs.text(0, QStringLiteral("MARKA"));
}

void TSiparisKapatma::satirlariGetir(const acik::Istek &istek)
{
    // The set is reset before the fetch, so a fetch that throws leaves the service empty and
    // closed rather than holding the previous lines.
    kapat();
    m_satirlar = acik::satirlar(m_dbSirket, acik::kapatmaSorgusu(istek.kaynak), istek);
    // The flag separates "fetched but empty" from "never fetched". TKapatmaPenceresi::kapat
    // handles those two cases differently.
    m_acik = true;
}

void TSiparisKapatma::kapat()
{
    m_satirlar = db::RowSet();
    m_acik = false;
}

TSiparisKapatma::Cikti TSiparisKapatma::satirlariKapat(int subeKodu, const QList<int> &kayitlar, bool bakiyeIstekleri)
{
    Cikti cikti;
    // Each call builds its own layer from the factory; the unique_ptr destroys it when the call
    // returns.
    std::unique_ptr<erp::ErpKatmani> katman = m_uretici();
    try {
        katman->KernelCreate();
    } catch (const erp::ErpHatasi &hata) {
        // A kernel failure returns here, before SirketClose or KernelClose. The text gets the
        // KernelYokMesaji prefix only once: "X" becomes KernelYokMesaji + "X", and a text already
        // starting with it is kept as is.
        cikti.sonuc = Sonuc::KernelYok;
        cikti.hata = hata.metin().startsWith(erp::KernelYokMesaji) ? hata.metin() : erp::KernelYokMesaji + hata.metin();
        return cikti;
    }
    try {
        try {
            // A company failure is shown to the user here and rethrown. The outer catch then
            // records its text with the default Hata result, and the layer is still closed below.
            katman->SirketCreate(subeKodu);
        } catch (const erp::ErpHatasi &hata) {
            MesajGoster(hata.metin(), MesajDikkat);
            throw;
        }
        // Builds a text input parameter; the value is converted with QVariant::toString.
        auto metin = [](const QString &ad, const QVariant &deger) {
            return db::Param{ad, db::Type::Text, db::Direction::Input, deger.toString()};
        };
        // Line by line, each line standing on its own: a failure stops the loop and the lines
        // closed before it stay closed.
        for (int r : kayitlar) {
            // r is a position in m_satirlar, so the grid must list the same rows in the same
            // order. satirlariGoster loads the grid from this set for that reason.
            const QString fis = m_satirlar.text(r, QStringLiteral("FISNO"));
            const QString stok = m_satirlar.text(r, QStringLiteral("STOK_KODU"));
            const QString sira = m_satirlar.text(r, QStringLiteral("STRA_SIPKONT"));
            // The order line is matched by document, stock, line number and STHAR_ACIKLAMA, the
            // value shown as "Cari Kod". The line number goes through toLongLong, so text that is
            // not a number binds 0.
            katman->sorguCalistir(
                SqlSatirKapat,
                {metin(QStringLiteral("FISNO"), fis),
                 metin(QStringLiteral("STOK_KODU"), stok),
                 {QStringLiteral("STRA_SIPKONT"), db::Type::Integer, db::Direction::Input, sira.toLongLong()},
                 metin(QStringLiteral("STHAR_ACIKLAMA"), m_satirlar.text(r, QStringLiteral("STHAR_ACIKLAMA")))});
            // Next, the stock movements that carry this order number and line number are marked.
            // This runs only after the order-line update has returned.
            katman->sorguCalistir(SqlHareketKapat, {metin(QStringLiteral("STHAR_SIPNUM"), fis),
                                                    metin(QStringLiteral("STOK_KODU"), stok),
                                                    {QStringLiteral("STRA_SIPKONT"), db::Type::Integer,
                                                     db::Direction::Input, sira.toLongLong()}});
            // The request is closed on the company connection directly, not through the ERP layer.
            // The user's PlasiyerKodu is recorded as the closer, and the row's INC_KEY_NO picks
            // the request.
            if (bakiyeIstekleri) {
                db::Query istek(m_dbSirket, acik::SqlBakiyeIslemKapat);
                istek.bindText(QStringLiteral("kapatan_kullanici"), m_context.user().PlasiyerKodu)
                    .bindInt(QStringLiteral("inc_key_no"), m_satirlar.integer(r, QStringLiteral("INC_KEY_NO")));
                istek.exec();
            }
            // A row is counted only after all of its statements ran without throwing.
            ++cikti.kapatilan;
        }
        // Reached only when every row passed. An empty list also gives Kapatildi with zero lines
        // closed.
        cikti.sonuc = Sonuc::Kapatildi;
    } catch (const erp::ErpHatasi &hata) {
        cikti.hata = hata.metin();
    } catch (const db::Error &hata) {
        cikti.hata = hata.message();
    }
    // The company and then the kernel are closed after a success and after any caught error,
    // including a failed SirketCreate.
    katman->SirketClose();
    katman->KernelClose();
    return cikti;
}

// --- TKapatmaPenceresi ---

using namespace erppencere;

TKapatmaPenceresi::TKapatmaPenceresi(AppContext &context, db::Connection &dbSirket,
                                     TSiparisKapatma::KatmanUretici uretici, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(context, dbSirket, std::move(uretici))
{
    cmbSubeKodu = new QComboBox(this);
    cmbSubeKodu->setObjectName(QStringLiteral("cmbSubeKodu"));
    cmbSubeKodu->setMinimumWidth(70);
    // With no branch codes the combo has no current item. currentText().toInt() then gives 0 when
    // closing.
    sinir::calistir(this, [this] { cmbSubeKodu->addItems(m_hizmet.subeKodlari()); });
    if (cmbSubeKodu->count() > 0)
        cmbSubeKodu->setCurrentIndex(0);
    btnStokGetir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    btnStokGetir->setObjectName(QStringLiteral("btnStokGetir"));
    // Not auto-default, so a button does not become the dialog's default when it takes focus, and
    // Enter does not fetch or close.
    btnStokGetir->setAutoDefault(false);
    btnEvet = new QPushButton(QStringLiteral("Siparişleri Kapat"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setAutoDefault(false);

    grdStokView = satirGridi(this);
    const QString miktar = QStringLiteral("0.##");
    // The field names must match those in the service's rows. Closing reads FISNO, STOK_KODU,
    // STRA_SIPKONT, STHAR_ACIKLAMA and INC_KEY_NO from that set; the last two sit in hidden
    // columns here.
    grdStokView->setColumns({
        kolon("grdStokViewBelgeTarihi", "STHAR_TARIH", "Belge Tarihi", 80).format(format::TarihFormati),
        kolon("grdStokViewBelgeNo", "FISNO", "Belge No", 110),
        kolon("grdStokViewSipDurum", "SIPDURUM", "Sipariş Türü", 70),
        sayiKolonu("grdStokViewKN", "STRA_SIPKONT", "KN", 30, QString()),
        kolon("grdStokViewTeslimTarihi", "STHAR_TESTAR", "Teslim Tarihi", 80).format(format::TarihFormati),
        kolon("grdStokViewStokKodu", "STOK_KODU", "Stok Kodu", 110),
        kolon("grdStokViewStokAdi", "STOK_ADI", "Stok Adı", 240),
        sayiKolonu("grdStokViewMiktar", "STHAR_GCMIK", "Miktar", 55, miktar),
        sayiKolonu("grdStokViewTeslimMiktar", "TESLIMMIK", "Teslim Miktar", 60, miktar),
        sayiKolonu("grdStokViewKalanMiktar", "KALANMIK", "Kalan Miktar", 60, miktar),
        sayiKolonu("grdStokViewBrutFiyat", "STHAR_BF", "Brüt Fiyat", 80, format::ParaFormati),
        sayiKolonu("grdStokViewSira", "INCKEYNO", "Sıra", 50, QString()),
        sayiKolonu("grdStokViewNetFiyat", "STHAR_NF", "Net Fiyat", 80, format::ParaFormati).hidden(),
        kolon("grdStokViewDepoKodu", "DEPO_KODU", "Depo Kodu", 50).hidden(),
        kolon("grdStokViewIncKeyNo", "INC_KEY_NO", "INC_KEY_NO", 50).hidden(),
        kolon("grdStokViewCariKod", "STHAR_ACIKLAMA", "Cari Kod", 80).hidden(),
    });
}

QList<int> TKapatmaPenceresi::seciliKayitlar() const
{
    return erppencere::seciliKayitlar(*grdStokView);
}

void TKapatmaPenceresi::satirlariGoster(const acik::Istek &istek)
{
    m_hizmet.satirlariGetir(istek);
    // The grid gets a RowSet built from the service's set, so the grid rows follow the same order
    // as the indices used by satirlariKapat.
    grdStokView->setRowSet(db::RowSet(m_hizmet.satirlar()));
}

bool TKapatmaPenceresi::kapat(QWidget *ilkAlan, const QString &secilmediMesaji, bool bakiyeIstekleri)
{
    // A fetch that returned nothing sends focus back to the first field without any message.
    if (m_hizmet.acik() && m_hizmet.satirlar().isEmpty()) {
        ilkAlan->setFocus();
        return false;
    }
    // Without a fetch no selection is read. Rows the grid may still show then give the "nothing
    // selected" message.
    const QList<int> kayitlar = m_hizmet.acik() ? seciliKayitlar() : QList<int>();
    if (kayitlar.isEmpty()) {
        MesajGoster(secilmediMesaji, MesajDikkat);
        return false;
    }
    // Closing goes ahead only when the user confirms.
    if (!SorguGoster(Eminmisiniz))
        return false;
    const TSiparisKapatma::Cikti cikti =
        m_hizmet.satirlariKapat(cmbSubeKodu->currentText().toInt(), kayitlar, bakiyeIstekleri);
    switch (cikti.sonuc) {
    case TSiparisKapatma::Sonuc::Kapatildi:
        MesajGoster(Kapatildi, MesajOlumlu);
        // A true result lets the calling window clear its form.
        return true;
    case TSiparisKapatma::Sonuc::KernelYok:
        MesajGoster(cikti.hata, MesajDikkat);
        return false;
    case TSiparisKapatma::Sonuc::Hata:
        // The lines closed before the error stay closed; closing one of them again changes nothing.
        sinir::bildir(this, erp::ErpHatasi(erp::UyariMesaji.arg(cikti.hata)));
        return false;
    }
    // Reached only with a Sonuc value outside the three cases.
    return false;
}

// --- TfrmSiparisKapatma ---

TfrmSiparisKapatma::TfrmSiparisKapatma(AppContext &context, db::Connection &dbSirket,
                                       TSiparisKapatma::KatmanUretici uretici, QWidget *parent)
    : TKapatmaPenceresi(context, dbSirket, std::move(uretici), parent)
{
    hazirla(*this, context, "TfrmSiparisKapatma", QStringLiteral("Sipariş Kapatma"), 1100);
    auto *yerlesim = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    edtBelgeNo = duzenleyici(this, "edtBelgeNo", 130);
    edtBelgeNo->setMaxLength(erp::BelgeNoUzunlugu);
    btnSiparisRehber = rehberDugmesi(this, "btnSiparisRehber");
    etiketle(this, ust, QStringLiteral("Sipariş No"), edtBelgeNo);
    ust->addWidget(btnSiparisRehber);
    edtCariKodu = duzenleyici(this, "edtCariKodu", 110);
    btnCariRehber = rehberDugmesi(this, "btnCariRehber");
    etiketle(this, ust, QStringLiteral("Cari Kodu"), edtCariKodu);
    ust->addWidget(btnCariRehber);
    etiketle(this, ust, QStringLiteral("Şube Kodu"), cmbSubeKodu);
    chkSiparisBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    chkSiparisBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    ust->addWidget(chkSiparisBakiyeIslem);
    ust->addWidget(btnStokGetir);
    ust->addStretch(1);
    ust->addWidget(btnEvet);
    yerlesim->addLayout(ust);
    yerlesim->addWidget(grdStokView, 1);

    // Leaving either field checks it; see eventFilter.
    edtBelgeNo->installEventFilter(this);
    edtCariKodu->installEventFilter(this);
    // Editing either field drops the fetched lines and empties the grid, so closing needs a fresh
    // fetch.
    sinir::baglan(edtBelgeNo, &QLineEdit::textEdited, this, &TfrmSiparisKapatma::edtCariKoduEditing);
    sinir::baglan(edtCariKodu, &QLineEdit::textEdited, this, &TfrmSiparisKapatma::edtCariKoduEditing);
    sinir::baglan(btnSiparisRehber, &QToolButton::clicked, this, [this] {
        QString no;
        // The picker leaves the string empty when nothing is chosen, and the field then stays as
        // it was.
        TRehber::RehberCreate(m_context, rbMusteriSiparis, false, no);
        if (!no.isEmpty()) {
            edtBelgeNo->setText(no);
            // setText does not emit textEdited, so the reset is called by hand.
            edtCariKoduEditing();
        }
    });
    sinir::baglan(btnCariRehber, &QToolButton::clicked, this, [this] {
        QString kod;
        TRehber::RehberCreate(m_context, rbCari, false, kod);
        if (!kod.isEmpty()) {
            edtCariKodu->setText(kod);
            edtCariKoduEditing();
        }
    });
    sinir::baglan(btnStokGetir, &QPushButton::clicked, this, &TfrmSiparisKapatma::btnStokGetirClick);
    sinir::baglan(btnEvet, &QPushButton::clicked, this, &TfrmSiparisKapatma::btnEvetClick);
    enterIleIlerle(this);
    edtBelgeNo->setFocus();
}

bool TfrmSiparisKapatma::eventFilter(QObject *watched, QEvent *event)
{
    // The checks run through sinir::calistir. An unknown value puts focus back on its field, and
    // the event itself is still passed on.
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtBelgeNo)
            sinir::calistir(this, [this] { edtBelgeNoExit(); });
        else if (watched == edtCariKodu)
            sinir::calistir(this, [this] { edtCariKoduExit(); });
    }
    return TKapatmaPenceresi::eventFilter(watched, event);
}

void TfrmSiparisKapatma::cariIleAc(const QString &cariKodu)
{
    // The steps run in this order: fill the customer, tick the requests box, check the customer,
    // then fetch. The order number stays empty, so btnEvetClick will also close the requests.
    edtCariKodu->setText(cariKodu);
    chkSiparisBakiyeIslem->setChecked(true);
    edtCariKoduExit();
    btnStokGetirClick();
}

void TfrmSiparisKapatma::edtBelgeNoExit()
{
    // An empty order number is allowed, for fetching by customer; an unknown one keeps focus in
    // the field.
    if (!edtBelgeNo->text().isEmpty() && !m_hizmet.siparisVar(edtBelgeNo->text()))
        edtBelgeNo->setFocus();
}

void TfrmSiparisKapatma::edtCariKoduExit()
{
    if (!edtCariKodu->text().isEmpty() && !m_hizmet.cariVar(edtCariKodu->text()))
        edtCariKodu->setFocus();
}

void TfrmSiparisKapatma::edtCariKoduEditing()
{
    m_hizmet.kapat();
    grdStokView->clear();
}

void TfrmSiparisKapatma::btnStokGetirClick()
{
    m_hizmet.kapat();
    grdStokView->clear();
    const std::optional<acik::Istek> istek =
        erppencere::istekOku(edtBelgeNo, edtCariKodu, cmbSubeKodu, chkSiparisBakiyeIslem);
    // With no request nothing is fetched, and the grid stays empty.
    if (!istek)
        return;
    satirlariGoster(*istek);
}

void TfrmSiparisKapatma::btnEvetClick()
{
    // The requests are closed with their lines only when the lines came from them.
    const bool istekler = chkSiparisBakiyeIslem->isChecked() && edtBelgeNo->text().isEmpty();
    // After a successful close the whole form is reset.
    if (kapat(edtBelgeNo, SatirSecilmedi, istekler))
        FormuTemizle();
}

void TfrmSiparisKapatma::FormuTemizle()
{
    edtBelgeNo->clear();
    edtCariKodu->clear();
    // Unticking the box means the next fetch is not limited to requests unless the user ticks it
    // again.
    chkSiparisBakiyeIslem->setChecked(false);
    m_hizmet.kapat();
    grdStokView->clear();
}

// --- TfrmMarkaSiparisKapatma ---

TfrmMarkaSiparisKapatma::TfrmMarkaSiparisKapatma(AppContext &context, db::Connection &dbSirket,
                                                 TSiparisKapatma::KatmanUretici uretici, QWidget *parent)
    : TKapatmaPenceresi(context, dbSirket, std::move(uretici), parent)
{
    hazirla(*this, context, "TfrmMarkaSiparisKapatma", QStringLiteral("Sipariş Kapatma"), 1100);
    auto *yerlesim = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    edtMarka = duzenleyici(this, "edtMarka", 160);
    btnMarkaRehber = rehberDugmesi(this, "btnMarkaRehber");
    etiketle(this, ust, QStringLiteral("Marka"), edtMarka);
    ust->addWidget(btnMarkaRehber);
    etiketle(this, ust, QStringLiteral("Şube Kodu"), cmbSubeKodu);
    ust->addWidget(btnStokGetir);
    ust->addStretch(1);
    ust->addWidget(btnEvet);
    yerlesim->addLayout(ust);
    yerlesim->addWidget(grdStokView, 1);

    edtMarka->installEventFilter(this);
    sinir::baglan(edtMarka, &QLineEdit::textEdited, this, &TfrmMarkaSiparisKapatma::edtMarkaEditing);
    sinir::baglan(btnMarkaRehber, &QToolButton::clicked, this, [this] {
        QString marka;
        TRehber::RehberCreate(m_context, rbMarka, false, marka);
        if (!marka.isEmpty()) {
            edtMarka->setText(marka);
            edtMarkaEditing();
        }
    });
    sinir::baglan(btnStokGetir, &QPushButton::clicked, this, &TfrmMarkaSiparisKapatma::btnStokGetirClick);
    sinir::baglan(btnEvet, &QPushButton::clicked, this, &TfrmMarkaSiparisKapatma::btnEvetClick);
    enterIleIlerle(this);
    edtMarka->setFocus();
}

bool TfrmMarkaSiparisKapatma::eventFilter(QObject *watched, QEvent *event)
{
    // Only the brand field is checked on focus-out.
    if (watched == edtMarka && event->type() == QEvent::FocusOut)
        sinir::calistir(this, [this] { edtMarkaExit(); });
    return TKapatmaPenceresi::eventFilter(watched, event);
}

void TfrmMarkaSiparisKapatma::edtMarkaExit()
{
    if (edtMarka->text().isEmpty())
        return;
    const QString marka = m_hizmet.markaBul(edtMarka->text());
    // An unknown brand keeps focus in the field. A known one replaces the typed text with the
    // stored spelling, and since setText does not emit textEdited, fetched lines are kept.
    if (marka.isEmpty())
        edtMarka->setFocus();
    else
        edtMarka->setText(marka);
}

void TfrmMarkaSiparisKapatma::edtMarkaEditing()
{
    m_hizmet.kapat();
    grdStokView->clear();
}

void TfrmMarkaSiparisKapatma::btnStokGetirClick()
{
    m_hizmet.kapat();
    grdStokView->clear();
    // An empty brand fetches nothing and returns focus to the field.
    if (edtMarka->text().isEmpty()) {
        edtMarka->setFocus();
        return;
    }
    acik::Istek istek;
    istek.kaynak = acik::Kaynak::Marka;
    // The brand is converted the same way markaBul converts it, so the value checked on exit and
    // the value fetched match.
    istek.marka = TurkceHarfCevir(edtMarka->text());
    istek.subeKodu = cmbSubeKodu->currentText();
    satirlariGoster(istek);
}

void TfrmMarkaSiparisKapatma::btnEvetClick()
{
    // Closing by brand never closes balance requests.
    if (kapat(edtMarka, MarkaSatirSecilmedi, false))
        FormuTemizle();
}

void TfrmMarkaSiparisKapatma::FormuTemizle()
{
    edtMarka->clear();
    m_hizmet.kapat();
    grdStokView->clear();
}
