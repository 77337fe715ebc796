// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

class CsvMappingMemory;
class FinanceStore;
class QThread;
class QTimer;
class StatementCsvMapping;
class StatementFile;
class StatementImportModel;

// The "Import a statement" sheet: reads the chosen file on a worker thread, then lists
// one row per transaction for review, with the wallets the rows go to and the ticked
// count. The import rules live in StatementImportModel; this adapts them for the screen.
// Nothing reaches the ledger before add().
class StatementImportSheetModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
    // How much of the file being read has come in, 0 to 100; its rows are read after 100.
    Q_PROPERTY(int readPercent READ readPercent NOTIFY readPercentChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
    // Why the file cannot be imported; empty while it can.
    Q_PROPERTY(QString error READ error NOTIFY fileChanged)
    Q_PROPERTY(QString formatText READ formatText NOTIFY fileChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY fileChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // "12 transactions · 2 already added · 1 unreadable"
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY rowsChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)
    Q_PROPERTY(QString toggleAllText READ toggleAllText NOTIFY selectionChanged)
    Q_PROPERTY(QString addText READ addText NOTIFY selectionChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY selectionChanged)
    // Where the rows go, one entry per currency: {currency, label, walletLabel, choices:
    // [{value, label, icon, selected}]}; a value is a wallet id or "new".
    Q_PROPERTY(QVariantList targets READ targets NOTIFY rowsChanged)
    Q_PROPERTY(StatementCsvMapping *csv READ csv CONSTANT)

public:
    enum Role {
        SelectedRole = Qt::UserRole + 1,
        SelectableRole,
        DateTextRole,
        MerchantRole,
        NoteRole,
        AmountTextRole,
        IncomeRole,
        TypeTextRole,
        CategoryIdRole,
        CategoryLabelRole,
        CategoryIconRole,
        CategoryColorRole,
        FromHistoryRole,
        StatusRole, // "new", "duplicate", "repeated", "unreadable"
        StatusTextRole,
        ReasonRole,
    };
    Q_ENUM(Role)

    static inline const QString newWalletValue = QStringLiteral("new");

    explicit StatementImportSheetModel(QObject *parent = nullptr);
    ~StatementImportSheetModel() override;

    // The ledger for a model made in C++; one made by QML takes it from the app's context.
    // CSV mappings are remembered in the ledger's preferences.
    void setStore(FinanceStore *store);
    [[nodiscard]] StatementImportModel *import() const { return m_import.get(); }

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] bool reading() const { return m_reading; }
    [[nodiscard]] int readPercent() const { return m_readPercent; }
    [[nodiscard]] QString fileName() const { return m_fileName; }
    [[nodiscard]] QString error() const;
    [[nodiscard]] QString formatText() const;
    [[nodiscard]] bool loaded() const;
    [[nodiscard]] int count() const;
    [[nodiscard]] QString summaryText() const;
    [[nodiscard]] QString selectionText() const;
    [[nodiscard]] QString toggleAllText() const;
    [[nodiscard]] QString addText() const;
    [[nodiscard]] bool canAdd() const;
    [[nodiscard]] QVariantList targets() const;
    [[nodiscard]] StatementCsvMapping *csv() const { return m_csv; }

    // A fresh review with no file; the history is learnt from the ledger as it is now.
    Q_INVOKABLE void start();
    // Reads the file (a path or a file: URL) on a worker thread; the rows come once it is
    // read. A file chosen while another is read replaces it.
    Q_INVOKABLE void openFile(const QString &pathOrUrl);

    Q_INVOKABLE void setSelected(int row, bool selected);
    // Unticks every row when any is ticked, else ticks every row that can be added.
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void chooseCategory(int row, const QString &categoryId);
    // Rows in `currency` go to the wallet `value` names, or to a new one for "new".
    Q_INVOKABLE bool chooseTarget(const QString &currency, const QString &value);
    // Adds the ticked rows as one batch; the number added.
    Q_INVOKABLE int add();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void readingChanged();
    void readPercentChanged();
    void fileChanged();
    void rowsChanged();
    void selectionChanged();

private:
    void setReading(bool reading);
    void setReadPercent(int percent);
    void finishRead(quint64 generation, const StatementFile &file);
    void watch();
    [[nodiscard]] QString walletLabel(const QString &currency) const;

    FinanceStore *m_store = nullptr;
    std::unique_ptr<CsvMappingMemory> m_mappings;
    std::unique_ptr<StatementImportModel> m_import;
    StatementCsvMapping *m_csv;
    QString m_fileName;
    QString m_readError;
    bool m_reading = false;
    int m_readPercent = 0;
    // What the worker has read so far, looked at a few times a second while it reads.
    std::shared_ptr<std::atomic<int>> m_workerPercent;
    QTimer *m_progressTimer;
    // Counts the files asked for, so that a slow read of an earlier one is dropped.
    quint64 m_generation = 0;
    QPointer<QThread> m_reader;
};
