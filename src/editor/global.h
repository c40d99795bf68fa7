#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The state every command shares, from start-up to the end of the program.
// One instance, owned by the main window and handed down by reference.
struct Global {
    QString Programmpfad;                             // settings folder, with a trailing separator
    QString Windowspfad;                              // system folder, with a trailing separator
    QString Dateipfad;                                // full path of the document
    QString Text_geaendert = QStringLiteral("false"); // "true" or "false"
    QString Letztes_Verzeichnis;                      // folder to change back to after a failure
    int Filter_Oeffnen = 1;
    int Filter_Speichern = 1;
    int Abgebrochen = 0; // 1: the print dialog was cancelled
    QString Browserpfad;
    std::array<QString, 5> Weitere_Browser;
    quint32 Letzte_Farbe = 8421504;
    QString Farbwahl;
    QString Farbnamen_benutzen;
    QString Pfadtext;
    QString Kopierwahl;
    QString Suchtext;
    int Kopien = 0;
    QString Markiert_drucken;
    QString Hilfe_Thema;
    QString Anwendername;

    bool modified() const { return Text_geaendert == QLatin1String("true"); }
    void setModified(bool value) {
        Text_geaendert = value ? QStringLiteral("true") : QStringLiteral("false");
    }
};
