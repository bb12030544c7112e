#pragma once

#include "catalogue/rehber.h"

#include <QDialog>

class Grid;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

// The lookup window, designed empty: TRehber gives it a caption, a source, the field to return and
// a filter edit with a grid column for every searchable field (TextEditCreate). The user types into
// any filter, presses "Bul", and picks a row with "Tamam", a double click or Enter in the grid.
class TBaseRehberForm : public QDialog
{
    Q_OBJECT

public:
    explicit TBaseRehberForm(db::Connection &dbSirket, QWidget *parent = nullptr);
    ~TBaseRehberForm() override;

    bool fSQL = false; // "Bul" ran at least once
    int fPos = 0;      // filter fields made so far
    QString ReturnField;
    QString ReturnValue; // the picked value; empty when cancelled
    QString TableName;
    QString SortField;
    RehberKisitlari fKisit;
    QString FocusControlName;
    bool fZorunlu = false; // the representative's mandatory choice at start-up

    // A filter field: the grey label "Label"+field ("  "+caption) and the edit named like the field
    // on the left, and a grid column bound to the field.
    void TextEditCreate(const QString &alan, const QString &baslik, int genislik);

    // The main window's colour and the row styles of its grids.
    void gorunumAyarla(const TProperties &ayarlar);

    // The statement "Bul" runs now (fields and filters as they stand).
    RehberSorgusu sorgu() const;
    QStringList alanlar() const { return m_alanlar; }

    Grid *grdRehber() const { return m_grid; }

public Q_SLOTS:
    void btnBulClick();
    void btnEvetClick();
    void btnHayirClick();
    void grdRehberEnter();
    void grdRehberExit();
    void mmRehperClick();

protected:
    void showEvent(QShowEvent *event) override; // FormShow
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Connection &m_dbSirket;
    QWidget *m_pnlLeft = nullptr;
    QPushButton *m_btnBul = nullptr;
    QPushButton *m_btnEvet = nullptr;
    QPushButton *m_btnHayir = nullptr;
    Grid *m_grid = nullptr;
    QMenu *m_menu = nullptr;
    QStringList m_alanlar;
    QList<QLineEdit *> m_filtreler;
};
