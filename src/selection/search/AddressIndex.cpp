/*
 * The constructor copies the searched fields of each address into one long string and notes where
 * each field ends. A search then walks the entries once in book order, carrying along where the
 * current one begins, and compares views into that string. Surname, first name and street are
 * folded like the search terms, while the contract number stays as it is.
 */
#include "selection/search/AddressIndex.h"

#include "selection/search/SearchTerm.h"

namespace {

// Id "1001" gives Landlord; "1000" or a text that is no number gives All, and such an entry is
// listed only under the filter All.
AddressIndex::Filter landlordGroup(QByteArrayView id)
{
    using enum AddressIndex::Filter;
    bool isNumber = false;
    const double number = id.toDouble(&isNumber);
    return isNumber && number > 1000 ? Landlord : All;
}

} // namespace

AddressIndex::AddressIndex(const AddressBook& book, const ColumnMap& columns)
{
    const int name = columns.number("PER_NAME1");
    const int firstName = columns.number("PER_VORNAME");
    const int street = columns.number("PER_STRASSE");
    const int contractNumber = columns.number("VER_NR");
    m_entries.reserve(book.size());
    for (qsizetype place = 0; place < book.size(); ++place) {
        const AddressBook::RawFields fields = book.rawFields(place);
        // The braces guarantee evaluation from left to right, which puts the fields into m_text in
        // the order that the ends rely on. The 0 is replaced below, once the contract number is
        // appended.
        Entry entry{appendFolded(fields.value(name)), appendFolded(fields.value(firstName)),
                    appendFolded(fields.value(street)), 0,
                    book.isOwn(place) ? Filter::Own : landlordGroup(fields.value(0))};
        const QByteArrayView contract = fields.value(contractNumber);
        entry.contractNumberEnd = quint32(m_text.append(contract.begin(), contract.end()).size());
        m_entries.push_back(entry);
    }
}

quint32 AddressIndex::appendFolded(QByteArrayView field)
{
    // Only a field with a byte beyond ASCII needs the detour through QString; the others are
    // lowered byte by byte.
    if (std::ranges::any_of(field, [](char byte) { return byte & 0x80; })) {
        m_text += SearchTerm::folded(QString::fromUtf8(field));
    } else {
        for (const char byte : field)
            m_text += byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
    }
    return quint32(m_text.size());
}

std::vector<int> AddressIndex::search(const QString& text, Filter filter) const
{
    const std::vector<SearchTerm> terms = SearchTerm::split(text, 2);
    const std::string upper = text.toUpper().toStdString();
    // Landlords list a vacant flat under a first name such as "Leerstand".
    const bool seeksVacant = upper.find("LEER") != std::string::npos;
    const bool seeksContract = terms.size() == 1 && !text.isEmpty() && !seeksVacant;
    const auto field = [this](quint32 begin, quint32 end) {
        return std::string_view(m_text.data() + begin, end - begin);
    };

    std::vector<int> found;
    found.reserve(m_entries.size());
    quint32 begin = 0;
    for (int place = 0; const Entry& entry : m_entries) {
        // This check ignores the filter, and the whole number must match.
        if (seeksContract && field(entry.streetEnd, entry.contractNumberEnd) == upper)
            found.push_back(place);
        if (filter == Filter::All || filter == entry.group) {
            const std::string_view name =
                field(begin, seeksVacant ? entry.firstNameEnd : entry.nameEnd);
            const std::string_view street = field(entry.firstNameEnd, entry.streetEnd);
            // A single term may be in either field. Of two, each needs a field of its own, in
            // either order: "mül.haupt" and "haupt.mül" both find Müller in Hauptstraße.
            if (terms.size() == 1 ? terms[0].matches(name) || terms[0].matches(street)
                                  : (terms[0].matches(name) && terms[1].matches(street))
                                        || (terms[0].matches(street) && terms[1].matches(name))) {
                found.push_back(place);
            }
        }
        // Must run for entries that the filter skips too, since only the ends are stored.
        begin = entry.contractNumberEnd;
        ++place;
    }
    return found;
}

QString AddressIndex::searchFor(const QString& surname, const QString& street)
{
    // The search cuts at the first dot and takes the rest whole for the street, so the part of
    // the surname before it must hold none: its longest piece without one still finds it.
    QString piece;
    // "St. Johann" with "Hauptstr. 5" gives "Johann.Hauptstr. 5", which is cut back into "Johann"
    // and "Hauptstr. 5".
    for (const QString& part : surname.split('.')) {
        if (part.trimmed().size() > piece.size())
            piece = part.trimmed();
    }
    return piece + '.' + street;
}
