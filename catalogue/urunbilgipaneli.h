#pragma once

#include <QGroupBox>

class QPlainTextEdit;
namespace db {
class RowSet;
}

// The product-information panel pnlIskonto ("Ürün Bilgileri (F12)") under the result grid: the
// focused row's list price, its general (1-3) and line (4-7) discounts, the net and VAT-inclusive
// net cost, and the product's note. It shows what it is given; the page reads the note.
class TUrunBilgiPaneli : public QGroupBox
{
    Q_OBJECT
public:
    explicit TUrunBilgiPaneli(QWidget *parent = nullptr);

    // The row's figures and the product's note.
    void doldur(const db::RowSet &satirlar, int kayit, const QString &urunNotu);
    // No row: every field empty (a search without rows, a cleared search).
    void temizle();

    // The discount captions of the settings (seven, in order).
    void iskontoBasliklari(const QStringList &basliklar);
    // A label or field of the panel shown or hidden by the user's column layout; the groups whose
    // fields are all hidden then hide with them (gruplariDuzenle).
    void alanGorunur(const QString &ad, bool gorunur);
    void gruplariDuzenle();

private:
    QPlainTextEdit *m_memBilgi = nullptr;
};
