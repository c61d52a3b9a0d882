#include "platform/text/Hyphenator.h"

#include "platform/text/Syllables.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <hyphen.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>

namespace {

constexpr QChar softHyphen(0x00AD);
/// Shorter words are not worth breaking.
constexpr qsizetype shortestWord = 5;
/// Letters that a syllable keeps at least at the start and at the end of a word and of each part
/// of a compound, as German typesetting has it.
constexpr int leastLetters = 2;

/// Where the address that starts at `at` ends, if one does: a hyphen would falsify it.
std::optional<qsizetype> addressEnd(const QString& text, qsizetype at, bool markup)
{
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace() && !(markup && text[end] == '<'))
        ++end;
    if (Hyphenator::isAddress(QStringView(text).sliced(at, end - at)))
        return end;
    return std::nullopt;
}

/// Calls `found(start, length)` for each word of `text` that may be hyphenated.
template <class Found>
void forEachWord(const QString& text, Hyphenator::Format format, Found found)
{
    const bool markup = format == Hyphenator::Format::Markup;
    qsizetype start = -1;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const QChar c = at < text.size() ? text[at] : QChar(' ');
        const bool startsToken =
            at == 0 || text[at - 1].isSpace() || (markup && text[at - 1] == '>');
        if (const auto end =
                startsToken && !c.isSpace() ? addressEnd(text, at, markup) : std::nullopt) {
            // On at the blank or tag after it.
            at = *end - 1;
            start = -1;
            continue;
        }
        if (c.isLetter()) {
            if (start < 0)
                start = at;
            continue;
        }
        if (start >= 0 && at - start >= shortestWord)
            found(start, at - start);
        start = -1;
        const QChar end = c == '<' ? QChar('>') : c == '&' ? QChar(';') : QChar();
        if (markup && !end.isNull()) {
            const qsizetype close = text.indexOf(end, at);
            at = close < 0 ? text.size() : close;
        }
    }
}

} // namespace

/// The patterns, sorted by the string that each matches, so that a dictionary of just the patterns
/// that some words need can be put together: loading the whole dictionary into libhyphen takes
/// seconds, one for a few hundred words a millisecond. libhyphen matches with an automaton whose
/// states are the beginnings of its patterns, and which states exist changes its answers. So the
/// small dictionary gets every pattern that matches within a word, and for every other piece of the
/// word that begins a pattern one such pattern, which makes the state: the automaton then walks
/// each word as the whole dictionary's does.
struct Hyphenator::Patterns {
    struct Pattern {
        /// What it matches, dots for the word's ends included, without its digits.
        std::string_view match;
        std::string_view line;
        /// Its place in the file, which a dictionary keeps.
        std::size_t order;
        bool operator<(const Pattern& other) const
        {
            return std::tie(match, order) < std::tie(other.match, other.order);
        }
    };
    struct Level {
        /// Settings of the level, such as NOHYPHEN.
        std::string settings;
        std::vector<Pattern> patterns;
    };

    QByteArray file;
    std::string matches;
    std::vector<Level> levels;
    std::size_t longest = 0;

    static bool isSetting(std::string_view line)
    {
        for (std::string_view key : {"LEFTHYPHENMIN", "RIGHTHYPHENMIN", "COMPOUNDLEFTHYPHENMIN",
                                     "COMPOUNDRIGHTHYPHENMIN", "NOHYPHEN"}) {
            if (line.starts_with(key))
                return true;
        }
        return false;
    }

