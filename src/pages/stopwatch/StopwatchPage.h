#pragma once

#include "pages/PageView.h"
#include "platform/time/Timer.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

#include <span>

/// Counts whole seconds on from a stored count.
class StopwatchPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* TI MEMBER TI CONSTANT)
    Q_PROPERTY(Button* ButStart MEMBER ButStart CONSTANT)
    Q_PROPERTY(Button* ButStop MEMBER ButStop CONSTANT)
    Q_PROPERTY(Button* ButReset MEMBER ButReset CONSTANT)
    Q_PROPERTY(double ST READ ST NOTIFY changed)
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)

public:
    struct Type {
        int typ;
    };
    static std::span<const Type> types();

    StopwatchPage(const PageSetup& setup, const Type&);

    Label* const TI = add<Label>("TI");
    Button* const ButStart = add<Button>("ButStart");
    Button* const ButStop = add<Button>("ButStop");
    Button* const ButReset = add<Button>("ButReset");

    /// The full count of seconds; what is shown starts again after 24 hours.
    double ST() const { return m_seconds; }
    /// What is no duration counts as 0.
    void SetTimer(double seconds);
    bool isRunning() const { return T->isRunning(); }

signals:
    void changed();

private:
    void TiStart();
    void TiStop();
    void TiReset();

    Timer* const T;
    double m_seconds = 0;
};
