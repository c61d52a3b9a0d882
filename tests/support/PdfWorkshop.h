/*
 * Ties a PdfOrder to a temporary folder, a fresh key pair and a hyphenator that live as long as it
 * does.
 */
#pragma once

#include "engine/pdf/PdfOrder.h"
#include "platform/SignedModule.h"
#include "platform/files/Files.h"
#include "platform/text/Hyphenator.h"

#include <QTemporaryDir>

/// A throwaway folder with all that the making of a PDF needs, and the order for it.
class PdfWorkshop
{
public:
    PdfWorkshop() { files::makeFolder(order.pictureFolder); }

    // Signs with the secret half of the pair whose public half is the order's ModuleKey. Until
    // this is called the folder holds no module.
    void publish(const QByteArray& code) const
    {
        files::replace(order.moduleFile, signedModule::sign(code, m_keys.secretKey));
    }

    // The folder, the keys and the hyphenator must stay declared above `order`: members are
    // initialised in order of declaration, and its initialisers use all three.
    const QTemporaryDir folder;

private:
    const signedModule::KeyPair m_keys = signedModule::makeKeyPair();
    const Hyphenator m_hyphenator;

public:
    PdfOrder order{
        .moduleFile = folder.filePath("pdftools.mod"),
        .ModuleKey = m_keys.publicKey,
        .ProtokollDateiId = "Abnahme",
        .ProtokollFileId = "Abnahme_17",
        .root = {{"ProtokollName", "Wohnungsabnahme"},
                 {"VermieterTitel", "Wohnbau Lindenhof eG"},
                 {"Mieter", QJsonObject{{"PER_VORNAME", "Łukasz"}, {"PER_NAME1", "Yılmaz"}}}},
        .document = {"<Protokoll><General><Raum>Küche</Raum></General></Protokoll>"},
        .pictureFolder = folder.filePath("Abnahme_17"),
        .pdfFile = folder.filePath("Abnahme_17.pdf"),
        .hyphenator = &m_hyphenator,
    };
};