    explicit Patterns(const QString& path)
    {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            return;
        file = source.readAll();
        std::string_view rest(file.constData(), std::size_t(file.size()));
        // The matches are views of one store, which grows while the file is read.
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        bool first = true;
        levels.emplace_back();
        for (std::size_t order = 0; !rest.empty(); ++order) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
                line.remove_suffix(1);
            // Words are looked up one byte a letter.
            if (std::exchange(first, false)) {
                if (line == "ISO8859-1")
                    continue;
                levels.clear();
                return;
            }
            if (line.empty() || line.starts_with('%') || line.starts_with('#'))
                continue;
            if (line == "NEXTLEVEL") {
                levels.emplace_back();
                continue;
            }
            if (isSetting(line)) {
                levels.back().settings.append(line).append("\n");
                continue;
            }
            // A pattern for a changed spelling puts the replacement behind a slash.
            const std::size_t at = matches.size();
            for (char c : line.substr(0, line.find('/'))) {
                if (c < '0' || c > '9')
                    matches += c;
            }
            longest = std::max(longest, matches.size() - at);
            levels.back().patterns.push_back({{}, line, order});
            spans.emplace_back(at, matches.size() - at);
        }
        auto span = spans.begin();
        for (Level& level : levels) {
            for (Pattern& pattern : level.patterns) {
                pattern.match = std::string_view(matches).substr(span->first, span->second);
                ++span;
            }
            std::sort(level.patterns.begin(), level.patterns.end());
            // Of two patterns for one string libhyphen keeps the later, and leaks the other.
            std::vector<Pattern> kept;
            for (std::size_t at = 0; at < level.patterns.size(); ++at) {
                if (at + 1 == level.patterns.size()
                    || level.patterns[at + 1].match != level.patterns[at].match)
                    kept.push_back(level.patterns[at]);
            }
            level.patterns = std::move(kept);
        }
    }

    /// Adds to `chosen` what the automaton needs to walk over `piece`.
    /// Whether any pattern begins with `piece`: if none does, none begins with a longer one.
    static bool choose(const Level& level, std::string_view piece,
                       std::vector<const Pattern*>& chosen)
    {
        const auto from = std::ranges::lower_bound(level.patterns, piece, {}, &Pattern::match);
        auto to = from;
        while (to != level.patterns.end() && to->match == piece)
            chosen.push_back(&*to++);
        const bool begins = from != level.patterns.end() && from->match.starts_with(piece);
        if (to == from && begins)
            chosen.push_back(&*from);
        return begins;
    }

    /// A dictionary file with what these words need, its levels in the file's order.
    std::string dictionaryFor(const std::vector<std::string>& words) const
    {
        std::string text = "ISO8859-1\n";
        for (std::size_t number = 0; number < levels.size(); ++number) {
            const Level& level = levels[number];
            if (number > 0)
                text += "NEXTLEVEL\n";
            text += level.settings;
            std::vector<const Pattern*> chosen;
            choose(level, ".", chosen);
            for (const std::string& word : words) {
                // Within a compound, a part's ends count as a word's.
                for (std::size_t start = 0; start < word.size(); ++start) {
                    // Longer pieces are looked at only while some pattern begins with this one;
                    // a piece with a dot behind it begins with the piece.
                    bool inner = true;
                    bool first = true;
                    std::string dotted = ".";
                    for (std::size_t size = 1;
                         (inner || first) && size <= longest && start + size <= word.size();
                         ++size) {
                        const std::string_view piece = std::string_view(word).substr(start, size);
                        dotted += piece.back();
                        inner = inner && choose(level, piece, chosen);
                        if (inner)
                            choose(level, std::string(piece) + ".", chosen);
                        first = first && choose(level, dotted, chosen);
                        if (first)
                            choose(level, dotted + ".", chosen);
                    }
                }
            }
            std::sort(chosen.begin(), chosen.end(), [](const Pattern* one, const Pattern* other) {
                return one->order < other->order;
            });
            chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
            for (const Pattern* pattern : chosen)
                text.append(pattern->line).append("\n");
        }
        return text;
    }
};

namespace {

/// Where `dictionary` breaks `spelt`, each the index of a piece's first letter. A break that
/// changes the spelling around it cannot be shown by a soft hyphen: it is left out.
QList<qsizetype> breaksOf(HyphenDict* dictionary, const std::string& spelt)
{
    std::vector<char> hyphens(spelt.size() + 5);
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    const int failed = hnj_hyphen_hyphenate3(
        dictionary, spelt.data(), int(spelt.size()), hyphens.data(), nullptr, &replacements,
        &positions, &cuts, leastLetters, leastLetters, leastLetters, leastLetters);
    QList<qsizetype> breaks;
    for (std::size_t at = 0; !failed && at + 1 < spelt.size(); ++at) {
        if ((hyphens[at] & 1) && !(replacements && replacements[at]))
            breaks.append(qsizetype(at) + 1);
    }
    if (replacements) {
        for (std::size_t at = 0; at < spelt.size(); ++at)
            std::free(replacements[at]);
        std::free(replacements);
        std::free(positions);
        std::free(cuts);
    }
    return breaks;
}

/// The word with a soft hyphen at each of these breaks that our own rules keep.
QString withSoftHyphens(const QString& word, const QList<qsizetype>& breaks)
{
    QString result = word;
    const QList<qsizetype> kept = syllables::withVowels(word, syllables::corrected(word, breaks));
    for (auto start = kept.crbegin(); start != kept.crend(); ++start)
        result.insert(*start, softHyphen);
    return result;
}

/// The word in the dictionary's spelling: small letters, one byte each. Empty if it has a letter
/// that the dictionary cannot know.
std::string spelling(const QString& word)
{
    const QString small = word.toLower();
    if (small.size() != word.size())
        return {};
    for (QChar c : small) {
        if (c.unicode() > 0xFF)
            return {};
    }
    return small.toLatin1().toStdString();
}

} // namespace

