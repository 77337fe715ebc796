// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_report.h"

#include "categories/categories.h"
#include "export/counted_as.h"
#include "export/pdf_report_content.h"
#include "report_pages.h"
#include "report_paragraph.h"
#include "report_style.h"
#include "report_table.h"
#include "util/rounding.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>

#include <list>

namespace {

namespace C = ReportColors;

// A4 portrait in points, and the page margins.
constexpr qreal kPageWidth = 595.28;
// Every value here is in points, because the writer runs at 72 units per inch.
constexpr qreal kPageHeight = 841.89;
constexpr qreal kLeft = 40;
constexpr qreal kTop = 34;
constexpr qreal kRight = 40;
constexpr qreal kBottom = 26;
// 595.28 − 40 − 40 = 515.28, the width of every block and table.
constexpr qreal kWidth = kPageWidth - kLeft - kRight;

// The running header on page 2 on, and the footer on every page.
constexpr qreal kHeaderRow = 14;
constexpr qreal kHeaderRuleGap = 6;
constexpr qreal kThinRule = 0.6;
constexpr qreal kHeaderAfter = 14;
// Body top on page 2 and later: 34 + 14 + 6 + 0.6 + 14 = 68.6, which leaves room for the running
// header and its rule.
constexpr qreal kLaterTop = kTop + kHeaderRow + kHeaderRuleGap + kThinRule + kHeaderAfter;
constexpr qreal kLogoHeight = 10;
constexpr qreal kFooterGap = 6;
// 841.89 − 26 − 10 − 6 − 0.6 = 799.29 is where the footer rule starts; body blocks must end 10
// points above it, at 789.29.
constexpr qreal kFooterTop = kPageHeight - kBottom - kLogoHeight - kFooterGap - kThinRule;
constexpr qreal kBodyBottom = kFooterTop - 10;

const QString kClosingNote = QStringLiteral(
    "How Kovani counts: refunds reduce spending; money put into investments and savings is shown as invested, "
    "not spent; \"Left over\" is income minus spending and investments. Amounts in other currencies are not "
    "included. All figures come from the transactions recorded in Kovani.");

// The category's stored colour value is read as a QRgb.
QColor categoryColor(const QString &id)
{
    return QColor::fromRgb(QRgb(Categories::byId(id).color));
}

// Draws a picture with rounded corners.
void drawRoundedImage(QPainter &p, const QRectF &rect, qreal radius, const QImage &image)
{
    // Save and restore keep the rounded clip from affecting anything drawn afterwards.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    p.setClipPath(clip);
    p.drawImage(rect, image);
    p.restore();
}

// Lays the report out as blocks, then draws them page by page.
class ReportDrawing
{
public:
    // Text is measured through a style built with the writer, so layOut and draw use the same
    // metrics as the PDF device.
    ReportDrawing(const PdfReportAssets &assets, const PdfReportContent &content, QPdfWriter *writer)
        : m_assets(assets), m_content(content), m_style(assets, writer), m_writer(writer)
    {
    }

    // Builds every block and measures its height; it must run before draw, which paginates those
    // blocks.
    void layOut();
    void draw(QPainter &p) const;

private:
    void addTitle();
    void addInfoStrip();
    void addHeading(const QString &title, const QString &note = {});
    void addKeyFigures();
    void addSummaryText();
    void addCategories();
    void addBuckets();
    void addTransactions();
    void addClosingNote();
    ReportTable &newTable(QList<ReportTable::Column> columns);

    void drawRunningHeader(QPainter &p) const;
    void drawFooter(QPainter &p, int page, int pageCount) const;
    // One line of text with its top at `top`; right-aligned ones end at `x`.
    void drawLine(QPainter &p, const QFont &font, const QColor &color, qreal x, qreal top, const QString &text,
                  bool right = false) const;

    [[nodiscard]] QString money(qint64 minor) const { return m_content.money(minor); }

