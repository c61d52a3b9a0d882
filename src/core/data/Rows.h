#pragma once

#include <QString>

// The rows of the local database. Members are named after the columns.

/// An address entered on this tablet.
struct OwnAddress {
    int Idd = 0;
    QString PER_VORNAME;
    QString PER_NAME1;
    QString PER_STRASSE;
    QString PER_PLZORT;
    QString PER_ORT;
    QString PER_TELEFON;
    QString PER_EMAIL;
    QString KONTONUMMER;
    QString BANKLEITZAHL;
};

struct TemplateRow {
    QString Idd;
    QString Titel;
    QString Datei;
    QString Version;
    QString FileId;

    bool operator==(const TemplateRow&) const = default;
};

struct InWorkRow {
    int Idd = 0;
    QString ProtokollName;
    QString ProtokollVersion;
    QString ProtokollDatei;
    QString ProtokollDateiWork;
    QString PER_VORNAME;
    QString PER_NAME1;
    QString PER_STRASSE;
    QString PER_PLZORT;
    QString PER_ORT;
    QString Datum;
    QString ProtokollFileId;

    bool operator==(const InWorkRow&) const = default;
};

struct Landlord {
    QString Titel;
    QString TitelZusatz;
    QString Strasse;
    QString PLZ;
    QString Wohnort;
    QString Telefon;
    QString Email;
    QString EmailForm;
    QString KontaktVorname;
    QString KontaktNachname;
    QString StringTable; ///< Names the columns of the landlord's addresses.

    bool operator==(const Landlord&) const = default;
};

/// The registration of this tablet.
struct TabRow {
    int VermieterIdd = 0;
    QString VermieterIddName;
    int TabIdd = 0;
    QString AmfURL;
    QString UserVorname;
    QString UserNachname;
    QString PassUse;
    QString Pass;
};

/// How the uploader app reaches the landlord's server.
struct FtpSettings {
    QString FtpHost;
    QString FtpPort;
    QString FtpUserFast;
    QString FtpPassFast;
    QString FtpUserAll;
    QString FtpPassAll;
    QString FtpFirstStart;
    QString FtpReStart;

    bool operator==(const FtpSettings&) const = default;
};
