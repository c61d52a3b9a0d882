#pragma once

#include "engine/pdf/PdfOrder.h"
#include "platform/pdf/PdfWriter.h"

#include <QJSValue>
#include <QObject>

/// The object `pdf` of a PDF module, and its only way to the world outside its engine.
/// docs/PDF_MODULE.md describes the calls; one that fails throws an error in the module.
class ScriptWriter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)

public:
    ScriptWriter(const PdfOrder& order, std::stop_token stop);

    /// Drops all that was drawn.
    Q_INVOKABLE void startOver();

    double width() const { return PdfWriter::pageSize.width(); }
    double height() const { return PdfWriter::pageSize.height(); }

    Q_INVOKABLE void setTitle(const QString& title);
    Q_INVOKABLE void addPage();
    Q_INVOKABLE void selectPage(int index);
    Q_INVOKABLE int pageCount() const { return m_writer->pageCount(); }

    Q_INVOKABLE double textWidth(const QString& text, const QJSValue& font);
    Q_INVOKABLE QJSValue wrap(const QString& text, const QJSValue& font, double width);
    Q_INVOKABLE void text(double x, double y, const QString& text, const QJSValue& font);

    Q_INVOKABLE void rectangle(const QJSValue& frame, const QJSValue& paint, double radius = 0);
    Q_INVOKABLE void circle(double x, double y, double radius, const QJSValue& paint);
    Q_INVOKABLE void lines(const QJSValue& strokes, const QJSValue& paint);

    Q_INVOKABLE QJSValue photo(const QString& address);
    Q_INVOKABLE QJSValue kitPicture(const QString& name);
    Q_INVOKABLE void picture(const QJSValue& picture, const QJSValue& frame);

    Q_INVOKABLE void save();

private:
    template <class Action>
    auto guarded(Action action) -> decltype(action());
    QJSValue offer(PdfPicture picture, QSize size);

    const PdfOrder& m_order;
    const std::stop_token m_stop;
    std::optional<PdfWriter> m_writer{std::in_place, *m_order.hyphenator};
    /// A module knows a picture by its index here, never by a path.
    std::vector<PdfPicture> m_pictures;
};
