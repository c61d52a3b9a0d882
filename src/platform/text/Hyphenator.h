#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

/// German hyphenation for texts that are shown, with the patterns of libhyphen dictionaries. It
/// puts a soft hyphen (U+00AD) at each syllable boundary of the longer words; a line may break
/// there, and then a hyphen is drawn. Given several dictionaries, it breaks only where all of them
/// agree: each set of patterns misplaces the joints of other compounds. Nothing that is stored,
/// typed, searched or sent passes through it. The screen and the PDF module share one, from their
/// own threads.
class Hyphenator
{
public:
    enum class Format { Plain, Markup };

    /// Reads the patterns in the background. Without all of them, texts stay as they are.
    explicit Hyphenator(const QStringList& patternFiles);
    Hyphenator();
    ~Hyphenator();
    Hyphenator(const Hyphenator&) = delete;
    Hyphenator& operator=(const Hyphenator&) = delete;

    /// The dictionaries that the program uses: hyphen-de's, and one that the build makes from the
    /// experimental patterns of texlive-lang-german for the reformed spelling and that lies beside
    /// the program. Measured on a hand-checked list of long words of handovers, each puts wrong
    /// breaks into compounds where the other is right; where both agree, and with the few
    /// corrections of `syllables::corrected`, none is wrong. With the standard reformed patterns
    /// in place of the experimental ones, joints such as "Boi-le-rent-kal-kung" came through; all
    /// three together are as right and miss more.
    static QStringList defaultPatternFiles();

    /// Whether a word between blanks is an e-mail or web address, which a hyphen would falsify.
    static bool isAddress(QStringView token);

    /// In markup, tags and entities are left alone. A text that holds a soft hyphen already is
    /// left as its author hyphenated it.
    QString hyphenated(const QString& text, Format format = Format::Plain) const;

    /// Hyphenates the words of all these texts in the background, in one pass, so that showing them
    /// later costs only a look-up. Meant for a template's texts.
    void prepare(QStringList texts, Format format = Format::Plain) const;

    struct Patterns;

private:
    using Dictionaries = std::vector<std::unique_ptr<const Patterns>>;
    const Dictionaries& patterns() const;
    /// Hyphenates those words that are not known yet and keeps them.
    void learn(const QStringList& words) const;

    /// Empty where one of them could not be read.
    std::shared_future<std::shared_ptr<const Dictionaries>> m_patterns;
    mutable std::mutex m_mutex;
    /// Each word that has been asked for, with its soft hyphens.
    mutable QHash<QString, QString> m_words;
    /// Each text that has been asked for, by format, hyphenated: a page asks for its texts again on
    /// every visit.
    mutable std::array<QHash<QString, QString>, 2> m_texts;
    mutable std::vector<std::future<void>> m_preparations;
};
