/*
 * Runs the due date calculator. The constructor builds the entry boxes, the grid and the result
 * boxes, and starts with today as the base and the due date. The calculation itself lives in the
 * VadeHesabi member; this window only feeds it on focus events and shows its rows. An event filter
 * turns leaving the amount, result or base date box into numTutarExit or dtBAZExit. m_isleniyor
 * keeps those handlers from being started again by the focus moves and message boxes they cause,
 * and m_bazDegisiyor marks that Baz Tarih Değiştir reopened the base box. After each change
 * tabloyuGoster rebuilds the grid from the calculator's rows, and the result boxes show the last
 * row.
 */
#include "finance/frmvade.h"

#include "db/clock.h"
#include "db/rowset.h"
#include "finance/girdikutulari.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/entergecisi.h"
#include "widgets/grid.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Number format for day counts, used by the Gün column and the Ort. Gün box.
const QString GunFormati = QStringLiteral(",0;-,0");

// The focus moves once the focus change under way has ended: a box left for another must not take
// the focus back in the middle of that change.
void odakla(QLineEdit *kutu, bool sec = false)
{
    // A zero-time timer runs once control is back in the event loop; with the box as context, the
    // call is dropped if the box is destroyed first.
    QTimer::singleShot(0, kutu, [kutu, sec] {
        kutu->setFocus();
        if (sec)
            kutu->selectAll();
    });
}

QLineEdit *sonucKutusu(const QString &ad, QWidget *parent)
{
    // Read-only, right-aligned box for a computed figure (Ort. Gün, Toplam).
    auto *kutu = new QLineEdit(parent);
    kutu->setObjectName(ad);
    kutu->setReadOnly(true);
    kutu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return kutu;
}

} // namespace

TFrmVade::TFrmVade(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmVade"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
    setFixedSize(555, 393);

    auto *ana = new QVBoxLayout(this);
    auto *girisler = new QGridLayout;
    dtBAZ = new TarihKutusu(QStringLiteral("dtBAZ"), this);
    dtVade = new TarihKutusu(QStringLiteral("dtVade"), this);
    numTutar = new TutarKutusu(QStringLiteral("numTutar"), this);
    girisler->addWidget(new QLabel(QStringLiteral("Baz Tarihi"), this), 0, 0);
    girisler->addWidget(dtBAZ, 0, 1);
    girisler->addWidget(new QLabel(QStringLiteral("Vade Tarihi"), this), 1, 0);
    girisler->addWidget(dtVade, 1, 1);
    girisler->addWidget(new QLabel(QStringLiteral("Tutar"), this), 1, 2);
    girisler->addWidget(numTutar, 1, 3);
    ana->addLayout(girisler);

    grdVade = new Grid(this);
    grdVade->setObjectName(QStringLiteral("grdVade"));
    grdVade->tableView()->setObjectName(QStringLiteral("grdVadeView"));
    // Sorting is off so the grid rows stay in the calculator's order, since mmSatirSilClick passes
    // the current record to m_hesap.sil as its index.
    grdVade->setSortable(false);
    // The grid takes no focus, so Tab and focus changes move only between the entry boxes that the
    // filter watches.
    grdVade->tableView()->setFocusPolicy(Qt::NoFocus);
    const auto para = [](const char *ad, const char *alan, const QString &baslik) {
        return gridColumn(QLatin1String(ad), QLatin1String(alan), baslik, 95)
            .format(format::ParaFormati)
            .align(Qt::AlignRight | Qt::AlignVCenter);
    };
    grdVade->setColumns({
        gridColumn(QStringLiteral("grdVadeViewVD_VADE"), QStringLiteral("VD_VADE"), QStringLiteral("Vade Tarihi"), 95)
            .format(format::TarihFormati),
        para("grdVadeViewVD_TUTAR", "VD_TUTAR", QStringLiteral("Tutar")),
        para("grdVadeViewVD_TOPLAM", "VD_TOPLAM", QStringLiteral("Toplam")),
        gridColumn(QStringLiteral("grdVadeViewVD_GUN"), QStringLiteral("VD_GUN"), QStringLiteral("Gün"), 60)
            .format(GunFormati)
            .align(Qt::AlignRight | Qt::AlignVCenter),
        gridColumn(QStringLiteral("grdVadeViewVD_ORTVADE"), QStringLiteral("VD_ORTVADE"), QStringLiteral("Adat Tarihi"),
                   95)
            .format(format::TarihFormati),
    });
    ana->addWidget(grdVade, 1);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmVade"));
    mmSatirSil = menu->addAction(QStringLiteral("Satır Sil"));
    mmSatirSil->setObjectName(QStringLiteral("mmSatirSil"));
    grdVade->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(grdVade->tableView(), &QWidget::customContextMenuRequested, this,
                  [this, menu](const QPoint &pos) { menu->popup(grdVade->tableView()->viewport()->mapToGlobal(pos)); });
    sinir::baglan(mmSatirSil, &QAction::triggered, this, &TFrmVade::mmSatirSilClick);

    auto *sonuclar = new QHBoxLayout;
    numOrtGun = sonucKutusu(QStringLiteral("numOrtGun"), this);
    dtOrtVade = new TarihKutusu(QStringLiteral("dtOrtVade"), this);
    // The average due date box is set only by the code.
    dtOrtVade->setReadOnly(true);
    numToplam = sonucKutusu(QStringLiteral("numToplam"), this);
    sonuclar->addWidget(new QLabel(QStringLiteral("Ort. Gün"), this));
    sonuclar->addWidget(numOrtGun);
    sonuclar->addWidget(new QLabel(QStringLiteral("Ort Vade"), this));
    sonuclar->addWidget(dtOrtVade);
    sonuclar->addWidget(new QLabel(QStringLiteral("Toplam"), this));
    sonuclar->addWidget(numToplam);
    ana->addLayout(sonuclar);

    auto *dugmeler = new QHBoxLayout;
    btnBazTarihDegistir = new QPushButton(QStringLiteral("Baz Tarih Değiştir"), this);
    btnBazTarihDegistir->setObjectName(QStringLiteral("btnBazTarihDegistir"));
    btnTemizle = new QPushButton(QStringLiteral("Temizle"), this);
    btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    for (QPushButton *dugme : {btnBazTarihDegistir, btnTemizle, btnKapat})
        dugme->setAutoDefault(false);
    dugmeler->addWidget(btnBazTarihDegistir);
    dugmeler->addWidget(btnTemizle);
    dugmeler->addStretch(1);
    dugmeler->addWidget(btnKapat);
    ana->addLayout(dugmeler);

    sinir::baglan(btnBazTarihDegistir, &QPushButton::clicked, this, &TFrmVade::btnBazTarihDegistirClick);
    sinir::baglan(btnTemizle, &QPushButton::clicked, this, &TFrmVade::btnTemizleClick);
    sinir::baglan(btnKapat, &QPushButton::clicked, this, &QDialog::close);
    // The two result boxes are watched as well; leaving either one runs the same handler as the
    // amount box. dtVade is not watched, so leaving it does nothing by itself.
    for (QWidget *kutu : std::initializer_list<QWidget *>{numTutar, numOrtGun, numToplam, dtBAZ})
        kutu->installEventFilter(this);

    // Opening: today as the base and the due date, no amount, an empty table.
    const QDate bugun = db::Clock::today();
    dtBAZ->setTarih(bugun);
    // The calculator gets the same base as the box, so the two agree before the user changes
    // anything.
    m_hesap.setBazTarihi(bugun);
    girisleriSifirla();
    numToplam->setText(format::number(0, format::ParaFormati));
    numOrtGun->setText(format::number(0, GunFormati));
    dtOrtVade->setTarih(bugun);
    tabloyuGoster();
    enterIleIlerle(this);
}

