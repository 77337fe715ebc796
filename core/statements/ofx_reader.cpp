// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/ofx_reader.h"

#include <QHash>

namespace {

const QString kCutOff = QStringLiteral("This OFX file is cut off: it ends before its statement does. Download it again.");
const QString kNoStatement = QStringLiteral("This OFX file holds no bank or card statement.");

// Text without '&' is returned unchanged.
QString decodeEntities(QStringView raw)
{
    if (!raw.contains(u'&'))
        return raw.toString();
    static const QHash<QString, QChar> kNamed = {
        {QStringLiteral("amp"), u'&'},   {QStringLiteral("lt"), u'<'},   {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},  {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), u' '},
    };
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // An entity needs a ';' within ten characters of its '&', with a name between them.
        const qsizetype end = raw[i] == u'&' ? raw.indexOf(u';', i) : -1;
        // A bare "&" (banks write "A & Z" unescaped in SGML files) stays as it is.
        if (end > i + 1 && end - i <= 10) {
            const QStringView name = raw.sliced(i + 1, end - i - 1);
            bool ok = false;
            uint code = 0;
            if (name.startsWith(u"#x") || name.startsWith(u"#X"))
                code = name.sliced(2).toUInt(&ok, 16);
            else if (name.startsWith(u'#'))
                code = name.sliced(1).toUInt(&ok, 10);
            // A numeric reference counts only if it is printable and below 0x110000. Otherwise the
            // named look-up misses on "#…", and the '&' is copied as it stands.
            if (ok && code > 0 && code < 0x110000 && QChar::isPrint(char32_t(code))) {
                // This appends one code point, which becomes a surrogate pair above 0xFFFF.
                out.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1));
                i = end;
                continue;
            }
            // Entity names are compared in lower case.
            if (const auto it = kNamed.constFind(name.toString().toLower()); it != kNamed.constEnd()) {
                out.append(*it);
                i = end;
                continue;
            }
        }
        out.append(raw[i]);
    }
    return out;
}

// The values of one STMTTRN as they come; the first of each kind counts.
struct TransactionValues
{
    QString posted;
    QString amount;
    QString fitid;
    QString name;
    QString memo;
    QString ownCurrency;
    QString statementCurrency;

    // A field is filled only while it is empty, so the first value of each kind wins. CURSYM
    // counts only inside a CURRENCY or ORIGCURRENCY aggregate, whose own value also fills
    // ownCurrency.
    void take(QStringView tag, const QString &value, bool inCurrency)
    {
        QString *field = nullptr;
        if (tag == u"DTPOSTED")
            field = &posted;
        else if (tag == u"TRNAMT")
            field = &amount;
        else if (tag == u"FITID")
            field = &fitid;
        else if (tag == u"NAME")
            field = &name;
        else if (tag == u"MEMO")
            field = &memo;
        else if ((tag == u"CURSYM" && inCurrency) || tag == u"CURRENCY" || tag == u"ORIGCURRENCY")
            field = &ownCurrency;
        if (field && field->isEmpty())
            *field = value;
    }

    [[nodiscard]] StatementRow row() const
    {
        using namespace StatementRowText;
        StatementRow r;
        const QStringView date = QStringView(posted).trimmed();
        // Only the first eight characters, read as YYYYMMDD, give the day, and any time or offset
        // after them is ignored. An impossible date leaves `day` empty, and setDate is still
        // handed the raw text.
        const bool digits = date.size() >= 8
            && std::all_of(date.begin(), date.begin() + 8, [](QChar c) { return c >= u'0' && c <= u'9'; });
        std::optional<QDate> day;
        if (digits) {
            const QDate d(date.first(4).toInt(), date.sliced(4, 2).toInt(), date.sliced(6, 2).toInt());
            if (d.isValid())
                day = d;
        }
        setDate(r, date, day);
        // OFX never groups digits, so a lone comma is a decimal comma.
        setAmount(r, amount, AmountStyle{std::nullopt, false});
        r.payee = clean(name);
        r.memo = clean(memo);
        r.reference = fitid.trimmed();
        // The statement's CURDEF wins over the transaction's own currency.
        r.currency = (statementCurrency.isEmpty() ? ownCurrency : statementCurrency).trimmed().toUpper();
        return r;
    }
};

