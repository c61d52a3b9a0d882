/*
 * Feeds the target each seed unchanged, then 3000 inputs that are a seed altered one to three
 * times. The generator starts from a fixed number, so a run can be repeated with the same inputs,
 * and only a Failure counts as a refusal: any other exception ends the program.
 */
#include "fuzz/support/FuzzTarget.h"

#include <QRandomGenerator>

namespace {

constexpr int inputs = 3000;

void mutate(QByteArray& input, const QByteArray& other, QRandomGenerator& random)
{
    // The position may be one past the last byte, so insertions can append and the bound stays
    // above zero once the input is empty.
    const qsizetype at = random.bounded(input.size() + 1);
    const qsizetype length = 1 + random.bounded(8);
    switch (random.bounded(4)) {
    case 0:
        input.replace(at, 1, QByteArray(1, char(random.generate())));
        break;
    case 1:
        input.remove(at, length);
        break;
    case 2:
        input.insert(at, input.mid(at, length).repeated(random.bounded(100)));
        break;
    default:
        input.insert(at, other.mid(random.bounded(other.size()), length));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const auto application = fuzz::prepare(argc, argv);
    const QByteArrayList seeds = fuzz::seeds();
    // A seed that is refused leads nowhere, so here a Failure ends the program too.
    for (const QByteArray& seed : seeds)
        fuzz::feed(seed);

    QRandomGenerator random(1);
    int taken = 0;
    for (int number = 0; number < inputs; ++number) {
        QByteArray input = seeds[number % seeds.size()];
        for (int changes = 1 + random.bounded(3); changes > 0; --changes)
            mutate(input, seeds[random.bounded(seeds.size())], random);
        taken += fuzz::attempt([&] { fuzz::feed(input); });
    }
    std::printf("%d inputs, of which %d were refused\n", inputs, inputs - taken);
}
