#pragma once

#include <QString>
#include <QtPlugin>

#include <memory>

/// Enciphers the values that the application keeps for itself.
class CryptoModule
{
public:
    virtual ~CryptoModule() = default;

    virtual QString enCrypt(const QString& text) const = 0;

    /// Empty for anything that enCrypt() did not make with this key.
    virtual QString deCrypt(const QString& text) const = 0;
};

/// What the module's file offers to the application.
class CryptoPlugin
{
public:
    virtual ~CryptoPlugin() = default;

    /// Nothing if the module cannot work with this key.
    virtual std::unique_ptr<CryptoModule> create(const QByteArray& deviceKey) const = 0;
};

Q_DECLARE_INTERFACE(CryptoPlugin, "quartello.CryptoPlugin/1")
