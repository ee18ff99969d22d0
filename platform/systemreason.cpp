// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemreason.h"

#include "errorname.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>

namespace {
struct Reason {
    int error;
    const char* text;
};

// The reasons a load or a save of a game file can meet; any other keeps the
// C library's name for it. The error numbers are the C library's; on Windows
// the system's own errors are mapped onto them (windows/windowscalls.cpp).
constexpr std::array Reasons = {
    Reason{ENOENT, QT_TRANSLATE_NOOP("SystemReason", "Datei oder Ordner nicht gefunden")},
    Reason{ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "Ein Teil des Pfades ist kein Ordner")},
    Reason{EACCES, QT_TRANSLATE_NOOP("SystemReason", "Zugriff verweigert")},
    Reason{EPERM, QT_TRANSLATE_NOOP("SystemReason", "Vorgang nicht erlaubt")},
    Reason{EISDIR, QT_TRANSLATE_NOOP("SystemReason", "Ist ein Ordner")},
    Reason{ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "Kein Platz mehr auf dem Datenträger")},
    Reason{EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Speicherkontingent erschöpft")},
    Reason{EFBIG, QT_TRANSLATE_NOOP("SystemReason", "Datei zu groß")},
    Reason{EROFS, QT_TRANSLATE_NOOP("SystemReason", "Schreibgeschütztes Dateisystem")},
    Reason{EMLINK, QT_TRANSLATE_NOOP("SystemReason", "Zu viele Verknüpfungen")},
    Reason{ELOOP, QT_TRANSLATE_NOOP("SystemReason", "Zu viele Ebenen symbolischer Verknüpfungen")},
    Reason{ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "Dateiname zu lang")},
    Reason{EBUSY, QT_TRANSLATE_NOOP("SystemReason", "Gerät oder Datei belegt")},
    Reason{ETXTBSY, QT_TRANSLATE_NOOP("SystemReason", "Datei wird gerade ausgeführt")},
    Reason{EIO, QT_TRANSLATE_NOOP("SystemReason", "Ein- oder Ausgabefehler")},
    Reason{EMFILE, QT_TRANSLATE_NOOP("SystemReason", "Zu viele offene Dateien")},
    Reason{ENFILE, QT_TRANSLATE_NOOP("SystemReason", "Zu viele offene Dateien im System")},
    Reason{ENOMEM, QT_TRANSLATE_NOOP("SystemReason", "Nicht genug Arbeitsspeicher")},
    Reason{ESTALE, QT_TRANSLATE_NOOP("SystemReason", "Veraltete Dateiverbindung im Netzwerk")},
};
} // namespace

QString SystemReason(int error)
{
    for (const Reason& reason : Reasons)
        if (reason.error == error)
            return QCoreApplication::translate("SystemReason", reason.text);
    return QCoreApplication::translate("SystemReason", "Systemfehler %1 (%2)")
        .arg(error)
        .arg(ErrorName(error));
}

QString NotRegularFileReason()
{
    return QCoreApplication::translate("SystemReason", "Keine reguläre Datei");
}
