// Order merge at scale: a customer with 500 open ERP order lines (25 orders of 20 lines) on the
// reference company database, head office logged in:
//   (a) the open lines loaded as the order-merge window loads them ("Stokları Getir");
//   (b) all 500 picked and written as one delivery note through the ERP layer: the head, 500
//       lines each delivering its order line, the stock out, the company's commit.
// Each by wall-clock and by process CPU time, medians of repeated runs; between runs the note is
// taken back (its rows removed, the order lines and the stock as they were). No budget: the
// figure is reported.
//
//   bench_irsaliye [runs]        (default 9; --smoke: 2 runs, no figures to report)

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "bench/olcum.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/sqlite/sqliteconnection.h"
#include "erp/birlestirme.h"
#include "erp/erpkatmani.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "widgets/messages.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

constexpr int SiparisSayisi = 25;
constexpr int SatirSayisi = 20;
const QString Cari = QStringLiteral("B0003");

// Messages counted, questions answered "Evet": nothing waits for a user.
class SessizSunucu final : public MessagePresenter
{
public:
    int mesaj = 0;
    void showMessage(const QString &, int) override { ++mesaj; }
    bool ask(const QString &) override { return true; }
    void showSystemError(const QString &, const QString &) override { ++mesaj; }
};

void siparisleriYaz(db::SqliteConnection &baglanti)
{
    baglanti.executeScript(QStringLiteral(R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SUBE_KODU)
SELECT 'Z' || substr('00000000000000' || i, -14), '6', '%3', date('2024-06-01', '+' || i || ' days'), 2, '', 0
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1),
     k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < %2),
     m(adet) AS (SELECT max(STOK_ID) FROM TB_STOKSABIT)
INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,
                        STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_HTUR, STRA_SIPKONT, FIRMA_DOVTUT,
                        SUBE_KODU, DEPO_KODU)
SELECT p.STOK_KODU, 'Z' || substr('00000000000000' || n.i, -14), 1 + k.j % 4, 1 + k.j % 4, 'C',
       date('2024-06-01', '+' || n.i || ' days'), 10, 12, '6', '%3', '%3', 'H', k.j, 0, 0, 0
FROM n JOIN k JOIN m JOIN TB_STOKSABIT p ON p.STOK_ID = 1 + (n.i * 37 + k.j * 101) % m.adet;
UPDATE TB_STOKBAKIYE SET BAKIYE0 = BAKIYE0 + 1000
WHERE STOK_ID IN (SELECT s.STOK_ID FROM TB_STOKSABIT s JOIN TBLSIPATRA t ON t.STOK_KODU = s.STOK_KODU
                  WHERE t.FISNO LIKE 'Z%');
COMMIT;
)")
                               .arg(SiparisSayisi)
                               .arg(SatirSayisi)
                               .arg(Cari));
}

// The note taken back: its rows gone, the order lines open again, the stock back.
void geriAl(db::SqliteConnection &baglanti, const QString &no)
{
    baglanti.executeScript(QStringLiteral(R"(
BEGIN;
UPDATE TB_STOKBAKIYE SET BAKIYE0 = BAKIYE0 + ifnull((SELECT sum(h.STHAR_GCMIK) FROM TBLSTHAR h JOIN TB_STOKSABIT s
  ON s.STOK_KODU = h.STOK_KODU WHERE s.STOK_ID = TB_STOKBAKIYE.STOK_ID AND h.FISNO = '%1'), 0),
  CIKIS_MIK = CIKIS_MIK - ifnull((SELECT sum(h.STHAR_GCMIK) FROM TBLSTHAR h JOIN TB_STOKSABIT s
  ON s.STOK_KODU = h.STOK_KODU WHERE s.STOK_ID = TB_STOKBAKIYE.STOK_ID AND h.FISNO = '%1'), 0)
WHERE STOK_ID IN (SELECT s.STOK_ID FROM TB_STOKSABIT s JOIN TBLSTHAR h ON h.STOK_KODU = s.STOK_KODU
                  WHERE h.FISNO = '%1');
DELETE FROM TBLSTHAR WHERE FISNO = '%1';
DELETE FROM TBLFATUIRS WHERE FATIRS_NO = '%1';
DELETE FROM TBLFATUEK WHERE FATIRSNO = '%1';
UPDATE TBLSIPATRA SET FIRMA_DOVTUT = 0 WHERE FISNO LIKE 'Z%';
COMMIT;
)")
                               .arg(no));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int runs = smoke ? 2 : (argc > 1 ? std::max(3, std::atoi(argv[1])) : 9);
#ifndef NDEBUG
    std::printf("warning: a debug build; figures are only meaningful from the release preset\n");
#endif
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    testsupport::SirketVeritabani sirket(testsupport::SirketVeritabani::Kurulum::Plasiyer);
    if (!sirket.girisYap(QStringLiteral("MERKEZ"), QStringLiteral("1234"))) {
        std::printf("login failed\n");
        return 2;
    }
    AppContext &context = sirket.context();
    auto ham = sirket.baglan();
    auto &baglanti = dynamic_cast<db::SqliteConnection &>(*ham);
    siparisleriYaz(baglanti);
    SessizSunucu sunucu;
    MessagePresenter *onceki = setMessagePresenter(&sunucu);

    TSiparisBirlestirme birlestirme(context, context.dataModul().dbSirket(),
                                    [&context] { return std::make_unique<erp::TNetsisVeritabani>(context); });
    acik::Istek istek;
    istek.kaynak = acik::Kaynak::Cari;
    istek.cariKodu = Cari;
    istek.subeKodu = QStringLiteral("0");

    bench::Olcum yukle, yaz;
    int satir = 0;
    bool tamam = true;
    for (int run = 0; run < runs; ++run) {
        yukle.ekle([&] { birlestirme.satirlariGetir(istek); });
        QList<int> kayitlar;
        const db::RowSet &rs = birlestirme.satirlar();
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.text(r, QStringLiteral("FISNO")).startsWith(QLatin1Char('Z')))
                kayitlar << r;
        satir = int(kayitlar.size());
        TSiparisBirlestirme::Irsaliye irsaliye;
        irsaliye.cariKodu = Cari;
        irsaliye.irsaliyeNo = QStringLiteral("Y%1").arg(run + 1, 14, 10, QLatin1Char('0'));
        irsaliye.tarih = QDate(2025, 3, 17);
        irsaliye.kayitlar = kayitlar;
        TSiparisBirlestirme::Cikti cikti;
        yaz.ekle([&] { cikti = birlestirme.irsaliyeOlustur(irsaliye); });
        if (cikti.sonuc != TSiparisBirlestirme::Sonuc::Yazildi) {
            std::printf("the note was not written: %s\n", qPrintable(cikti.hata));
            tamam = false;
            break;
        }
        geriAl(baglanti, cikti.irsaliyeNo);
    }
    setMessagePresenter(onceki);
    std::printf("open lines picked: %d\n", satir);
    bench::yaz("(a) open lines loaded", yukle);
    bench::yaz("(b) delivery note of the lines written", yaz);
    if (satir != SiparisSayisi * SatirSayisi)
        tamam = false;
    return tamam ? 0 : 1;
}
