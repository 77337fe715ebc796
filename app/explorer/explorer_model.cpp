// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer_model.h"

#include "categories/categories.h"
#include "context/app_clock.h"
#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "scene_builders.h"

#include <QLocale>

namespace {

// Radians the scene turns per pixel dragged to the right.
constexpr double kTurnPerPixel = -0.012;

QColor colorOf(const QString &categoryId)
{
    // Colour and label both come from the Categories catalogue entry for the id.
    return QColor::fromRgb(Categories::byId(categoryId).color);
}

QString nameOf(const QString &categoryId)
{
    return Categories::byId(categoryId).label;
}

} // namespace

ExplorerModel::ExplorerModel(QObject *parent) : QObject(parent)
{
    // The readout is computed once for the empty data, so hint and readout have values before any
    // store arrives.
    refreshReadout();
}

void ExplorerModel::componentComplete()
{
    // A model made by QML gets its store from LedgerLink only once the component is complete,
    // after its QML properties are set.
    setStore(LedgerLink::of(this));
}

void ExplorerModel::setStore(FinanceStore *store)
{
    // rebuild is the callback handed to LedgerLink::follow together with m_store.
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
}

void ExplorerModel::setPeriod(const PeriodSelection &period)
{
    // An equal period triggers no rebuild.
    if (period == m_period)
        return;
    m_period = period;
    Q_EMIT periodChanged();
    Q_EMIT footnoteChanged();
    rebuild();
}

void ExplorerModel::setKind(int kind)
{
    // A kind outside pie..line is ignored. The selection is cleared because an index means an item
    // for pie and bar but a series for lines.
    if (kind < int(ExplorerKind::pie) || kind > int(ExplorerKind::line) || kind == int(m_kind))
        return;
    m_kind = ExplorerKind(kind);
    Q_EMIT kindChanged();
    Q_EMIT footnoteChanged();
    m_selection = {};
    rebuild();
}

void ExplorerModel::setThreeD(bool threeD)
{
    if (threeD == m_threeD)
        return;
    m_threeD = threeD;
    Q_EMIT threeDChanged();
    // select({}) refreshes only if something was selected. The explicit refreshReadout covers the
    // case where nothing was, because the readout also depends on threeD.
    select({});
    refreshReadout();
}

QStringList ExplorerModel::hiddenIds() const
{
    QStringList out;
    // Walking the ranking returns hidden ids in ranking order. A hidden id that is absent from the
    // current data is left out.
    for (const QString &id : m_data.ranking) {
        if (m_hidden.contains(id))
            out.append(id);
    }
    return out;
}

void ExplorerModel::setYaw(qreal yaw)
{
    // A yaw within qFuzzyCompare's tolerance of the current one emits nothing.
    if (qFuzzyCompare(yaw, m_yaw))
        return;
    m_yaw = yaw;
    Q_EMIT yawChanged();
}

bool ExplorerModel::empty() const
{
    return m_kind == ExplorerKind::line ? m_data.series.isEmpty() : m_data.items.isEmpty();
}

QString ExplorerModel::readoutName() const
{
    // An empty category id in the readout means nothing is selected, so there is no name and an
    // invalid colour.
    return m_readout.categoryId.isEmpty() ? QString() : nameOf(m_readout.categoryId);
}

QColor ExplorerModel::readoutColor() const
{
    return m_readout.categoryId.isEmpty() ? QColor() : colorOf(m_readout.categoryId);
}

QString ExplorerModel::footnote() const
{
    return m_kind == ExplorerKind::line ? QStringLiteral("Last 6 months")
                                        : QStringLiteral("Period: ") + m_period.title();
}

void ExplorerModel::toggleCategory(const QString &categoryId)
{
    // remove returns false when the id was not hidden, so one call flips the state either way.
    if (!m_hidden.remove(categoryId))
        m_hidden.insert(categoryId);
    m_selection = {};
    rebuild();
}

void ExplorerModel::selectItem(int index)
{
    // An index outside the items becomes no selection, the same as passing -1.
    select(index >= 0 && index < m_data.items.size() ? ExplorerSelection{index, -1} : ExplorerSelection{});
}

void ExplorerModel::tapLine(qreal x, qreal y, qreal width, qreal height, qreal top)
{
    // Rows are built in m_data.series order, so the series index lineTap reports matches
    // m_data.series.
    QList<QList<double>> values;
    for (const ExplorerData::Series &s : std::as_const(m_data.series)) {
        QList<double> &row = values.emplace_back();
        for (qint64 amount : s.months)
            row.append(double(amount));
    }
    // afterTap decides from the current selection what the new tap selects.
    select(ExplorerRules::afterTap(m_selection, ExplorerRules::lineTap(values, top, {width, height}, {x, y})));
}

void ExplorerModel::tapScene(SceneTap tap)
{
    select(ExplorerRules::afterTap(m_selection, tap));
}

