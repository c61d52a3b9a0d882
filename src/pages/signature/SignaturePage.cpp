/*
 * Joins a drawing area to its delete button, and sets a tick rate of its own for as long as the
 * page exists.
 */
#include "pages/signature/SignaturePage.h"

#include "core/MainController.h"

namespace {
constexpr int signingTickRate = 120;
} // namespace

std::span<const SignaturePage::Type> SignaturePage::types()
{
    static constexpr Type table[] = {{14}};
    return table;
}

SignaturePage::SignaturePage(const PageSetup& setup, const Type&)
    : PageView(setup)
{
    MyRoot().steps.setTickRate(signingTickRate);
    connect(SignBG, &DrawingArea::SignatureChanged, this, &SignaturePage::SignatureChanged);
    connect(ButDelete, &Button::clicked, SignBG, &DrawingArea::NewSign);
}

SignaturePage::~SignaturePage()
{
    // Goes back to the fixed active rate, not to whichever was set before.
    MyRoot().steps.setTickRate(StepMachine::activeTickRate);
}
