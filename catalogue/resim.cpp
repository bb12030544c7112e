/*
 * Reads a product's stored pictures from the company database and shows them one per tab in a
 * dialog that can also step through a list of products. ResimHizmeti::resimler fetches the ending
 * and content rows, and coz chooses a Qt image format from the ending and decodes the bytes.
 * TfrmResim rebuilds its tabs from these each time the shown product changes. The caller sets
 * sStok and sIsim, and optionally fquery and fkayit, before the first show, which fills the
 * window. Geri and İleri then move fkayit within fquery.
 */
#include "catalogue/resim.h"

#include "db/connection.h"
#include "db/rowset.h"
#include "platform/sinir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

QList<StokResmi> ResimHizmeti::resimler(const QString &stokKodu) const
{
    // The product code is bound as KOD. A result with no row set gives an empty list.
    const db::Result sonuc =
        m_dbSirket.execute(SqlResim, {{QStringLiteral("KOD"), db::Type::Text, db::Direction::Input, stokKodu}});
    QList<StokResmi> liste;
    if (sonuc.rowSets.isEmpty())
        return liste;
    const db::RowSet &rs = sonuc.first();
    // Column positions are looked up by name once and then reused for every row.
    const int uzanti = rs.column(QStringLiteral("UZANTI"));
    const int bilgi = rs.column(QStringLiteral("BILGI"));
    for (int r = 0; r < rs.rowCount(); ++r)
        liste.append({rs.text(r, uzanti), rs.at(r, bilgi).toByteArray()});
    return liste;
}

ResimGorunumu ResimHizmeti::coz(const StokResmi &resim)
{
    ResimGorunumu g;
    const char *bicim = nullptr;
    // The ending is compared exactly. Any other text, including a lower-case ending, leaves the
    // view with no image and no note. JPG maps to the format name JPEG.
    if (resim.uzanti == QLatin1String("BMP"))
        bicim = "BMP";
    else if (resim.uzanti == QLatin1String("JPG"))
        bicim = "JPEG";
    else if (resim.uzanti == QLatin1String("PNG"))
        bicim = "PNG";
    if (!bicim)
        return g;
    // When a known ending's bytes fail to decode, the image stays null and the note tells the
    // window what to show instead.
    if (!g.resim.loadFromData(resim.bilgi, bicim))
        g.not_ = QStringLiteral("Resim okunamadı: dosya bozuk ya da uzantısına uymuyor.");
    return g;
}

TfrmResim::TfrmResim(db::Connection &dbSirket, QWidget *parent) : QDialog(parent), m_hizmet(dbSirket)
{
    setObjectName(QStringLiteral("TfrmResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));
    resize(720, 560);
    auto *yerlesim = new QVBoxLayout(this);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // The top strip gets a move cursor and this dialog's event filter. eventFilter turns a left
    // press on the strip into a system move.
    Panel3->setCursor(Qt::SizeAllCursor);
    auto *ust = new QHBoxLayout(Panel3);
    ust->setContentsMargins(4, 2, 4, 2);
    ust->addStretch(1);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), Panel3);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // autoDefault is off so that a focused button does not become the dialog's default button for
    // Enter.
    btnTamam->setAutoDefault(false);
    ust->addWidget(btnTamam);
    yerlesim->addWidget(Panel3);
    Panel3->installEventFilter(this);

    auto *baslik = new QHBoxLayout;
    edtKod = new QLineEdit(this);
    edtKod->setObjectName(QStringLiteral("edtKod"));
    edtKod->setReadOnly(true);
    edtIsim = new QLineEdit(this);
    edtIsim->setObjectName(QStringLiteral("edtIsim"));
    edtIsim->setReadOnly(true);
    baslik->addWidget(edtKod, 1);
    baslik->addWidget(edtIsim, 3);
    yerlesim->addLayout(baslik);

    pageResim = new QTabWidget(this);
    pageResim->setObjectName(QStringLiteral("pageResim"));
    yerlesim->addWidget(pageResim, 1);

    auto *alt = new QHBoxLayout;
    btnGeri = new QPushButton(QStringLiteral("Geri"), this);
    btnGeri->setObjectName(QStringLiteral("btnGeri"));
    btnGeri->setAutoDefault(false);
    btnIleri = new QPushButton(QStringLiteral("İleri"), this);
    btnIleri->setObjectName(QStringLiteral("btnIleri"));
    btnIleri->setAutoDefault(false);
    alt->addWidget(btnGeri);
    alt->addStretch(1);
    alt->addWidget(btnIleri);
    yerlesim->addLayout(alt);

    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    sinir::baglan(btnGeri, &QPushButton::clicked, this, &TfrmResim::btnGeriClick);
    sinir::baglan(btnIleri, &QPushButton::clicked, this, &TfrmResim::btnIleriClick);
}

