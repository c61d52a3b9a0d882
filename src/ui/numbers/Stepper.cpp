#include "ui/numbers/Stepper.h"

#include <QRegularExpression>

#include <limits>

namespace {

class CountField : public TextField
{
public:
    CountField(View* parent, const QString& name)
        : TextField(parent, name, Content::Digits)
    {
    }

    void edit(const QString& typed) override
    {
        static const QRegularExpression count(R"(\A[0-9]{0,3}\z)");
        // A count that was stepped or stored beyond three digits can still be shortened.
        if (count.match(typed).hasMatch() || text().startsWith(typed))
            TextField::edit(typed);
        else
            emit textChanged(); // The editor takes back what it already shows.
    }
};

} // namespace

Stepper::Stepper(View* parent, const QString& name)
    : View(parent, name)
    , TXT(add<CountField>("TXT"))
{
    connect(TXT, &TextField::textChanged, this, &Stepper::ValChanged);
    connect(ButStepUp, &ButStepper::MCLICK, this, [this] {
        if (GetStepper() < std::numeric_limits<int>::max())
            stepTo(GetStepper() + 1);
    });
    connect(ButStepDown, &ButStepper::MCLICK, this, [this] {
        if (GetStepper() > 0)
            stepTo(GetStepper() - 1);
    });
}

void Stepper::stepTo(int count)
{
    SetStepper(count);
    emit StepChange();
}
