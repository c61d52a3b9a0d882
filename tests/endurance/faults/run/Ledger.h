#pragma once

#include "core/data/Folders.h"

#include <QMap>

/// What a tablet's files must hold, kept outside the application.
class Ledger
{
public:
    /// The protocol that is being worked on.
    struct Protocol {
        /// Empty until its work file has been seen.
        QString fileId;
        /// One for each page from the first on, saved or not.
        QStringList entries;
        /// How many of them the application has had every chance to save.
        qsizetype promised = 0;
        bool brokenOff = false;
        bool closed = false;
        bool finishing = false;
        /// A second protocol, made beside it only to be discarded: its tenant, its file id once
        /// seen, and whether the discard has ended.
        QString spareTenant;
        QString spare;
        bool discarded = false;
    };

    Ledger(const Folders& folders, const QString& dataFolder, const QByteArray& ModuleKey);

    Protocol protocol;
    int delivered = 0;

    enum class Moment {
        AnyTime,
        /// Once the application has started: a cut between the publishing of an archive and the
        /// clearing away of its protocol has been mended then.
        Started,
    };

    /// Compares the files of an application that is at rest or dead with the above, and throws a
    /// Failure if anything is lost. A protocol that is found delivered is booked as such.
    void inspect(Moment moment = Moment::AnyTime);
    /// Whether the protocol is archived and its work file is still there.
    bool isArchivedInWork() const;
    /// After an inspection, for an application that has lost its memory: drops the unsaved entries.
    void forgetUnsaved() { protocol.entries.resize(protocol.promised); }
    /// Whether the spare protocol's work file is there, which lists it.
    bool spareInWork() const;
    /// Throws a Failure unless the stores and the database read back whole.
    void inspectStores() const;

    /// From now on the offline copies, and the protocol in work as it is, must never change.
    void freeze();

private:
    void findWorkFile();
    void inspectWork();
    void inspectArchive(const QString& path) const;
    void inspectDelivery();
    void freezeFolder(const QString& folder);
    QByteArray contentOf(const QString& path) const;

    Folders m_folders;
    QString m_dataFolder;
    QByteArray m_moduleKey;
    QMap<QString, QByteArray> m_frozen;
};