bool isStatement(QStringView tag)
{
    return tag == u"STMTRS" || tag == u"CCSTMTRS" || tag == u"INVSTMTRS";
}

} // namespace

namespace OfxReader {

// A single forward scan builds no element tree. Text between tags is the value of `leaf`, the tag
// just opened.
StatementRows read(QStringView text)
{
    StatementRows out;
    bool ofxOpened = false;
    bool ofxClosed = false;
    bool sawStatement = false;
    bool cut = false;
    int openStatements = 0;
    QString curdef;
    std::optional<TransactionValues> transaction;
    bool inCurrency = false;
    // `leaf` is cleared after each text run and each tag. A value therefore binds only to the tag
    // right before it, and in XML a closing tag unbinds it.
    QString leaf; // the element whose value may follow

    const auto finishTransaction = [&] {
        if (transaction)
            out.rows.append(transaction->row());
        transaction.reset();
        inCurrency = false;
    };

    qsizetype i = text.indexOf(u'<');
    while (i >= 0 && i < text.size()) {
        if (text[i] != u'<') {
            qsizetype next = text.indexOf(u'<', i);
            if (next < 0)
                next = text.size();
            const QStringView raw = text.sliced(i, next - i).trimmed();
            if (!raw.isEmpty() && !leaf.isEmpty()) {
                const QString value = decodeEntities(raw);
                // CURDEF counts only outside a transaction.
                if (leaf == u"CURDEF" && !transaction)
                    curdef = value.trimmed().toUpper();
                else if (transaction)
                    transaction->take(leaf, value, inCurrency);
            }
            leaf.clear();
            i = next;
            continue;
        }
        leaf.clear();
        const QStringView rest = text.sliced(i);
        // Comments end at "-->", and every other tag ends at '>'.
        const QStringView closer = rest.startsWith(u"<!--") ? u"-->" : u">";
        const qsizetype end = rest.indexOf(closer, 1);
        // A tag that never closes means the text ends inside it.
        if (end < 0) {
            cut = true;
            break;
        }
        i += end + closer.size();
        // Declarations, processing instructions and comments carry no data.
        if (rest.startsWith(u"<!") || rest.startsWith(u"<?"))
            continue;
        QStringView tag = rest.sliced(1, end - 1);
        const bool closing = tag.startsWith(u'/');
        if (closing)
            tag = tag.sliced(1);
        qsizetype nameEnd = 0;
        // A name ends at a blank, '/' or '<', so "<TAG/>" and attributes don't join it.
        while (nameEnd < tag.size() && !tag[nameEnd].isSpace() && tag[nameEnd] != u'/' && tag[nameEnd] != u'<')
            ++nameEnd;
        const QString name = tag.first(nameEnd).toString().toUpper();

        if (name == u"OFX") {
            (closing ? ofxClosed : ofxOpened) = true;
        } else if (isStatement(name)) {
            // A statement tag closes any open transaction, so a transaction never spans two
            // statements.
            finishTransaction();
            if (!closing) {
                ++openStatements;
                sawStatement = true;
                // Each statement starts without a currency, so one statement's CURDEF never
                // reaches the next.
                curdef.clear();
            } else if (openStatements > 0) {
                --openStatements;
            }
        } else if (name == u"STMTTRN") {
            finishTransaction();
            if (!closing) {
                transaction.emplace();
                // The currency is copied when the transaction opens, so only a CURDEF seen earlier
                // reaches it.
                transaction->statementCurrency = curdef;
            }
        } else if (name == u"BANKTRANLIST") {
            finishTransaction();
        } else if (name == u"CURRENCY" || name == u"ORIGCURRENCY") {
            // An aggregate holding CURSYM; a few banks write the code as its value instead.
            inCurrency = !closing;
            if (!closing)
                leaf = name;
        } else if (!closing) {
            leaf = name;
        }
    }
    // A transaction still open, an unclosed statement or OFX tag, or a tag without its end all
    // mean the file was cut off. A file with no OFX tag at all is not refused for that.
    if (cut || transaction || openStatements > 0 || (ofxOpened && !ofxClosed))
        return {{}, kCutOff};
    if (!sawStatement)
        return {{}, kNoStatement};
    return out;
}

} // namespace OfxReader