void ExplorerModel::dragBy(qreal pixels)
{
    // kTurnPerPixel is negative: a 100 px drag to the right changes the yaw by -1.2 rad.
    setYaw(m_yaw + kTurnPerPixel * pixels);
}

void ExplorerModel::select(ExplorerSelection selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    refreshReadout();
}

void ExplorerModel::refreshReadout()
{
    m_readout = ExplorerRules::readout(m_data, m_kind, m_threeD, m_selection, m_currency);
    Q_EMIT selectionChanged();
}

Scene ExplorerModel::scene(double progress, const QColor &onSurface) const
{
    QList<QColor> colors;
    switch (m_kind) {
    case ExplorerKind::pie:
    // Pie and bar draw the period's items. Lines draw the six-month series, labelled by
    // m_monthLabels.
    case ExplorerKind::bar: {
        QList<double> amounts;
        QStringList labels;
        for (const CategoryAmount &item : m_data.items) {
            amounts.append(double(item.amount));
            colors.append(colorOf(item.categoryId));
            labels.append(ExplorerRules::barLabel(nameOf(item.categoryId), m_data.items.size()));
        }
        return m_kind == ExplorerKind::pie ? pieScene(amounts, colors, m_selection.index, progress)
                                           : barScene(amounts, colors, labels, onSurface, progress);
    }
    case ExplorerKind::line: {
        QList<QList<double>> values;
        for (const ExplorerData::Series &s : m_data.series) {
            QList<double> &row = values.emplace_back();
            for (qint64 amount : s.months)
                row.append(double(amount));
            colors.append(colorOf(s.categoryId));
        }
        return lineScene(values, colors, m_monthLabels, onSurface, progress);
    }
    }
    // This is reached only if m_kind were outside the three kinds; it yields an empty scene.
    return {};
}

void ExplorerModel::rebuild()
{
    if (m_store) {
        m_currency = m_store->baseCurrency();
        const QDateTime now = AppClock::localNow(this, &m_store->clock());
        m_data = ExplorerData::build(m_store->transactions(), m_currency, m_period.range(now), now, m_hidden);
    } else {
        // Without a store, everything below is built from empty data.
        m_data = {};
    }
    // A fixed English locale keeps month labels as "Jan", "Feb" and so on whatever the system
    // locale is.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    m_monthLabels.clear();
    for (const QDate &month : std::as_const(m_data.months))
        m_monthLabels.append(english.toString(month, QStringLiteral("MMM")));

    m_items.clear();
    m_itemTotal = 0;
    // The key is built from the kind, then "|id=amount" per item, then "/total" per series. For
    // example, bar items a=500 and b=200 with one series totalling 900 give "1|a=500|b=200/900".
    // Any change in what is drawn changes the key.
    QString key = QString::number(int(m_kind));
    for (const CategoryAmount &item : std::as_const(m_data.items)) {
        m_itemTotal += item.amount;
        m_items.append(QVariantMap{
            {QStringLiteral("categoryId"), item.categoryId},
            {QStringLiteral("name"), nameOf(item.categoryId)},
            {QStringLiteral("color"), colorOf(item.categoryId)},
            {QStringLiteral("amount"), item.amount},
            {QStringLiteral("label"), ExplorerRules::barLabel(nameOf(item.categoryId), m_data.items.size())},
        });
        key += QLatin1Char('|') + item.categoryId + QLatin1Char('=') + QString::number(item.amount);
    }
    m_series.clear();
    for (const ExplorerData::Series &s : std::as_const(m_data.series)) {
        QVariantList values;
        for (qint64 amount : s.months)
            values.append(double(amount));
        m_series.append(QVariantMap{
            {QStringLiteral("categoryId"), s.categoryId},
            {QStringLiteral("name"), nameOf(s.categoryId)},
            {QStringLiteral("color"), colorOf(s.categoryId)},
            {QStringLiteral("values"), values},
            {QStringLiteral("total"), s.total},
        });
        key += QLatin1Char('/') + QString::number(s.total);
    }
    m_chips.clear();
    for (const QString &id : std::as_const(m_data.ranking)) {
        m_chips.append(QVariantMap{
            {QStringLiteral("categoryId"), id},
            {QStringLiteral("name"), nameOf(id)},
            {QStringLiteral("color"), colorOf(id)},
            {QStringLiteral("shown"), !m_hidden.contains(id)},
        });
    }
    m_sceneKey = key;

    // A selection past the new count is cleared, for example after a category is hidden or the
    // data shrinks.
    const qsizetype count = m_kind == ExplorerKind::line ? m_data.series.size() : m_data.items.size();
    if (m_selection.index >= count)
        m_selection = {};
    // chips and content are announced before refreshReadout emits selectionChanged with the
    // readout for the new data.
    Q_EMIT chipsChanged();
    Q_EMIT contentChanged();
    refreshReadout();
}
