#pragma once

#include "server/LandlordFolder.h"

#include <QVariant>

/// The five remote calls: checks who is calling and puts the result together.
class Gateway
{
public:
    /// Status reports are appended to the file `reportFile`.
    Gateway(const LandlordFolder& folder, const QString& reportFile)
        : m_folder(folder)
        , m_reportFile(reportFile)
    {
    }

    /// `operation` is without "app."; download addresses begin with `site`. Throws a Failure for
    /// an unknown operation or a wrong number of arguments.
    QVariantMap call(const QString& operation, const QStringList& arguments, const QString& site);

    /// From now on that call's result has this value under `key`, which may be "PRG.LogoTite".
    /// An invalid value leaves the key out.
    void force(const QString& operation, const QString& key, const QVariant& value);
    void forceNothing() { m_forced.clear(); }

private:
    struct Call {
        ini::Section account;
        QStringList arguments;
        QString site;
    };
    struct Operation;

    static const Operation& find(const QString& operation);

    QVariantMap LoadAdmin(const Call& call) const;
    QVariantMap LoadPreBasic(const Call& call) const;
    QVariantMap LoadBasic(const Call& call) const;
    QVariantMap LoadAdressen(const Call& call) const;
    QVariantMap SendStatus(const Call& call) const;

    const LandlordFolder& m_folder;
    QString m_reportFile;
    QMap<QString, QVariantMap> m_forced;
};
