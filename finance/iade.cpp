/*
 * Registers a return request through a stored procedure and opens the system browser on the page
 * for the number it hands back. The tab page calls IadeIstekKaydet from showEvent inside
 * sinir::calistir. It then builds the address from the IadeUrl setting with iadeSayfasiAdresi and
 * opens nothing when the number is 0.
 */
#include "finance/iade.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/query.h"
#include "platform/sinir.h"
#include "widgets/tarayici.h"

#include <QFont>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

int IadeIstekKaydet(db::Connection &dbSirket, const TProgramUser &user)
{
    const bool plasiyer = user.plasiyer();
    db::StoredProc sp(dbSirket, SpIadeIstekKaydet);
    sp.addParam(QStringLiteral("@CARIKOD"), db::Type::Text, db::Direction::Input, user.CariKodu);
    sp.addParam(QStringLiteral("@ROLE"), db::Type::Text, db::Direction::Input, user.IadeYetki);
    // A representative is identified by his representative code and an empty name; anyone else by
    // the terminal number as text and the customer name.
    sp.addParam(QStringLiteral("@KULLID"), db::Type::Text, db::Direction::Input,
                plasiyer ? user.PlasiyerKodu : QString::number(user.TerninalNo));
    sp.addParam(QStringLiteral("@KULLISIM"), db::Type::Text, db::Direction::Input,
                plasiyer ? QString(QLatin1String("")) : user.Cariisim);
    sp.addParam(QStringLiteral("@PLASIYERMI"), db::Type::Boolean, db::Direction::Input, plasiyer);
    // The output parameter is seeded with 0; after execProc its value is the request number read
    // back below.
    sp.addParam(QStringLiteral("@IADENO"), db::Type::Integer, db::Direction::Output, 0);
    sp.execProc();
    return sp.output(QStringLiteral("IADENO")).toInt();
}

QUrl iadeSayfasiAdresi(const QString &iadeUrl, int iadeNo)
{
    return tarayici::adres(iadeUrl, QString(), {{QStringLiteral("iadegirisid"), QString::number(iadeNo)}});
}

TIadeSayfasi::TIadeSayfasi(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabIade"));
    auto *duzen = new QVBoxLayout(this);
    lblIade = new QLabel(QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), this);
    lblIade->setObjectName(QStringLiteral("lblIade"));
    lblIade->setAlignment(Qt::AlignCenter);
    lblIade->setWordWrap(true);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSize(20);
    lblIade->setFont(yazi);
    duzen->addWidget(lblIade);
}

void TIadeSayfasi::showEvent(QShowEvent *event)
{
    // The base handler runs before the spontaneous check, so every show still reaches QWidget.
    QWidget::showEvent(event);
    // The main window coming back from the task bar is no new showing of the tab.
    if (event->spontaneous())
        return;
    sinir::calistir(this, [&] { TabIadeShow(); });
}

void TIadeSayfasi::TabIadeShow()
{
    const int iadeNo = IadeIstekKaydet(m_context.dataModul().dbSirket(), m_context.user());
    // A 0 result opens no page. Otherwise, for example, number 57 gives the IadeUrl address with
    // iadegirisid=57.
    if (iadeNo == 0)
        return;
    tarayici::sistemdeAc(iadeSayfasiAdresi(m_context.properties().IadeUrl, iadeNo));
}
