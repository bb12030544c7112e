/*
 * Shows the catalogue's supplier names as cards in a modal dialog. The constructor builds the
 * one-column card grid and connects a card click to tedarikciSecildi followed by accept. The first
 * show runs FormShow once, which fills the grid from arama::SqlTedarikciListesi. After that, a
 * released printable key moves the current card through konumla.
 */
#include "catalogue/tedarikci.h"

#include "catalogue/aramasorgulari.h"
#include "db/connection.h"
#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/gridcardview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTedarikci::TfrmTedarikci(db::Connection &baglanti, QWidget *parent) : QDialog(parent), m_baglanti(baglanti)
{
    setObjectName(QStringLiteral("TfrmTedarikci"));
    setWindowTitle(QString::fromUtf8("Tedarikçi Listesi"));
    resize(640, 480);
    auto *yerlesim = new QVBoxLayout(this);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("grdTedarikci"));
    m_grid->setColumns({gridColumn(QStringLiteral("grdTedarikciMarka"), QStringLiteral("MARKA"),
                                   QString::fromUtf8("Tedarikçi"), 180)});
    m_grid->setViewMode(Grid::ViewMode::Cards);
    yerlesim->addWidget(m_grid, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *iptal = new QPushButton(QString::fromUtf8("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    alt->addWidget(iptal);
    yerlesim->addLayout(alt);

    sinir::baglan(iptal, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked index is a view row, and recordOfRow turns it into the row set's record before
    // MARKA is read. The name therefore comes from the record behind the card, not from the view's
    // row number.
    sinir::baglan(m_grid->cardView(), &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const int kayit = m_grid->model()->recordOfRow(index.row());
        Q_EMIT tedarikciSecildi(m_grid->rowSet().text(kayit, QStringLiteral("MARKA")));
        accept();
    });
    m_grid->cardView()->installEventFilter(this);
}

void TfrmTedarikci::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag stops a later show, for example after the window was hidden, from querying again
    // and replacing the grid.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmTedarikci::FormShow()
{
    db::Result sonuc = m_baglanti.execute(arama::SqlTedarikciListesi);
    // When the query returns no row set, the grid gets an empty RowSet instead of reading a
    // missing first element.
    m_grid->setRowSet(sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first()));
}

bool TfrmTedarikci::konumla(const QString &bas)
{
    const db::RowSet &rs = m_grid->rowSet();
    const int sutun = rs.indexOf(QStringLiteral("MARKA"));
    // A row set without a MARKA column, or an empty text, finds nothing. Otherwise the first
    // matching record in row-set order becomes current.
    if (sutun < 0 || bas.isEmpty())
        return false;
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (rs.text(r, sutun).startsWith(bas, Qt::CaseSensitive)) {
            m_grid->setCurrentRecord(r);
            return true;
        }
    }
    return false;
}

void TfrmTedarikci::keyReleaseEvent(QKeyEvent *event)
{
    // The key itself stands for the character: letter keys look for the upper-case letter.
    const int tus = event->key();
    // The 0x20 bound excludes space and control codes. Codes above 0xFFFF, which include Qt's
    // non-character keys such as Escape, never reach QChar.
    if (tus > 0x20 && tus <= 0xFFFF && QChar(tus).isPrint())
        konumla(QString(QChar(tus)));
    QDialog::keyReleaseEvent(event);
}

bool TfrmTedarikci::eventFilter(QObject *watched, QEvent *event)
{
    // A key released over the cards is the window's key.
    if (watched == m_grid->cardView() && event->type() == QEvent::KeyRelease) {
        sinir::calistir(this, [this, event] { keyReleaseEvent(static_cast<QKeyEvent *>(event)); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
