#pragma once

#include "platform/sinir.h"
#include "widgets/grid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// Small builders of order management's windows: a grid with its view named, a button, a menu item,
// a grid's pop-up menu. Every widget gets its given name as objectName.
namespace arayuz {

inline Grid *grid(QWidget *ust, const QString &ad, const QString &gorunumAdi)
{
    auto *g = new Grid(ust);
    g->setObjectName(ad);
    g->tableView()->setObjectName(gorunumAdi);
    return g;
}

inline QPushButton *dugme(QWidget *ust, const QString &ad, const QString &baslik)
{
    auto *d = new QPushButton(baslik, ust);
    d->setObjectName(ad);
    d->setAutoDefault(false);
    return d;
}

inline QAction *menuOgesi(QMenu *menu, const QString &ad, const QString &baslik)
{
    QAction *e = menu->addAction(baslik);
    e->setObjectName(ad);
    return e;
}

// The grid's pop-up menu opens where the table was right-clicked.
inline QMenu *acilirMenu(QWidget *sahip, Grid *g, const QString &ad)
{
    auto *menu = new QMenu(sahip);
    menu->setObjectName(ad);
    g->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(g->tableView(), &QWidget::customContextMenuRequested, sahip,
                  [g, menu](const QPoint &yer) { menu->popup(g->tableView()->viewport()->mapToGlobal(yer)); });
    return menu;
}

} // namespace arayuz