    // Held by reference, so the assets, content and writer must outlive this object.
    const PdfReportAssets &m_assets;
    const PdfReportContent &m_content;
    ReportStyle m_style;
    QPdfWriter *m_writer;
    ReportPages m_pages;
    // newTable returns a reference into this list; list elements keep their address as more tables
    // are added, which the blocks rely on when they draw later.
    std::list<ReportTable> m_tables; // drawn from the blocks, so they stay put
    // Raised by each addHeading call, so headings number in the order they are added: 01, 02, and
    // so on.
    int m_headingNumber = 0;
};

void ReportDrawing::drawLine(QPainter &p, const QFont &font, const QColor &color, qreal x, qreal top,
                             const QString &text, bool right) const
{
    p.setFont(font);
    p.setPen(color);
    const qreal width = m_style.width(font, text);
    // The given top is turned into a baseline by adding the font's ascent. Right-aligned text
    // starts at x minus its measured width.
    p.drawText(QPointF(right ? x - width : x, top + m_style.metrics(font).ascent()), text);
}

void ReportDrawing::addTitle()
{
    constexpr qreal kTile = 40;
    constexpr qreal kRuleGap = 14;
    constexpr qreal kRule = 2.5;
    // Block height is 40 + 14 + 2.5 = 56.5: the tile, the gap and the heavy rule beneath them.
    m_pages.add({kTile + kRuleGap + kRule, 0, false, -1, [this](QPainter &p, const QRectF &r) {
                     qreal x = r.left();
                     // Without the tile image, the brand text starts at the left edge.
                     if (!m_assets.tile.isNull()) {
                         drawRoundedImage(p, QRectF(x, r.top(), kTile, kTile), 9, m_assets.tile);
                         x += kTile + 10;
                     }
                     const QFont brand = m_style.display(19, QFont::Bold);
                     const QFont tagline = m_style.body(7.5);
                     const qreal brandHeight = m_style.metrics(brand).height();
                     // Centres the two text lines together within the 40-point tile height.
                     const qreal textTop = r.top() + (kTile - brandHeight - m_style.metrics(tagline).height()) / 2;
                     drawLine(p, brand, C::deep, x, textTop, QStringLiteral("Kovani"));
                     drawLine(p, tagline, C::slate, x, textTop + brandHeight, QStringLiteral("Know what you can spend today"));

                     const QFont label = m_style.body(8, QFont::Bold, 1.6);
                     const QFont period = m_style.display(15);
                     const qreal labelHeight = m_style.metrics(label).height();
                     // The label and period on the right are centred the same way and end at the
                     // right edge.
                     const qreal rightTop = r.top() + (kTile - labelHeight - m_style.metrics(period).height()) / 2;
                     drawLine(p, label, C::blue, r.right(), rightTop, QStringLiteral("SPENDING REPORT"), true);
                     drawLine(p, period, C::ink, r.right(), rightTop + labelHeight, m_content.input().periodTitle, true);
                     p.fillRect(QRectF(r.left(), r.top() + kTile + kRuleGap, r.width(), kRule), C::deep);
                 }});
}

void ReportDrawing::addInfoStrip()
{
    const QFont label = m_style.body(6.5, QFont::DemiBold, 0.8);
    const QFont value = m_style.body(8.5);
    const qreal labelHeight = m_style.metrics(label).height();
    const qreal valueHeight = m_style.metrics(value).height();
    constexpr qreal kGap = 2;
    constexpr qreal kBelow = 10;
    const PdfReportInput &in = m_content.input();
    // Captured by value in the block below, since it is drawn long after this function returns.
    const QList<std::pair<QString, QString>> items = {
        {QStringLiteral("Wallet"), in.walletName},
        {QStringLiteral("Period"), m_content.shownDatesText()},
        {QStringLiteral("Currency"), in.currency},
        {QStringLiteral("Prepared"),
         QLocale(QLocale::English, QLocale::UnitedStates).toString(in.now.toLocalTime(), QStringLiteral("d MMM yyyy, h:mm AP"))},
    };
    m_pages.add({labelHeight + kGap + valueHeight + kBelow + kThinRule, 14, false, -1,
                 [=, this](QPainter &p, const QRectF &r) {
                     // Four equal columns, each 515.28 / 4 = 128.82 points wide; values are elided
                     // to 120.82 points so neighbouring columns never touch.
                     const qreal column = r.width() / qreal(items.size());
                     for (qsizetype i = 0; i < items.size(); ++i) {
                         const qreal x = r.left() + column * qreal(i);
                         drawLine(p, label, C::faint, x, r.top(), items.at(i).first.toUpper());
                         const QString text =
                             m_style.metrics(value).elidedText(items.at(i).second, Qt::ElideRight, column - 8);
                         drawLine(p, value, C::ink, x, r.top() + labelHeight + kGap, text);
                     }
                     p.fillRect(QRectF(r.left(), r.bottom() - kThinRule, r.width(), kThinRule), C::line);
                 }});
}

void ReportDrawing::addHeading(const QString &title, const QString &note)
{
    // The counter is zero-padded to two digits, so the third heading reads "03".
    const QString number = QStringLiteral("%1").arg(++m_headingNumber, 2, 10, QLatin1Char('0'));
    const QFont numberFont = m_style.display(10, QFont::DemiBold, 1);
    const QFont titleFont = m_style.display(14);
    const QFont noteFont = m_style.body(7.5);
    const qreal lineHeight = m_style.metrics(titleFont).height();
    constexpr qreal kBarGap = 4;
    constexpr qreal kBar = 1.2;
    constexpr qreal kAfter = 8;
    m_pages.add({lineHeight + kBarGap + kBar + kAfter, 22, true, -1, [=, this](QPainter &p, const QRectF &r) {
                     // The number, title and note all sit on the title font's baseline, even
                     // though their font sizes differ.
                     const qreal baseline = r.top() + m_style.metrics(titleFont).ascent();
                     const auto onBaseline = [&](const QFont &font) { return baseline - m_style.metrics(font).ascent(); };
                     drawLine(p, numberFont, C::blue, r.left(), onBaseline(numberFont), number);
                     drawLine(p, titleFont, C::ink, r.left() + m_style.width(numberFont, number) + 8,
                              onBaseline(titleFont), title);
                     if (!note.isEmpty())
                         drawLine(p, noteFont, C::slate, r.right(), onBaseline(noteFont), note, true);
                     // A short 28-point accent bar sits under the heading line.
                     p.fillRect(QRectF(r.left(), r.top() + lineHeight + kBarGap, 28, kBar), C::blue);
                 }});
}

void ReportDrawing::addKeyFigures()
{
    const LedgerSummary &s = m_content.summary();
    struct Figure
    {
        QString label;
        qint64 amount;
        QColor color;
        QString caption;
    };
    // Average net spending per day in minor units, rounded half away from zero; for example, 10000
    // over 30 days is 333.33, which becomes 333. This is only called when there are transactions.
    const qint64 perDay = roundHalfAwayFromZero(double(s.netSpend()) / double(m_content.days()));
    const auto share = m_content.leftOverShare();
    const QList<Figure> figures = {
        {QStringLiteral("Income"), s.income(), C::green, QString()},
        {QStringLiteral("Spent"), s.netSpend(), C::red, QStringLiteral("About ") + money(perDay) + QStringLiteral(" a day")},
        {QStringLiteral("Invested"), s.invested(), C::teal, QStringLiteral("Kept out of spending")},
        {QStringLiteral("Left over"), s.netCashFlow(), s.netCashFlow() < 0 ? C::red : C::blue,
         share ? QString::number(*share) + QStringLiteral("% of income") : QString()},
    };
    const QFont label = m_style.body(7, QFont::DemiBold, 0.4);
    const QFont caption = m_style.body(7);
    constexpr qreal kRule = 2.5;
    constexpr qreal kPad = 9;
    constexpr qreal kGap = 8;
    const qreal labelHeight = m_style.metrics(label).height();
    const qreal amountHeight = m_style.metrics(m_style.body(13, QFont::Bold)).height();
    const qreal captionHeight = m_style.metrics(caption).height();
    // One fixed height for all four boxes: the rule, padding, a label, a 13-point amount slot, a
    // caption and padding.
    const qreal height = kRule + kPad + labelHeight + 3 + amountHeight + 2 + captionHeight + kPad;
    m_pages.add({height, 0, false, -1, [=, this](QPainter &p, const QRectF &r) {
                     // With four figures: (515.28 − 3 × 8) / 4 = 122.82 points per box.
                     const qreal box = (r.width() - kGap * qreal(figures.size() - 1)) / qreal(figures.size());
                     for (qsizetype i = 0; i < figures.size(); ++i) {
                         const Figure &f = figures.at(i);
                         const QRectF rect(r.left() + (box + kGap) * qreal(i), r.top(), box, r.height());
                         p.fillRect(rect, C::zebra);
                         p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), kRule), f.color);
                         const qreal x = rect.left() + kPad;
                         qreal y = rect.top() + kRule + kPad;
                         drawLine(p, label, C::slate, x, y, f.label.toUpper());
                         y += labelHeight + 3;
                         // Large sums get a smaller size rather than running out of the box.
                         const QString amount = money(f.amount);
                         qreal size = 13;
                         // Shrinks in 0.5-point steps until the amount fits within the padded
                         // width (122.82 − 18 = 104.82), stopping at 7 points even if it still
                         // does not fit.
                         while (size > 7 && m_style.width(m_style.body(size, QFont::Bold), amount) > box - 2 * kPad)
                             size -= 0.5;
                         const QFont amountFont = m_style.body(size, QFont::Bold);
                         // A smaller amount is moved down so it ends at the bottom of the 13-point
                         // slot, keeping the captions level across boxes.
                         drawLine(p, amountFont, f.color, x, y + amountHeight - m_style.metrics(amountFont).height(), amount);
                         y += amountHeight + 2;
                         if (!f.caption.isEmpty())
                             drawLine(p, caption, C::slate, x, y,
                                      m_style.metrics(caption).elidedText(f.caption, Qt::ElideRight, box - 2 * kPad));
                     }
                 }});
}

