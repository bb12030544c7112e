#pragma once

#include <QString>
#include <QWidget>

class Grid;
class QLabel;
class QPlainTextEdit;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The OEM numbers of a product, as the page "OEM Numaraları" beside the search result shows them.
inline const QString SqlStokOem = QStringLiteral("exec ap_GetStokOEM :STOKKODU");

class OemHizmeti
{
public:
    explicit OemHizmeti(db::Connection &dbSirket) : m_dbSirket(dbSirket) {}
    // The code goes with its Turkish letters converted as the stock codes hold them.
    db::RowSet oemNumaralari(const QString &stokKodu) const;

private:
    db::Connection &m_dbSirket;
};

// The page tabOemNumaralari: the product's code and name, its OEM numbers and the focused one in
// full. Loaded when the page is shown (not when the search row changes while it shows).
class TOemSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit TOemSayfasi(db::Connection &dbSirket, QWidget *parent = nullptr);

    void yukle(const QString &stokKodu, const QString &stokAdi);
    // No search result: the captions emptied, the last list kept.
    void basliklariTemizle();

    QLabel *pnlStokKodu;
    QLabel *pnlStokAdi;
    Grid *grdOEM;
    QPlainTextEdit *memOem;

private:
    void memoGuncelle();

    OemHizmeti m_hizmet;
};
