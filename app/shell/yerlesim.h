#pragma once

#include <QString>
#include <QStringList>

class QSettings;
class QWidget;

// The layout store of the main window, named after the company profile code (CompanyBr): the
// ticks of a few check boxes and the column widths of the search grid and of the catalogue
// columns, kept between runs in the user's settings (QSettings, ini form, organisation "velmora").
// It is restored when the window is made and stored when the program closes. A widget that does
// not exist (yet) is left out; a stored value without its widget is kept.
//
// Tests point the store at a folder of their own with
// QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder).
class PropertiesStore
{
public:
    explicit PropertiesStore(QString ad);

    const QString &ad() const { return m_ad; }
    QString dosyaYolu() const;

    void RestoreProperties(QWidget &pencere) const;
    void StoreProperties(const QWidget &pencere) const;

    // The stored check boxes and the grids whose columns keep their widths.
    static const QStringList &OnayKutulari();
    static const QStringList &Kolonlar(); // single columns kept wherever their grid is

private:
    QString m_ad;
};