void ReportDrawing::addSummaryText()
{
    constexpr qreal kRule = 2.5;
    constexpr qreal kPad = 11;
    const auto text = std::make_shared<ReportParagraph>(m_content.summaryText(), m_style.body(9),
                                                        kWidth - kRule - 2 * kPad, 2.5, m_writer);
    m_pages.add({text->height() + 2 * kPad, m_content.transactions().isEmpty() ? 0.0 : 12.0, false, -1,
                 [=](QPainter &p, const QRectF &r) {
                     p.fillRect(r, C::tint);
                     p.fillRect(QRectF(r.left(), r.top(), kRule, r.height()), C::blue);
                     text->draw(p, QPointF(r.left() + kRule + kPad, r.top() + kPad), C::ink);
                 }});
}

ReportTable &ReportDrawing::newTable(QList<ReportTable::Column> columns)
{
    return m_tables.emplace_back(m_style, std::move(columns), kWidth);
}

void ReportDrawing::addCategories()
{
    // The bars are scaled against this category total, while the total row shows net spending; the
    // two can differ.
    const qint64 total = m_content.categoryTotal();
    const qint64 netSpend = m_content.summary().netSpend();
    addHeading(QStringLiteral("Spending by category"), QStringLiteral("Refunds taken off; investments not included"));
    ReportTable &table = newTable({{QStringLiteral("Category"), 3, 0, false},
                                   {QStringLiteral("Share of spending"), 4, 0, false},
                                   {QStringLiteral("Share"), 0, 42, true, true},
                                   {QStringLiteral("No."), 0, 30, true, true},
                                   {QStringLiteral("Amount"), 0, 84, true, true}});
    qint64 counted = 0;
    for (const PdfReportContent::CategoryRow &row : m_content.categories()) {
        const QColor color = categoryColor(row.categoryId);
        // Sums the per-category counts for the total row.
        counted += row.count;
        table.addRow({{Categories::byId(row.categoryId).label, C::ink, ReportTable::Mark{color, 0}, std::nullopt},
                      {QString(), C::ink, std::nullopt, ReportTable::Mark{color, double(row.amount) / double(total)}},
                      {m_content.categoryShareText(row.amount), C::slate},
                      {QString::number(row.count), C::slate},
                      {money(row.amount), C::ink}});
    }
    // When net spending differs from the category total, an extra row shows the difference. For
    // example, 9000 spent against 10000 across categories shows money(−1000). The total row then
    // claims 100% only when the two match.
    if (netSpend != total)
        table.addRow({{QStringLiteral("Refunds beyond spending"), C::slate}, {}, {}, {}, {money(netSpend - total), C::blue}});
    table.addTotalRow({{QStringLiteral("Total spending")},
                       {},
                       {netSpend == total ? QStringLiteral("100%") : QString()},
                       {QString::number(counted)},
                       {money(netSpend)}});
    table.appendTo(m_pages);
}

