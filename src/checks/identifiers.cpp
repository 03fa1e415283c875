/*
 * Validates four kinds of identifier by recomputing a check character or a remainder, and looks up
 * the issuing office and the card kind. The functions work on their arguments alone; the one
 * shared object is the office table, built on first use and only read afterwards. The IBAN check
 * is a chain: isValidIban passes the output of ibanDigits to mod97, which takes the last remainder
 * from mod97Steps. For cards, cardKind must succeed first, since its result is the first digit
 * cardKindName expects.
 */
#include "checks/identifiers.h"

#include "records/texthelpers.h"

#include <QHash>

namespace {

// Narrower than QChar::isDigit, which also accepts digits of other scripts; digitValue would turn
// those into wrong numbers.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiCapital(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Meaningful only for a character that has passed isAsciiDigit.
int digitValue(QChar c)
{
    return c.unicode() - '0';
}

// --- Partita IVA -----------------------------------------------------------

struct Office {
    const char *code;
    // UTF-16 text, so that accented names such as Forlì survive; the codes are plain ASCII.
    const char16_t *town;
};

// The provincial VAT offices by the code in characters 8 to 10 of the number.
constexpr Office offices[] = {
    {"001", u"Torino"},          {"002", u"Vercelli"},         {"003", u"Novara"},
    {"004", u"Cuneo"},           {"005", u"Asti"},             {"006", u"Alessandria"},
    {"007", u"Aosta"},           {"008", u"Imperia"},          {"009", u"Savona"},
    {"010", u"Genova 1"},        {"011", u"La Spezia"},        {"012", u"Varese"},
    {"013", u"Como"},            {"014", u"Sondrio"},          {"015", u"Milano 1"},
    {"016", u"Bergamo"},         {"017", u"Brescia 1"},        {"018", u"Pavia"},
    {"019", u"Cremona"},         {"020", u"Mantova"},          {"021", u"Bolzano"},
    {"022", u"Trento"},          {"023", u"Verona"},           {"024", u"Vicenza"},
    {"025", u"Belluno"},         {"026", u"Treviso"},          {"027", u"Venezia"},
    {"028", u"Padova"},          {"029", u"Rovigo"},           {"030", u"Udine"},
    {"031", u"Gorizia"},         {"032", u"Trieste"},          {"033", u"Piacenza"},
    {"034", u"Parma"},           {"035", u"Reggio Emilia"},    {"036", u"Modena"},
    {"037", u"Bologna 1"},       {"038", u"Ferrara"},          {"039", u"Ravenna"},
    {"040", u"Forlì"},      {"041", u"Pesaro"},           {"042", u"Ancona"},
    {"043", u"Macerata"},        {"044", u"Ascoli Piceno"},    {"045", u"Massa Carrara"},
    {"046", u"Lucca"},           {"047", u"Pistoia"},          {"048", u"Firenze 1"},
    {"049", u"Livorno"},         {"050", u"Pisa"},             {"051", u"Arezzo"},
    {"052", u"Siena"},           {"053", u"Grosseto"},         {"054", u"Perugia"},
    {"055", u"Terni"},           {"056", u"Viterbo"},          {"057", u"Rieti"},
    {"058", u"Roma 1"},          {"059", u"Latina"},           {"060", u"Frosinone"},
    {"061", u"Caserta"},         {"062", u"Benevento"},        {"063", u"Napoli 1"},
    {"064", u"Avellino"},        {"065", u"Salerno"},          {"066", u"Aquila"},
    {"067", u"Teramo"},          {"068", u"Pescara"},          {"069", u"Chieti"},
    {"070", u"Campobasso"},      {"071", u"Foggia"},           {"072", u"Bari"},
    {"073", u"Taranto"},         {"074", u"Brindisi"},         {"075", u"Lecce"},
    {"076", u"Potenza"},         {"077", u"Matera"},           {"078", u"Cosenza"},
    {"079", u"Catanzaro"},       {"080", u"Reggio Calabria"},  {"081", u"Trapani"},
    {"082", u"Palermo"},         {"083", u"Messina"},          {"084", u"Agrigento"},
    {"085", u"Caltanissetta"},   {"086", u"Enna"},             {"087", u"Catania"},
    {"088", u"Ragusa"},          {"089", u"Siracusa"},         {"090", u"Sassari"},
    {"091", u"Nuoro"},           {"092", u"Cagliari"},         {"093", u"Pordenone"},
    {"094", u"Isernia"},         {"095", u"Oristano"},         {"096", u"Monza (Milano 2)"},
    {"097", u"Prato (Firenze 2)"}, {"098", u"Brescia 2"},      {"099", u"Chiavari (Genova 2)"},
    {"100", u"Roma 2"},          {"101", u"Bologna 2"},        {"102", u"Napoli 2"},
    {"120", u"Bologna 2"},       {"121", u"Napoli 2"},
};
// Stops the build when a row is lost or added. It does not notice a repeated code, whose later row
// would replace the earlier one in the table.
static_assert(std::size(offices) == 104);

const QHash<QString, QString> &officeTable()
{
    // Filled once, on the first call, and kept until the program ends, so the returned reference
    // and iterators into it stay valid.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const Office &office : offices)
            t.insert(QString::fromLatin1(office.code), QString::fromUtf16(office.town));
        return t;
    }();
    return table;
}

