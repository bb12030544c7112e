#pragma once

#include "widgets/gridcolumn.h"

#include <QList>
#include <QString>

class QWidget;

// The report grids whose columns the main window makes at run time: the bonus lists of the
// representative pages, the virtual POS list and the delivery-note list. Each is found by the name
// of its view (the grid's name followed by "View"), wherever its page puts it.
struct RaporGridi
{
    QString gorunum; // the view's given name, e.g. "grdPrimView"
    QList<GridColumn> kolonlar;
    QList<GridFooterItem> altlar;
};

const QList<RaporGridi> &RaporGridleri();

// Gives every such grid under the root that has no columns yet its columns and footers. The main
// window runs it on itself when it is made and on each page put in place.
void GridKolonlariOlustur(QWidget &kok);