void ReportDrawing::addBuckets()
{
    const QString word = BreakdownBuckets::label(m_content.bucket());
    addHeading(QStringLiteral("Totals by ") + word.toLower());
    ReportTable &table = newTable({{word, 3, 0, false},
                                   {QStringLiteral("Income"), 2, 0, true},
                                   {QStringLiteral("Spent"), 2, 0, true},
                                   {QStringLiteral("Invested"), 2, 0, true},
                                   {QStringLiteral("Left over"), 2, 0, true},
                                   {QStringLiteral("No."), 0, 30, true}});
    qint64 income = 0, spent = 0, invested = 0, left = 0, count = 0;
    // Builds one row, used both for each bucket and for the total. Negative left-over values turn
    // red.
    const auto cells = [this](const QString &label, qint64 in, qint64 out, qint64 inv, qint64 rest, qint64 n) {
        return QList<ReportTable::Cell>{{label},
                                        {money(in), C::green},
                                        {money(out)},
                                        {money(inv)},
                                        {money(rest), rest < 0 ? C::red : C::ink},
                                        {QString::number(n), C::slate}};
    };
    for (const BucketTotal &b : m_content.buckets()) {
        // Left over per bucket is income plus refunds minus spent and invested; the total row sums
        // these values rather than recomputing them.
        const qint64 rest = b.income() + b.refunds() - b.spent() - b.invested();
        table.addRow(cells(PdfReportContent::bucketLabel(m_content.bucket(), b.start()), b.income(), b.netSpend(),
                           b.invested(), rest, b.count()));
        income += b.income();
        spent += b.netSpend();
        invested += b.invested();
        left += rest;
        count += b.count();
    }
    table.addTotalRow(cells(QStringLiteral("Total"), income, spent, invested, left, count));
    table.appendTo(m_pages);
}

