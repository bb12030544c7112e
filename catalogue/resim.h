#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The pictures of a product: the ERP's attachments with the product's code, the file's ending
// (its last three letters, upper case) telling how the content is read.
inline const QString SqlResim =
    QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD");

struct StokResmi
{
    QString uzanti;
    QByteArray bilgi;
};

// What the picture window shows in a tab: the picture, or nothing with a note when the content
// cannot be read as its ending says (a damaged or mislabelled file must not stop the window).
struct ResimGorunumu
{
    QImage resim;
    QString not_;
};

class ResimHizmeti
{
public:
    explicit ResimHizmeti(db::Connection &dbSirket) : m_dbSirket(dbSirket) {}

    QList<StokResmi> resimler(const QString &stokKodu) const;
    // "BMP", "JPG" and "PNG" are read as such; any other ending stays empty without a note.
    static ResimGorunumu coz(const StokResmi &resim);

private:
    db::Connection &m_dbSirket;
};

// The picture window "Stok Resim": one tab per stored picture of the product; "Geri" and "İleri"
// step through the list it was opened from (hidden when it was opened for one product). A click on
// a picture switches between fitting the tab and its natural size; the top strip drags the window.
class TfrmResim : public QDialog
{
    Q_OBJECT
public:
    TfrmResim(db::Connection &dbSirket, QWidget *parent = nullptr);
    ~TfrmResim() override;

    QString sStok;
    QString sIsim;
    std::shared_ptr<const db::RowSet> fquery; // the list it was opened from, or none
    int fkayit = -1;                          // the row of the list showing

    void FormShow();
    void btnGeriClick();
    void btnIleriClick();
    void ImageClick(QLabel *image);

    QTabWidget *pageResim;
    QLineEdit *edtKod;
    QLineEdit *edtIsim;
    QPushButton *btnGeri;
    QPushButton *btnIleri;
    QPushButton *btnTamam;
    QWidget *Panel3;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resimleriYukle();
    void adim(int yon);

    ResimHizmeti m_hizmet;
    bool m_gosterildi = false;
};
