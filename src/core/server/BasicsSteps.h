#pragma once

#include "platform/amf/ResultRecord.h"

#include <optional>

class MainController;
class MyURLLoader;
struct TemplateRow;

/// Fetches and stores what the tablet needs for the day: the landlord's and the user's data, the
/// templates, the PDF module, the uploader's settings and the resource kits.
class BasicsSteps
{
public:
    explicit BasicsSteps(MainController& root)
        : m_root(root)
    {
    }

    void Basics();
    void BasicProt();
    void BasicPDF();
    void BasicUploader();
    void BasicPass();
    void BasicsResLoop1();
    void BasicsResLoop2();

private:
    void LoadBasicDone(const ResultRecord& answer);
    std::optional<TemplateRow> storeTemplate(const QString& number);
    MyURLLoader& download(const QString& path, const QString& doNotSave, const QString& next);
    void goOnIfStored(const QString& path, const QString& next);

    MainController& m_root;
    ResultRecord m_answer;
    /// The addresses of the kits that are still to be looked at.
    QStringList m_kits;
};