void ReportDrawing::addTransactions()
{
    addHeading(QStringLiteral("Transactions"), QStringLiteral("Oldest first"));
    ReportTable &table = newTable({{QStringLiteral("Date"), 0, 0, false, true},
                                   {QStringLiteral("Payee"), 3.2, 0, false},
                                   {QStringLiteral("Category"), 0, 0, false, true},
                                   {QStringLiteral("Type"), 1.7, 0, false},
                                   {QStringLiteral("Amount"), 0, 80, true, true}});
    for (const Transaction &t : m_content.transactions()) {
        const bool investment = Categories::byId(t.categoryId).isInvestment;
        QColor color = C::ink;
        // Colour priority runs refund, then income, then investment category, then the default
        // ink.
        if (t.type == TransactionType::refund)
            color = C::blue;
        else if (t.type == TransactionType::income)
            color = C::green;
        else if (investment)
            color = C::teal;
        QString payee = t.merchant;
        // A note goes on a second line under the merchant.
        if (!t.note.isEmpty())
            payee += u'\n' + t.note;
        table.addRow({{PdfReportContent::shortDate(t.occurredAt.toLocal().date()), C::slate},
                      {payee},
                      {Categories::byId(t.categoryId).label},
                      {countedAsLabel(t), C::slate},
                      {money(t.type == TransactionType::expense ? -t.amountMinor : t.amountMinor), color}});
    }
    table.appendTo(m_pages);
}

void ReportDrawing::addClosingNote()
{
    const auto text = std::make_shared<ReportParagraph>(kClosingNote, m_style.body(7), kWidth, 2, m_writer);
    m_pages.add({text->height(), 12, false, -1, [=](QPainter &p, const QRectF &r) { text->draw(p, r.topLeft(), C::faint); }});
}

void ReportDrawing::layOut()
{
    addTitle();
    addInfoStrip();
    // The title, info strip, Summary heading and summary text are added even with no transactions;
    // everything else needs at least one.
    addHeading(QStringLiteral("Summary"), QStringLiteral("%1 transactions").arg(m_content.transactions().size()));
    const bool any = !m_content.transactions().isEmpty();
    if (any)
        addKeyFigures();
    addSummaryText();
    if (any) {
        if (!m_content.categories().isEmpty())
            addCategories();
        // The totals table is added only when there are more than three buckets.
        if (m_content.buckets().size() > 3)
            addBuckets();
        addTransactions();
        addClosingNote();
    }
}

