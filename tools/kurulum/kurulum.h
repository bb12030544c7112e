#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The installation tool: writes a consistent "Ayarlar.ini" for one installation of the client,
// with the client's own settings code (app/core/settings.h), and reads it back the way the client
// does before it reports success.
//
// arguments are the command-line arguments without the program's name; defaultFolder is where the
// file goes when no --klasor is given (the client's folder). Secrets may come on input as
// "ad=değer" lines (--gizli-girdi); they are never written to output or errors. Answers the
// program's exit code: 0 on success, 1 when the input is refused or the file cannot be written.
int kurulumCalistir(const QStringList &arguments, const QString &defaultFolder, QTextStream &input, QTextStream &output,
                    QTextStream &errors);
