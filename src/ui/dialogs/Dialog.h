#pragma once

#include "platform/Failure.h"
#include "ui/tree/View.h"

class DialogLayer;

/// One opening of a dialog. It answers at most once, and whoever waits for the answer waits on
/// this object, so a wait can neither outlive the opening nor catch another one's answer.
class Dialog : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool modal READ isModal CONSTANT)

public:
    struct Traits {
        /// The application cannot go on without the answer: the dialog comes back as it was when
        /// the BACK key's question, which replaces it, is declined.
        bool awaited = false;
        bool stopsLoading = true;
        /// Takes all touches and the keyboard.
        bool modal = true;
    };

    QString label() const { return m_label; }
    const Traits& traits() const { return m_traits; }
    bool isModal() const { return m_traits.modal; }

    /// `handler` gets the answer, if it takes an argument, unless `owner` is gone by then.
    template <class Handler>
    void onAnswer(const QObject* owner, Handler handler)
    {
        listen(this, &Dialog::AlertReturn, owner, std::move(handler));
    }

    /// Closes without an answer. The members fall silent at once; the object itself lives until
    /// the running handler has returned.
    void close();

signals:
    void AlertReturn(const QString& answer);

protected:
    Dialog(DialogLayer* layer, const QString& label, const Traits& traits);

    void closeAndAnswer(const QString& answer);
    void answerAndClose(const QString& answer);

private:
    DialogLayer& m_layer;
    const QString m_label;
    const Traits m_traits;
};
