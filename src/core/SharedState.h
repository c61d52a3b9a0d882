#pragma once

#include "core/data/AddressBook.h"

// The groups of state that the root object holds, one for each owner.

/// Who the application is and which of the device's accounts it serves. "Start" sets it afresh
/// until JumpStart is set.
struct Identity {
    static constexpr int InstanceMax = 10;
    static inline const QString App = "quartello";
    static inline const QString SHO = "Quartello";

    QString Version;
    QString AppTitel = "MARVONEX";
    /// Empty for the first account, else its number.
    QString Instance;
    QString MultiSwitchString;
    /// " (<label of the chosen account>)" after the account switch.
    QString MultiSwitchUser;

    static QString instanceName(int number) { return number > 0 ? QString::number(number) : ""; }
    QString AppBasis() const { return App + Instance; }
    QString AppBasisPath() const { return AppBasis() + '/'; }
    QString AppSHO() const { return SHO + Instance; }
};

/// The registration of this tablet, and its user.
struct Account {
    int VermieterIdd = 0;
    QString VermieterIddName;
    int TabIdd = 0;
    QString AmfURL;
    QString MacAdr;
    QString SinglePin;
    QString UserVorname;
    QString UserNachname;
    QString UserEmail;
    QString UserTelefon;
    QString UserSex;
    QString PassUse;
    QString Pass;
    /// The password has been entered since the launch.
    bool PassReady = false;
};

/// What the landlord's server has said.
struct ServerSettings {
    QString Update;
    bool UpdateUpl = false;
    QString MessageIdd;
    QString Message;
    bool UseAdressen = true;
    bool UseLeererMieter = false;
    FtpSettings ftp;
};

/// What there is to choose from, and what was chosen.
struct SelectionState {
    ColumnMap columns;
    AddressBook Adressen;
    QList<TemplateRow> Protokolle;
    QList<InWorkRow> InWork;
    /// There are protocols in work.
    bool NeuAlt = false;

    AddressRecord Mieter;
    bool LeerMieter = false;

    QString SearchStringA;
    QString SearchStringP;
    QString SearchStringI;
    int DefaultRBGroup1Value = 1;
};