Hyphenator::Hyphenator(const QStringList& patternFiles)
    : m_patterns(std::async(std::launch::async, [patternFiles] {
        auto all = std::make_shared<Dictionaries>();
        for (const QString& file : patternFiles) {
            auto patterns = std::make_unique<const Patterns>(file);
            // Breaking where only some of them agree would bring back the faults of each.
            if (patterns->levels.empty())
                return std::shared_ptr<const Dictionaries>();
            all->push_back(std::move(patterns));
        }
        return std::shared_ptr<const Dictionaries>(all);
    }))
{
}

Hyphenator::Hyphenator()
    : Hyphenator(defaultPatternFiles())
{
}

Hyphenator::~Hyphenator()
{
    for (std::future<void>& preparation : m_preparations)
        preparation.wait();
    m_patterns.wait();
}

QStringList Hyphenator::defaultPatternFiles()
{
    // The build tree has the same shape as an installation.
    return {QStringLiteral("/usr/share/hyphen/hyph_de_DE.dic"),
            QCoreApplication::applicationDirPath()
                + "/../share/quartello/hyphen/hyph_de_exptl.dic"};
}

bool Hyphenator::isAddress(QStringView token)
{
    return token.contains('@') || token.contains(u"://") || token.startsWith(u"www.");
}

const Hyphenator::Dictionaries& Hyphenator::patterns() const
{
    static const Dictionaries none;
    const auto& loaded = m_patterns.get();
    return loaded ? *loaded : none;
}

QString Hyphenator::hyphenated(const QString& text, Format format) const
{
    if (text.size() < shortestWord || text.contains(softHyphen))
        return text;
    QHash<QString, QString>& texts = m_texts[format == Format::Markup];
    QStringList unknown;
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto known = texts.constFind(text); known != texts.cend())
            return *known;
        forEachWord(text, format, [&](qsizetype start, qsizetype size) {
            const QString word = text.sliced(start, size);
            if (!m_words.contains(word))
                unknown.append(word);
        });
    }
    if (!unknown.isEmpty())
        learn(unknown);

    QString result;
    result.reserve(text.size() + text.size() / 4);
    qsizetype done = 0;
    const std::scoped_lock lock(m_mutex);
    forEachWord(text, format, [&](qsizetype start, qsizetype size) {
        result += QStringView(text).sliced(done, start - done);
        result += m_words.value(text.sliced(start, size));
        done = start + size;
    });
    result += QStringView(text).sliced(done);
    // A template's texts stay far below this; texts made at run time, such as sums, come and go.
    if (texts.size() >= 20'000)
        texts.clear();
    texts.insert(text, result);
    return result;
}

void Hyphenator::prepare(QStringList texts, Format format) const
{
    auto work = [this, texts = std::move(texts), format] {
        QSet<QString> words;
        for (const QString& text : texts) {
            if (!text.contains(softHyphen)) {
                forEachWord(text, format, [&](qsizetype start, qsizetype size) {
                    words.insert(text.sliced(start, size));
                });
            }
        }
        QStringList unknown;
        {
            const std::scoped_lock lock(m_mutex);
            for (const QString& word : words) {
                if (!m_words.contains(word))
                    unknown.append(word);
            }
        }
        if (!unknown.isEmpty())
            learn(unknown);
    };
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_preparations, [](const std::future<void>& preparation) {
        return preparation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_preparations.push_back(std::async(std::launch::async, std::move(work)));
}

void Hyphenator::learn(const QStringList& words) const
{
    const auto& known = patterns();
    std::vector<std::string> spelt;
    spelt.reserve(std::size_t(words.size()));
    for (const QString& word : words)
        spelt.push_back(spelling(word));

    // For each word, the breaks that every dictionary so far allows; none without a dictionary.
    std::vector<std::optional<QList<qsizetype>>> breaks(spelt.size());
    for (const auto& each : known) {
        std::string file = each->dictionaryFor(spelt);
        HyphenDict* dictionary = nullptr;
        if (FILE* stream = fmemopen(file.data(), file.size(), "r")) {
            dictionary = hnj_hyphen_load_file(stream);
            std::fclose(stream);
        }
        if (!dictionary) {
            breaks.assign(spelt.size(), std::nullopt);
            break;
        }
        for (std::size_t number = 0; number < spelt.size(); ++number) {
            if (spelt[number].empty())
                continue;
            const QList<qsizetype> found = breaksOf(dictionary, spelt[number]);
            if (&each == &known.front())
                breaks[number] = found;
            else if (breaks[number])
                breaks[number]->removeIf([&](qsizetype at) { return !found.contains(at); });
        }
        hnj_hyphen_free(dictionary);
    }

    QHash<QString, QString> learnt;
    for (qsizetype number = 0; number < words.size(); ++number) {
        const auto& found = breaks[std::size_t(number)];
        learnt.insert(words[number],
                      found ? withSoftHyphens(words[number], *found) : words[number]);
    }
    const std::scoped_lock lock(m_mutex);
    m_words.insert(learnt);
}