// --- Codice fiscale --------------------------------------------------------

// Values of 0-9 (index 0-9) and A-Z (index 10-35) in odd positions; digits
// share the values of the letters A-J.
constexpr int oddValues[26] = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                               20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// The value of a character in an odd or even position; nothing outside 0-9, A-Z.
std::optional<int> codiceFiscaleValue(QChar c, bool oddPosition)
{
    int index;
    if (isAsciiDigit(c))
        index = digitValue(c);
    else if (isAsciiCapital(c))
        index = c.unicode() - 'A';
    else
        return std::nullopt;
    // A digit and the letter with the same index count alike: "1" and "B" both have index 1, worth
    // 0 in an odd position and 1 in an even one.
    return oddPosition ? oddValues[index] : index;
}

} // namespace

bool isValidPartitaIva(const QString &number)
{
    if (number.size() != 11)
        return false;
    for (QChar c : number)
        if (!isAsciiDigit(c))
            return false;
    int sum = 0;
    // Positions count from 1. For 12345678903 the odd ones give 1+3+5+7+9 = 25 and the even ones
    // 4+8+3+7+0 = 22, where 6 doubles to 12 and counts as 12 - 9 = 3. The sum 47 asks for check
    // digit 3, which is the last one.
    for (int position = 1; position <= 10; ++position) {
        const int d = digitValue(number.at(position - 1));
        if (position % 2 == 1)
            sum += d;
        else
            sum += d <= 4 ? 2 * d : 2 * d - 9;
    }
    // A sum ending in 0 needs its own case, as 10 - 0 would not be a single digit.
    const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return digitValue(number.at(10)) == check;
}

// Looks up the code without checking the number, so callers validate first; "001" in characters 8
// to 10 gives Torino.
std::optional<QString> partitaIvaOffice(const QString &number)
{
    const auto it = officeTable().constFind(Mid(number, 8, 3));
    if (it == officeTable().constEnd())
        return std::nullopt;
    return it.value();
}

bool isValidCodiceFiscale(const QString &code)
{
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (int position = 1; position <= 15; ++position) {
        // The first character, at index 0, is position 1 and so counts as odd.
        const auto value = codiceFiscaleValue(code.at(position - 1), position % 2 == 1);
        if (!value)
            return false;
        sum += *value;
    }
    // The remainder picks the letter: a sum of 30 leaves 4, which is "E". A lower-case check
    // letter does not match, so the caller passes capitals.
    return code.at(15) == QChar(u'A' + sum % 26);
}