void ReportDrawing::drawRunningHeader(QPainter &p) const
{
    qreal x = kLeft;
    if (!m_assets.tile.isNull()) {
        drawRoundedImage(p, QRectF(x, kTop, kHeaderRow, kHeaderRow), 3, m_assets.tile);
        x += kHeaderRow + 6;
    }
    const QFont brand = m_style.display(9, QFont::Bold);
    const QFont small = m_style.body(7.5);
    // Centres the brand font's glyphs in the 14-point row. Every other font is then placed on that
    // same baseline through the top helper.
    const qreal baseline = kTop + (kHeaderRow + m_style.metrics(brand).ascent() - m_style.metrics(brand).descent()) / 2;
    const auto top = [&](const QFont &font) { return baseline - m_style.metrics(font).ascent(); };
    drawLine(p, brand, C::deep, x, top(brand), QStringLiteral("Kovani"));
    x += m_style.width(brand, QStringLiteral("Kovani")) + 6;
    drawLine(p, small, C::slate, x, top(small), QStringLiteral("Spending report"));
    const PdfReportInput &in = m_content.input();
    const QString dot = QStringLiteral("  \u00B7  ");
    drawLine(p, small, C::slate, kPageWidth - kRight, top(small),
             in.walletName + dot + in.periodTitle + dot + m_content.shownDatesText(), true);
    p.fillRect(QRectF(kLeft, kTop + kHeaderRow + kHeaderRuleGap, kWidth, kThinRule), C::line);
}

void ReportDrawing::drawFooter(QPainter &p, int page, int pageCount) const
{
    p.fillRect(QRectF(kLeft, kFooterTop, kWidth, kThinRule), C::faint);
    const qreal top = kFooterTop + kThinRule + kFooterGap;
    const QFont small = m_style.body(7);
    const qreal textTop = top + (kLogoHeight - m_style.metrics(small).height()) / 2;
    if (!m_assets.logo.isNull()) {
        // The logo is scaled to 10 points high with its aspect ratio kept; for example, a 400×100
        // image becomes 40 points wide. Without a logo, a text label is drawn instead.
        const qreal width = kLogoHeight * qreal(m_assets.logo.width()) / qreal(m_assets.logo.height());
        p.drawImage(QRectF(kLeft, top, width, kLogoHeight), m_assets.logo);
    } else {
        drawLine(p, m_style.body(7, QFont::DemiBold), C::faint, kLeft, textTop, QStringLiteral("Morvel Labs"));
    }
    drawLine(p, small, C::slate, kPageWidth - kRight, textTop,
             QStringLiteral("Page %1 of %2").arg(page).arg(pageCount), true);
}

void ReportDrawing::draw(QPainter &p) const
{
    // Page 1 starts at the top margin, later pages start below the running header, and no block
    // may end past kBodyBottom.
    const QList<ReportPages::Page> pages = m_pages.paginate(kTop, kLaterTop, kBodyBottom);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The first page is the one the writer already opened, so only later pages call newPage
        // and get the running header.
        if (i > 0) {
            m_writer->newPage();
            drawRunningHeader(p);
        }
        for (const ReportPages::Placed &placed : pages.at(i)) {
            const ReportPages::Block &b = m_pages.block(placed.block);
            b.draw(p, QRectF(kLeft, placed.top, kWidth, b.height));
        }
        // Page numbers are 1-based and the page count is known up front, so each footer can read
        // "Page N of M".
        drawFooter(p, int(i + 1), int(pages.size()));
    }
}

} // namespace

std::optional<QByteArray> buildPdfReport(const PdfReportAssets &assets, const PdfReportInput &input)
{
    // Blocks draw from this content until drawing ends, so it has to stay in scope for the whole
    // function.
    const PdfReportContent content = PdfReportContent::prepare(input);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QPdfWriter writer(&buffer);
    // Zero page margins; all margins come from the layout constants.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // One device unit per point, so every size here is in PDF points.
    writer.setResolution(72);
    writer.setTitle(content.documentTitle());
    writer.setCreator(QStringLiteral("Kovani"));

    ReportDrawing drawing(assets, content, &writer);
    // Laid out before the painter begins, using the writer's metrics.
    drawing.layOut();
    QPainter painter;
    if (!painter.begin(&writer))
        return std::nullopt;
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.draw(painter);
    // Ending the painter completes the PDF in the buffer. A failed end, or an empty result, counts
    // as failure.
    if (!painter.end() || bytes.isEmpty())
        return std::nullopt;
    buffer.close();
    return bytes;
}
