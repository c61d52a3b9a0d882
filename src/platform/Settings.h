#pragma once

#include <QMap>
#include <QString>

/// How this device is set up: the INI file given with --config. The README lists the keys.
struct Settings {
    QString Documents;
    QString Data;
    QString Domain = "localhost";
    QString DomainS = "localhost";
    QByteArray ModuleKey; ///< Decoded from base64.
    QByteArray UpdateKey; ///< Decoded from base64.
    QString AdminCode;
    QString Installer;
    QString PdfViewer;
    QString Nmea;
    QMap<QString, QString> Apps; ///< Commands by package id.

    /// Where the file is looked for when none is named.
    static QString defaultFile();

    /// A missing file gives the defaults; an unreadable one throws a Failure.
    /// Relative paths count from the file's folder.
    static Settings load(const QString& file);
};
