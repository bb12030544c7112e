#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;
class TProgramUser;
namespace db {
class Connection;
}

// The notification due for the user: at login (place "A") and every 405 s (place "P").
inline const QString SqlBildirim = QStringLiteral("EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI");
// A notification queued for this terminal and user, every 360 s.
inline const QString SqlBildirim2 = QStringLiteral("EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO");
// The record that a periodic notification was shown.
inline const QString SqlBildirimGosterildi =
    QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)\n"
                   "values(:reklam_id,:terminal_no,:musteri_id)");
inline const QString SqlBildirimGosterimZamani =
    QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID AND "
                   "TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID");

struct Bildirim
{
    qint64 inckeyno = 0;
    QString tip; // "M" message, "R" picture, anything else an empty window
    QString mesaj;
    QByteArray resim; // PNG, for "R"
    QString yeri;     // "A" login, "P" periodic
    QString islem;    // how the showing is recorded: "INSERT" or "UPDATE"
};

enum class BildirimKaynagi {
    Giris,  // the login notification (ap_GetMessage, "A")
    Reklam, // tmrReklam (ap_GetMessage, "P")
    Reklam2 // tmrReklam2 (ap_GetMessage2)
};

// The first notification of the source for the user, if there is one. Throws db::Error.
std::optional<Bildirim> bildirimGetir(db::Connection &baglanti, const TProgramUser &user, BildirimKaynagi kaynak);
// Records that a periodic notification was shown (nothing for the login one). Throws db::Error.
void bildirimKaydet(db::Connection &baglanti, const TProgramUser &user, const Bildirim &bildirim);

// The borderless notification window in the middle of the screen (always on top): a message under
// the distributor's title, or a picture at its own size. A click anywhere closes it; closing
// records a periodic notification.
class TfrmBildirim : public QDialog
{
    Q_OBJECT
public:
    TfrmBildirim(Bildirim bildirim, QString baslik, QString mesajBasligi, std::function<void()> kaydet,
                 QWidget *parent = nullptr);

    const Bildirim &bildirim() const { return m_bildirim; }

    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();

    Bildirim m_bildirim;
    QString m_mesajBasligi;
    std::function<void()> m_kaydet;
    bool m_kaydedildi = false;
    QLabel *imgResim;
    QWidget *Panel2;
    QLabel *lblCompany;
    QLabel *lblMesaj;
};