bool TFrmVade::eventFilter(QObject *watched, QEvent *event)
{
    // A window that goes to the background or a menu that opens is no leaving of the box.
    if (event->type() == QEvent::FocusOut && !m_isleniyor) {
        const Qt::FocusReason neden = static_cast<QFocusEvent *>(event)->reason();
        // Qt gives these reasons when the whole window loses activation or a popup takes the
        // focus; the box itself is not being left then.
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason) {
            if (watched == dtBAZ)
                sinir::calistir(this, [this] { dtBAZExit(); });
            else if (watched == numTutar || watched == numOrtGun || watched == numToplam)
                sinir::calistir(this, [this] { numTutarExit(); });
        }
    }
    // The event is never consumed; the box still loses its focus normally.
    return QDialog::eventFilter(watched, event);
}

void TFrmVade::numTutarExit()
{
    // The guard clears the flag on every return; meanwhile focus-outs caused by a message box are
    // ignored by the filter.
    m_isleniyor = true;
    const auto bitti = qScopeGuard([this] { m_isleniyor = false; });
    const std::optional<double> tutar = numTutar->deger();
    if (!tutar) {
        MesajGoster(GecersizTutarMesaji, MesajDikkat);
        odakla(numTutar, true);
        return;
    }
    const std::optional<QDate> vadeGunu = dtVade->tarih();
    // The due date is required only when something will be added; an amount of 0 or below passes
    // without it and is never added.
    if (*tutar > 0 && !vadeGunu) {
        MesajGoster(GecersizVadeMesaji, MesajDikkat);
        odakla(dtVade, true);
        return;
    }
    // Until the base date is locked it is the box's.
    if (dtBAZ->isEnabled()) {
        const std::optional<QDate> baz = dtBAZ->tarih();
        if (!baz) {
            MesajGoster(GecersizBazTarihiMesaji, MesajDikkat);
            odakla(dtBAZ, true);
            return;
        }
        m_hesap.setBazTarihi(*baz);
        // While the base box is open and rows exist, leaving the amount at 0 applies the new base
        // to those rows: the last row's figures are shown and the table is redrawn, and nothing is
        // added.
        if (!(*tutar > 0) && !m_hesap.satirlar().isEmpty()) {
            sonuclariGoster(m_hesap.satirlar().constLast());
            tabloyuGoster();
        }
    }
    if (*tutar > 0) {
        // ekle may return no row; then the result boxes keep their texts, but the table is still
        // redrawn.
        if (const VadeSatiri *satir = m_hesap.ekle(vadeGunu->startOfDay(), *tutar))
            sonuclariGoster(*satir);
        tabloyuGoster();
    }
    // Any pass that gets this far locks the base; only Baz Tarih Değiştir or Temizle opens it
    // again.
    dtBAZ->setEnabled(false);
    m_bazDegisiyor = false;
    girisleriSifirla();
    odakla(dtVade);
}

