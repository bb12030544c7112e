#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QApplication;
class QCoreApplication;

// The program's entry: everything main() does, so that main.cpp stays a line.
int velmoraMain(int argc, char **argv);

namespace shell {

// Where the program counts as living. In a run these are the program file and its folder; tests
// (and a second installation run from one build) name others with the environment variables
// VELMORA_PROGRAM_PATH / VELMORA_PROGRAM_DIR or the arguments --program-path=... / --program-dir=...
// (an argument wins over the environment).
struct StartOptions
{
    QString programPath; // keys the single-instance rule
    QString programDir;  // holds "Ayarlar.ini" and the program's other files
};
StartOptions startOptions(const QStringList &arguments, const QProcessEnvironment &environment);

// Loads Qt's own Turkish translations (qtbase_tr.qm) from the folder (Qt's translations folder when
// empty). On failure says "Hata : " + the reason with the caution picture and answers false; the
// program goes on in English texts for the kit's built-in buttons.
bool loadTurkishTranslations(QCoreApplication &app, const QString &folder = {});

// Everything after the application object exists: Turkish locale, the single-instance rule, the
// translations, the context and the main window, then the message loop. A second start brings the
// running window forward, says "Program zaten çalışıyor" and ends with 0.
int run(QApplication &app, const StartOptions &options);

} // namespace shell