std::optional<int> cardKind(const QString &entry)
{
    // The cut to 20 characters comes before the filter, so blanks and other separators use up part
    // of it; 16 digits in four groups with single blanks take 19.
    QString digits;
    for (QChar c : Left(entry, 20))
        if (isAsciiDigit(c))
            digits += c;
    // Also protects the back() and front() calls below, which need at least one digit.
    if (digits.isEmpty())
        return std::nullopt;

    int sum = 0;
    // From the right: the check digit (not added), then every second digit
    // doubled, with 9 taken off a double above 9.
    for (int fromRight = 2; fromRight <= digits.size(); ++fromRight) {
        // For a 4 followed by fifteen 1s, the doubled digits give 8 + 7 × 2 = 22 and the others 7.
        // The sum 29 asks for check digit 1, which matches.
        int d = digitValue(digits.at(digits.size() - fromRight));
        if (fromRight % 2 == 0) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    const int expected = sum % 10 == 0 ? 0 : 10 - sum % 10;
    if (digitValue(digits.back()) != expected)
        return std::nullopt;
    const int first = digitValue(digits.front());
    if (first < 3 || first > 6)
        return std::nullopt;
    return first;
}

std::optional<QString> cardKindName(int firstDigit, const QString &entry)
{
    switch (firstDigit) {
    case 4:
        return QStringLiteral("Visa");
    case 5:
        return QStringLiteral("MasterCard");
    case 6:
        return QStringLiteral("Discover");
    case 3: {
        // The pair comes from the typed text, not from the filtered digits, so a 3 followed by a
        // separator names no kind.
        const QString prefix = Left(Trim(entry), 2);
        if (prefix == u"30" || prefix == u"36" || prefix == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (prefix == u"34" || prefix == u"37")
            return QStringLiteral("American Express");
        if (prefix == u"31" || prefix == u"33" || prefix == u"35")
            return QStringLiteral("JCB");
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QString ibanDigits(const QString &text)
{
    QString compact = UpperCase(text);
    compact.remove(QLatin1Char(' '));
    // Searched after the blanks are gone and the letters raised, so a typed "iban" prefix is found
    // however it is spaced.
    const int iban = compact.indexOf(QLatin1String("IBAN"));
    if (iban >= 0)
        compact.remove(iban, 4);
    const QString rearranged = compact.mid(4) + compact.left(4);

    QString digits;
    for (QChar c : rearranged) {
        if (isAsciiCapital(c))
            digits += QString::number(c.unicode() - 'A' + 10);
        else
            digits += c;
    }
    return digits;
}

QList<Mod97Step> mod97Steps(const QString &digits)
{
    if (digits.isEmpty())
        return {};
    // Rejects the whole text before any step is made, so a result never covers just part of the
    // digits.
    for (QChar c : digits)
        if (!isAsciiDigit(c))
            return {};

    QList<Mod97Step> steps;
    QString remainder;
    int next = 0;
    // For 1234567890 the first piece is 123456789, leaving 39; the second is "0", read as 390,
    // leaving 2. Each pass before the last takes at least seven digits, so the loop ends.
    while (next < digits.size()) {
        // The remainder has at most two digits, so the number read never
        // exceeds nine digits and fits an int.
        const QString piece = digits.mid(next, 9 - remainder.size());
        next += piece.size();
        const int value = QString(remainder + piece).toInt();
        remainder = QString::number(value % 97);
        steps.append({piece, remainder});
    }
    return steps;
}

std::optional<int> mod97(const QString &digits)
{
    const QList<Mod97Step> steps = mod97Steps(digits);
    // Keeps a text that could not be divided apart from a true remainder of 0.
    if (steps.isEmpty())
        return std::nullopt;
    return steps.last().remainder.toInt();
}

bool isValidIban(const QString &text)
{
    // An empty optional never equals 1, so empty text or a stray character gives false. The length
    // is not checked here; ibanVerdict does that beforehand.
    return mod97(ibanDigits(text)) == 1;
}
