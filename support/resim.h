#pragma once

#include <QString>

class QLabel;
class QWidget;

// A picture of the support windows (":/errors/<ad>.svg") in a label, drawn at the screen's pixel
// ratio so it stays sharp.
QLabel *destekResmi(QWidget *parent, const QString &objectName, const QString &ad, int boyut);