void TFrmVade::dtBAZExit()
{
    // Without Baz Tarih Değiştir, leaving the base box does nothing; at opening and after Temizle
    // the base is read at the next numTutarExit instead.
    if (!m_bazDegisiyor)
        return;
    m_isleniyor = true;
    const auto bitti = qScopeGuard([this] { m_isleniyor = false; });
    const std::optional<QDate> baz = dtBAZ->tarih();
    if (!baz) {
        MesajGoster(GecersizBazTarihiMesaji, MesajDikkat);
        odakla(dtBAZ, true);
        return;
    }
    // The focus move is queued, so it happens after the state below is set.
    odakla(dtVade);
    m_bazDegisiyor = false;
    dtBAZ->setEnabled(false);
    m_hesap.setBazTarihi(*baz);
    // The last row's VD_TOPLAM, VD_GUN and VD_ORTVADE fill the result boxes; with no rows they are
    // left as they were.
    if (!m_hesap.satirlar().isEmpty())
        sonuclariGoster(m_hesap.satirlar().constLast());
    tabloyuGoster();
}

void TFrmVade::btnBazTarihDegistirClick()
{
    // The flag lets dtBAZExit act when the user leaves the box.
    m_bazDegisiyor = true;
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus();
}

void TFrmVade::btnTemizleClick()
{
    // The flag keeps the focus move to dtBAZ below from running numTutarExit for the box that
    // loses the focus.
    m_isleniyor = true;
    const auto bitti = qScopeGuard([this] { m_isleniyor = false; });
    m_hesap.temizle();
    tabloyuGoster();
    girisleriSifirla();
    numToplam->setText(format::number(0, format::ParaFormati));
    numOrtGun->setText(format::number(0, GunFormati));
    dtOrtVade->setTarih(db::Clock::today());
    // The base box is opened without m_bazDegisiyor, so the new base is read by the next
    // numTutarExit, as at opening.
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus();
}

void TFrmVade::mmSatirSilClick()
{
    const int kayit = grdVade->currentRecord();
    if (kayit < 0)
        return;
    // The current record is used directly as the calculator's row index.
    m_hesap.sil(kayit);
    // The totals follow the rows left; with none left they keep what they showed.
    if (!m_hesap.satirlar().isEmpty())
        sonuclariGoster(m_hesap.satirlar().constLast());
    tabloyuGoster();
    // After the redraw, the first row, if any, becomes current.
    if (grdVade->rowCount() > 0)
        grdVade->setCurrentRecord(0);
}

void TFrmVade::sonuclariGoster(const VadeSatiri &satir)
{
    numToplam->setText(format::number(satir.VD_TOPLAM, format::ParaFormati));
    // VD_GUN is stored as whole days and widened to double for format::number.
    numOrtGun->setText(format::number(double(satir.VD_GUN), GunFormati));
    dtOrtVade->setTarih(satir.VD_ORTVADE);
}

void TFrmVade::girisleriSifirla()
{
    dtVade->setTarih(db::Clock::today());
    numTutar->setDeger(0);
}

void TFrmVade::tabloyuGoster()
{
    // The row set is built anew on each call from the calculator's rows, one cell per column in
    // this order; INC_KEYNO has no grid column.
    db::RowSet satirlar({QStringLiteral("INC_KEYNO"), QStringLiteral("VD_VADE"), QStringLiteral("VD_TUTAR"),
                         QStringLiteral("VD_TOPLAM"), QStringLiteral("VD_GUN"), QStringLiteral("VD_ORTVADE")});
    for (const VadeSatiri &s : m_hesap.satirlar()) {
        satirlar.appendInteger(s.INC_KEYNO);
        satirlar.appendCell(s.VD_VADE);
        satirlar.appendReal(s.VD_TUTAR);
        satirlar.appendReal(s.VD_TOPLAM);
        satirlar.appendInteger(s.VD_GUN);
        satirlar.appendCell(s.VD_ORTVADE);
    }
    satirlar.squeeze();
    grdVade->setRowSet(std::move(satirlar));
}

void VadeHesapla(QWidget *parent)
{
    // Runs modally on the stack, so closing the window drops all rows.
    TFrmVade pencere(parent);
    runModal(pencere);
}
