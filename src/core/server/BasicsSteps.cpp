#include "core/server/BasicsSteps.h"

#include "core/MainController.h"
#include "core/data/Fields.h"
#include "core/data/UploaderConfig.h"
#include "core/server/Remote.h"
#include "core/startup/AccountStore.h"
#include "core/startup/StartupActions.h"
#include "core/text/Values.h"
#include "core/updates/Updates.h"
#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/SignedModule.h"
#include "platform/Zlib.h"
#include "platform/files/Files.h"
#include "platform/store/Store.h"

#include <QFileInfo>

namespace {

// The server sends "0" for no kit; nothing this short is an address.
constexpr int longestNonAddress = 10;

std::optional<PlainName> fileNameIn(const QString& address)
{
    return PlainName::from(MyURLLoader::nameIn(address.section('?', 0, 0)));
}

/// What fails the signature check may be a guest network's page, or cut off without a sign of it.
/// It never takes the place of a file that passes. With nothing to lose it is stored all the same:
/// the start-up goes on, and whoever needs the file reports it.
void storeSigned(const QString& path, const QByteArray& bytes, const QByteArray& ModuleKey)
{
    if (!signedModule::isSigned(bytes, ModuleKey) && files::exists(path)
        && signedModule::isSigned(files::read(path), ModuleKey))
        throw Failure("the download for " + path + " fails the signature check");
    files::replace(path, bytes);
}

} // namespace

void BasicsSteps::Basics()
{
    m_root.setStatus("System LoadBasics");
    startup::showTitle(m_root, m_root.identity.AppTitel);
    if (!m_root.Online || m_root.JumpStart)
        return m_root.steps.jumpAndHold("BasicsDB");
    remote::call(m_root, "app.LoadBasic", remote::Pin::Sent,
                 [this](const ResultRecord& answer) { LoadBasicDone(answer); });
}

void BasicsSteps::LoadBasicDone(const ResultRecord& answer)
{
    m_answer = answer;
    ServerSettings& server = m_root.server;
    server.MessageIdd = answer.text("MessageIdd");
    server.Message = answer.text("Message");
    server.ftp = remote::ftpSettings(answer);
    server.Update = answer.text("Update");
    server.UpdateUpl = answer.isTrue("UpdateUpl");

    AccountStore(m_root).takeUser(answer);
    m_root.LocalMemory().flush();
    m_root.landlord =
        fields::read(fields::landlord, [&](const char* key) { return answer.text(key); });
    m_root.DBConnect.replaceLandlord(m_root.account.VermieterIdd, m_root.account.VermieterIddName,
                                     m_root.landlord);

    const auto goOn = [this] {
        m_root.Loading->Run();
        m_root.steps.jumpAndHold("BasicProt");
    };
    if (updates::isDue(m_root) && m_root.LI("DoNotCheckUpdate") != "1")
        updates::offer(m_root, goOn);
    else
        goOn();
}

void BasicsSteps::BasicProt()
{
    startup::runOrGiveUp(m_root, [this] {
        m_root.setStatus("System LoadProt");
        m_kits.clear();
        QList<TemplateRow> templates;
        // An answer cannot hold more templates than keys, whatever it claims.
        const auto count =
            std::min<qsizetype>(m_answer.integer("ProtokollAnzahl"), m_answer.size());
        for (qsizetype index = 0; index < count; ++index) {
            const QString number = QString::number(index);
            const auto row = storeTemplate(number);
            if (!row)
                continue;
            templates += *row;
            const QString kit = m_answer.text("ProtokollResourceKit" + number);
            if (kit.size() > longestNonAddress && fileNameIn(kit))
                m_kits += kit;
        }
        // The rows come last, so that none of them is ever without its file.
        m_root.DBConnect.replaceTemplates(templates);
        m_root.selection.Protokolle = templates;
        m_root.steps.jumpAndHold("BasicPDF");
    });
}

std::optional<TemplateRow> BasicsSteps::storeTemplate(const QString& number)
{
    const auto text = [&](const QString& key) { return m_answer.text("Protokoll" + key + number); };
    QString path;
    QByteArray document;
    try {
        path = m_root.folders().protocol() / PlainName(text("Datei"));
        document = zlib::inflate(m_answer.bytes("ProtokollDateiDump" + number));
    } catch (const Failure& failure) {
        trace(Failure(QString("template %1 is left out: %2").arg(number, failure.message())));
        return std::nullopt;
    }
    files::replace(path, document);
    return {{text("Idd"), text("Titel"), text("Datei"), text("Version"),
             values::withoutXml(text("Datei"))}};
}

void BasicsSteps::BasicPDF()
{
    m_root.setStatus("System LoadPDF");
    const QString address = std::exchange(m_answer, ResultRecord()).text("ProtokollPdfTools");
    const Folders folders = m_root.folders();
    if (!startup::needsFetching(m_root, folders.pdfModule()))
        return m_root.steps.jumpAndHold("BasicUploader");
    const auto name = fileNameIn(address);
    if (!name)
        return goOnIfStored(folders.pdfModule(), "BasicUploader");
    const PlainName module(QFileInfo(name->text()).completeBaseName() + ".mod");
    download(folders.pdftools() / module, "DoNotSavePdf", "BasicUploader")
        .post(address, 'l' + remote::cacheBreaker().toLatin1());
}

void BasicsSteps::BasicUploader()
{
    startup::runOrGiveUp(m_root, [this] {
        m_root.setStatus("System LoadUploader");
        m_root.DBConnect.replaceUploader(m_root.account.VermieterIdd, m_root.server.ftp,
                                         *m_root.Cry);
        uploaderConfig::write(m_root.folders().uploaderConfig(), m_root.server.ftp);
        m_root.steps.runOn();
    });
}

void BasicsSteps::BasicPass()
{
    m_root.setStatus("System AskPass");
    startup::askPassword(m_root, "BasicsResLoop1");
}

void BasicsSteps::BasicsResLoop1()
{
    m_root.steps.jumpAndHold(m_kits.isEmpty() ? "Adressen" : "BasicsResLoop2");
}

void BasicsSteps::BasicsResLoop2()
{
    m_root.setStatus("System LoadRES");
    const QString address = m_kits.takeFirst();
    const QString path = m_root.folders().res() / *fileNameIn(address);
    if (startup::needsFetching(m_root, path))
        download(path, "DoNotSaveRes", "BasicsResLoop1").get(address);
    else
        m_root.steps.jumpAndHold("BasicsResLoop1");
}

/// A loader whose bytes replace `path`, unless the switch `doNotSave` is on, before step `next`.
MyURLLoader& BasicsSteps::download(const QString& path, const QString& doNotSave,
                                   const QString& next)
{
    const auto goOn = [this, next] { m_root.steps.jumpAndHold(next); };
    const auto failed = [this, path, next] { goOnIfStored(path, next); };
    const auto store = [=, this](const QByteArray& bytes) {
        if (m_root.LI(doNotSave) == "1")
            return goOn();
        background::run(
            m_root.steps.owner(),
            [path, bytes, key = m_root.platform.settings.ModuleKey] {
                storeSigned(path, bytes, key);
            },
            goOn,
            [failed](const Failure& failure) {
                trace(failure);
                failed();
            });
    };
    return remote::loader(m_root, store, failed);
}

void BasicsSteps::goOnIfStored(const QString& path, const QString& next)
{
    if (files::exists(path))
        m_root.steps.jumpAndHold(next);
    else
        m_root.AlertSystem->open("OnlineFehler2");
}
