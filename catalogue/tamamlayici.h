#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class AppContext;
class Grid;
class QLineEdit;
class QPushButton;
namespace db {
class Connection;
class RowSet;
} // namespace db

// Complementary groups: the groups of a product, a group's members (as the search's list), and the
// editor's statements. The editor's grids write through explicit statements.
inline const QString SqlTamamlayiciGruplari =
    QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu");
inline const QString SqlTamamlayiciUyeleri =
    QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id");
inline const QString SqlTamamlayiciGrupListesi = QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama");
inline const QString SqlTamamlayiciDetay =
    QStringLiteral("SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id=:tamamlayici_id");
inline const QString SqlTamamlayiciStokAdi =
    QStringLiteral("SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM "
                   "tb_tamamlayici_urundetay,tb_stoksabit where  "
                   "tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and tamamlayici_id=:tamamlayici_id");
inline const QString SqlTamamlayiciStokVar =
    QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu");
inline const QString SqlTamamlayiciGrupEkle =
    QStringLiteral("INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (:aciklama)");
inline const QString SqlTamamlayiciGrupDegistir =
    QStringLiteral("UPDATE tb_tamamlayici_urun SET aciklama=:aciklama WHERE tamamlayici_id=:tamamlayici_id");
inline const QString SqlTamamlayiciGrupSil =
    QStringLiteral("DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id=:tamamlayici_id");
// A deleted group's members go with it: left behind they would belong to no group.
inline const QString SqlTamamlayiciGrupUyeleriniSil =
    QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:tamamlayici_id");
inline const QString SqlTamamlayiciUyeEkle = QStringLiteral(
    "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id,stok_kodu) VALUES (:tamamlayici_id,:stok_kodu)");
inline const QString SqlTamamlayiciUyeDegistir =
    QStringLiteral("UPDATE tb_tamamlayici_urundetay SET stok_kodu=:stok_kodu WHERE inckeyno=:inckeyno");
inline const QString SqlTamamlayiciUyeSil =
    QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE inckeyno=:inckeyno");

class TamamlayiciHizmeti
{
public:
    explicit TamamlayiciHizmeti(db::Connection &dbSirket) : m_dbSirket(dbSirket) {}

    db::RowSet gruplar(const QString &stokKodu) const;
    QStringList uyeler(qint64 tamamlayiciId) const;
    // The members as the search takes them: " ('A','B')", each code with the Turkish letters
    // converted and a quote inside doubled.
    static QString aramaListesi(const QStringList &stokKodlari);

    db::RowSet grupListesi() const;
    db::RowSet detay(qint64 tamamlayiciId) const;
    db::RowSet stokAdlari(qint64 tamamlayiciId) const;
    // False (nothing written) for an empty name.
    bool grupKaydet(qint64 tamamlayiciId, const QString &aciklama); // id 0: a new group
    void grupSil(qint64 tamamlayiciId);
    // False (nothing written) for an empty code or one the stock master does not have.
    bool uyeKaydet(qint64 tamamlayiciId, qint64 inckeyno, const QString &stokKodu); // inckeyno 0: new
    void uyeSil(qint64 inckeyno);

private:
    db::Connection &m_dbSirket;
};

// The groups of one product ("Tamamlayıcı Ürün"); a double click searches for the group's products.
class TfrmTamamlayiciUrun : public QDialog
{
    Q_OBJECT
public:
    TfrmTamamlayiciUrun(db::Connection &dbSirket, std::function<void(const QString &)> ara, QWidget *parent = nullptr);

    QString stok_kodu; // the parameter of the group list
    void FormShow();
    void view_kataloglarDblClick();

    Grid *view_kataloglar;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TamamlayiciHizmeti m_hizmet;
    std::function<void(const QString &)> m_ara;
    bool m_gosterildi = false;
};

// The editor "Tamamlayıcı Grup Stok Tanımlama": groups on the left, the current group's members on
// the right, each written with its own buttons.
class TfrmTamamlayici : public QDialog
{
    Q_OBJECT
public:
    TfrmTamamlayici(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    void FormShow();
    void grdTamamlayiciViewKodPropertiesButtonClick();
    void grdDetayViewStokKoduPropertiesButtonClick();
    void btnGrupEkleClick();
    void btnGrupKaydetClick();
    void btnGrupSilClick();
    void btnDetayEkleClick();
    void btnDetayKaydetClick();
    void btnDetaySilClick();
    qint64 gecerliGrup() const;

    Grid *grdTamamlayici;
    QLineEdit *edtAciklama;
    QPushButton *btnGrupBul;
    QPushButton *btnGrupEkle;
    QPushButton *btnGrupKaydet;
    QPushButton *btnGrupSil;
    Grid *grdDetay;
    QLineEdit *edtStokKodu;
    QPushButton *btnStokKoduBul;
    QPushButton *btnDetayEkle;
    QPushButton *btnDetayKaydet;
    QPushButton *btnDetaySil;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void gruplariAc(qint64 secilecek);
    void detayAc();

    AppContext &m_context;
    TamamlayiciHizmeti m_hizmet;
    bool m_grupEkleniyor = false;
    bool m_uyeEkleniyor = false;
    bool m_gosterildi = false;
};