TfrmResim::~TfrmResim() = default;

void TfrmResim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_gosterildi limits FormShow to the first show, so hiding and showing the dialog again keeps
    // the current product and tabs.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmResim::FormShow()
{
    // Stepping needs the list: opened for one product, the window has nothing to step through.
    const bool liste = fquery && fkayit >= 0 && fkayit < fquery->rowCount();
    // The step buttons appear only when fkayit lies inside fquery.
    btnGeri->setVisible(liste);
    btnIleri->setVisible(liste);
    edtKod->setText(sStok);
    edtIsim->setText(sIsim);
    resimleriYukle();
}

void TfrmResim::resimleriYukle()
{
    // Old tabs are removed and their pages deleted first, because removeTab alone leaves the page
    // widget alive.
    while (pageResim->count() > 0) {
        QWidget *sayfa = pageResim->widget(0);
        pageResim->removeTab(0);
        delete sayfa;
    }
    // Pictures are read for the code in edtKod, so FormShow and adim set that edit before calling
    // here.
    const QList<StokResmi> resimler = m_hizmet.resimler(edtKod->text());
    for (int i = 0; i < resimler.size(); ++i) {
        // Tabs are numbered from 1: the first picture gets Page1, Image1 and the caption "Resim
        // 1".
        const int n = i + 1;
        auto *sayfa = new QWidget;
        sayfa->setObjectName(QStringLiteral("Page%1").arg(n));
        auto *l = new QVBoxLayout(sayfa);
        l->setContentsMargins(0, 0, 0, 0);
        auto *image = new QLabel(sayfa);
        // eventFilter recognises a picture click by this "Image" prefix.
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        image->setAlignment(Qt::AlignCenter);
        image->setContextMenuPolicy(Qt::NoContextMenu);
        // An Ignored size policy together with scaled contents makes the picture fit its tab at
        // any size. ImageClick switches between this and the natural size.
        image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        const ResimGorunumu g = ResimHizmeti::coz(resimler.at(i));
        // An unknown ending yields neither an image nor a note, so that tab stays blank.
        if (!g.resim.isNull()) {
            image->setPixmap(QPixmap::fromImage(g.resim));
            image->setScaledContents(true);
        } else if (!g.not_.isEmpty()) {
            image->setText(g.not_);
            image->setWordWrap(true);
        }
        image->installEventFilter(this);
        l->addWidget(image);
        pageResim->addTab(sayfa, QStringLiteral("Resim %1").arg(n));
    }
    if (pageResim->count() > 0)
        pageResim->setCurrentIndex(0);
}

void TfrmResim::adim(int yon)
{
    // With no list, or an empty one, stepping does nothing.
    if (!fquery || fquery->isEmpty())
        return;
    // The row is clamped to the list. For example, with 5 rows and row 4 showing, İleri computes
    // 5, stays at 4 and still reloads that row's pictures.
    fkayit = qBound(0, fkayit + yon, fquery->rowCount() - 1);
    edtKod->setText(fquery->text(fkayit, QStringLiteral("stok_kodu")));
    edtIsim->setText(fquery->text(fkayit, QStringLiteral("stok_adi")));
    resimleriYukle();
}

void TfrmResim::btnGeriClick()
{
    adim(-1);
}

void TfrmResim::btnIleriClick()
{
    adim(1);
}

void TfrmResim::ImageClick(QLabel *image)
{
    // Labels that show a note or nothing have no pixmap, so clicks on them are ignored.
    if (image->pixmap().isNull())
        return;
    // The new mode is the opposite of the current one. Scaled contents with Ignored sizes fits the
    // tab, and unscaled contents with Preferred sizes shows the picture at its own size.
    const bool sigdir = !image->hasScaledContents();
    image->setScaledContents(sigdir);
    image->setSizePolicy(sigdir ? QSizePolicy::Ignored : QSizePolicy::Preferred,
                         sigdir ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    image->adjustSize();
}

bool TfrmResim::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == Panel3) {
            // The borderless strip moves the window as its caption would.
            if (QWindow *pencere = windowHandle())
                pencere->startSystemMove();
            // The press is consumed, so the strip does nothing else with it.
            return true;
        }
        // Only labels whose name starts with "Image" count as pictures; any other widget falls
        // through to the default handling.
        if (auto *image = qobject_cast<QLabel *>(watched); image && image->objectName().startsWith(u"Image")) {
            sinir::calistir(this, [this, image] { ImageClick(image); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
