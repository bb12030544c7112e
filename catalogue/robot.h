#pragma once

#include "widgets/baseform.h"

#include <QString>
#include <optional>

class AppContext;
class Grid;
class QLineEdit;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The search-word corrections (tb_robot): a correct word and the wrong spellings typed for it.
inline const QString SqlRobotListesi = QStringLiteral("select * from tb_robot order by d_kelime");
inline const QString SqlRobotKelime = QStringLiteral("select * from tb_robot where d_kelime=:d_kelime");
inline const QString SqlRobotKayit = QStringLiteral("select * from tb_robot where inckeyno=:inckeyno");
inline const QString SqlRobotEkle =
    QStringLiteral("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (:d_kelime, :y_kelime)");
inline const QString SqlRobotDegistir =
    QStringLiteral("UPDATE tb_robot SET d_kelime=:d_kelime, y_kelime=:y_kelime WHERE inckeyno=:inckeyno");
inline const QString SqlRobotSil = QStringLiteral("DELETE FROM tb_robot WHERE inckeyno=:inckeyno");

struct RobotKaydi
{
    qint64 inckeyno = 0; // 0: not stored yet
    QString dogru;       // d_kelime
    QString yanlis;      // y_kelime
};

class RobotHizmeti
{
public:
    explicit RobotHizmeti(db::Connection &dbSirket) : m_dbSirket(dbSirket) {}

    // The words as stored: "İĞŞıÇÖÜ" become "IGSICOU".
    static QString normallestir(QString kelime);

    db::RowSet liste() const;
    std::optional<RobotKaydi> kelimeBul(const QString &dogru) const;
    std::optional<RobotKaydi> kayitBul(qint64 inckeyno) const;
    void kaydet(RobotKaydi &kayit); // the words normalised; a new record gets its key
    void sil(qint64 inckeyno);

private:
    db::Connection &m_dbSirket;
};

// "Robot Kelime Kayıtları": the correct word (edtDogru) finds its record or starts one, the wrong
// spellings (edtYanlis) are the record's; the list below shows every record.
class TfrmRobot : public TBaseForm
{
    Q_OBJECT
public:
    TfrmRobot(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    void FormShow();
    void edtDogruExit();
    void grdStokDBTableView1DblClick();
    const std::optional<RobotKaydi> &kayit() const { return m_kayit; }

    QLineEdit *edtDogru;
    QLineEdit *edtYanlis;
    Grid *grdStok;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void kayitEkle() override;
    bool kayitKaydet() override;
    bool kayitMevcut() const override;
    bool kayitSil() override;
    void kayitIptal() override;

private:
    void listeyiAc();
    void kayitYok(); // after a save or a delete: the word emptied, no record

    RobotHizmeti m_hizmet;
    std::optional<RobotKaydi> m_kayit;
    bool m_gosterildi = false;
};
