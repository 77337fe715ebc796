// SPDX-License-Identifier: GPL-3.0-or-later
// Load driver for kovani-server: starts a development server on a loopback port with a fresh
// SQLite database, runs simulated clients that register, verify, sign in and sync rounds of
// records concurrently, optionally while holding many idle keep-alive connections, and prints
// requests per second with p50/p99 latencies and the server's memory at rest and at its peak.
// Every simulated person connects from a loopback address of its own (127.0.x.y), as people
// on the internet do, so that the server's per-address limits stay as they are. Bounded in
// clients, rounds and time; it talks to loopback only.
#include "load_connection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// One request's latency, from its first try to its final answer. auth separates register, verify
// and login from sync.
struct Sample {
    bool auth = false;
    double ms = 0;
};

// Shared by reference by every client. All of them run on main's one event loop, so the counters
// are plain ints.
struct Totals {
    QList<Sample> samples;
    int errors = 0;
    int finishedClients = 0;
    int idleErrors = 0;
    int idleRequests = 0;
    int busy = 0; // 503 answers, each tried again after its Retry-After
};

// Retries continue while tries is 0 to 5, so a request gets at most seven tries. A seventh 503 is
// recorded as an error.
constexpr int kBusyRetries = 6;

// The n-th address of a block of loopback addresses: 127.0.<block + n / 250>.<1 + n % 250>.
QHostAddress loopbackAddress(int block, int n)
{
    return QHostAddress(QStringLiteral("127.0.%1.%2").arg(block + n / 250).arg(1 + n % 250));
}

// One simulated person: register, verify with the development code, sign in, then sync rounds.
class SimulatedClient
{
public:
    SimulatedClient(int index, quint16 port, int rounds, int recordsPerRound, Totals &totals, std::function<void()> done)
        : m_index(index), m_connection(loopbackAddress(1, index), port), m_rounds(rounds), m_records(recordsPerRound),
          m_totals(totals), m_done(std::move(done)), m_email(QStringLiteral("load%1@example.com").arg(index))
    {
    }

    // Each step runs only after a 200 answer. Verification uses the devCode that the register
    // answer carries. Until login stores m_token, requests go without an Authorization header.
    void start()
    {
        send("/auth/register", {{"displayName", "Load"}, {"email", m_email}, {"password", "load-password"}}, true,
             [this](const QJsonObject &r) {
                 send("/auth/verify-email", {{"email", m_email}, {"code", r["devCode"]}}, true, [this](const QJsonObject &) {
                     send("/auth/login", {{"email", m_email}, {"password", "load-password"}}, true,
                          [this](const QJsonObject &s) {
                              m_token = s["accessToken"].toString().toLatin1();
                              syncRound();
                          });
                 });
             });
    }

private:
    void syncRound()
    {
        // The client finishes after m_rounds pushes, because m_round is raised before each send.
        if (m_round == m_rounds) {
            finish();
            return;
        }
        QJsonArray transactions;
        // Ids such as "c3-r0-0" are unique across clients, rounds and records, and amounts run
        // from 100 minor units upward.
        for (int k = 0; k < m_records; ++k) {
            transactions.append(QJsonObject{
                {"id", QStringLiteral("c%1-r%2-%3").arg(m_index).arg(m_round).arg(k)}, {"walletId", "w1"},
                {"type", "expense"}, {"amountMinor", 100 + k}, {"currency", "INR"}, {"categoryId", "food"},
                {"merchant", "Cafe"}, {"occurredAt", "2026-12-14T10:00:00Z"}, {"updatedAt", "2026-12-14T10:00:00Z"}});
        }
        // On the first round m_cursor is a default QJsonValue, so "since" is sent as null. Later
        // rounds send the cursor of the last page read.
        QJsonObject body{{"since", m_cursor}, {"transactions", transactions}, {"budgets", QJsonArray()},
                         {"goals", QJsonArray()}};
        // Wallet w1 is pushed only with the first round. Later transactions still refer to it.
        body["wallets"] = m_round == 0 ? QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Personal"}, {"currency", "INR"},
                                                                {"updatedAt", "2026-12-14T10:00:00Z"}}}
                                       : QJsonArray();
        ++m_round;
        send("/sync", body, false, [this](const QJsonObject &page) { followPages(page); });
    }
    void followPages(const QJsonObject &page)
    {
        // While the server reports more, further pages are fetched with only the cursor. The next
        // round starts once the last page is in.
        m_cursor = page["cursor"];
        if (page["hasMore"].toBool())
            send("/sync", {{"since", m_cursor}}, false, [this](const QJsonObject &p) { followPages(p); });
        else
            syncRound();
    }
    void finish()
    {
        // A client that stopped on an error also counts as finished, so the run can still end
        // without the time limit.
        ++m_totals.finishedClients;
        m_done();
    }
    void send(const char *path, const QJsonObject &body, bool auth, std::function<void(const QJsonObject &)> then)
    {
        QByteArray fields = "Content-Type: application/json\r\n";
        if (!m_token.isEmpty())
            fields += "Authorization: Bearer " + m_token + "\r\n";
        // The timer is shared with every retry, so the latency recorded includes the Retry-After
        // waits.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        attempt(path, fields, QJsonDocument(body).toJson(QJsonDocument::Compact), auth, timer, std::move(then), 0);
    }
    // A busy answer is tried again after the time it names, as the app's user would; the
    // latency counts from the first try.
    void attempt(const char *path, const QByteArray &fields, const QByteArray &body, bool auth,
                 std::shared_ptr<QElapsedTimer> timer, std::function<void(const QJsonObject &)> then, int tries)
    {
        // Every request is a POST under /api/v1. The callback captures path, fields, body, timer
        // and then by value, so a retry can resend exactly the same request.
        m_connection.request("POST", "/api/v1" + QByteArray(path), fields, body,
                             [=, this](int status, int retryAfter, const QByteArray &answer) {
                                 if (status == 503 && retryAfter > 0 && tries < kBusyRetries) {
                                     ++m_totals.busy;
                                     // Retry-After is in seconds, so an answer of 2 schedules the
                                     // next try after 2000 ms.
                                     QTimer::singleShot(retryAfter * 1000, [=, this] {
                                         attempt(path, fields, body, auth, timer, then, tries + 1);
                                     });
                                     return;
                                 }
                                 // Final answers of any status are sampled, including failures and
                                 // status 0 for a lost connection.
                                 m_totals.samples.append({auth, timer->nsecsElapsed() / 1e6});
                                 // A non-200 answer ends this client's chain.
                                 if (status != 200) {
                                     ++m_totals.errors;
                                     std::fprintf(stderr, "client %d: HTTP %d on %s\n", m_index, status, path);
                                     finish();
                                     return;
                                 }
                                 // An answer that does not parse as a JSON object reaches then as
                                 // an empty object.
                                 then(QJsonDocument::fromJson(answer).object());
                             });
    }

    int m_index;
    LoadConnection m_connection; // one per client: its own connection, as separate devices have
    int m_rounds;
    int m_records;
    Totals &m_totals;
    std::function<void()> m_done;
    QString m_email;
    QByteArray m_token;
    QJsonValue m_cursor;
    int m_round = 0;
};

// A signed-out app left open: one keep-alive connection with a small request now and then,
// well inside the server's idle timeout, reconnecting if the server closes it.
class IdleClient
{
public:
    IdleClient(int index, quint16 port, int everyMs, Totals &totals)
        : m_connection(loopbackAddress(100, index / 40), port), m_everyMs(everyMs),
          m_totals(totals)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ping(); });
    }
    void start(int firstInMs) { m_timer.start(firstInMs); }

private:
    void ping()
    {
        // No token is sent, so 401 is the expected answer, and anything else counts as an idle
        // error. The next ping is scheduled only after an answer, so a connection never has two
        // requests outstanding, which is all LoadConnection supports.
        m_connection.request("GET", "/api/v1/me", {}, {}, [this](int status, int, const QByteArray &) {
            ++m_totals.idleRequests;
            if (status != 401) {
                ++m_totals.idleErrors;
                std::fprintf(stderr, "idle connection: HTTP %d\n", status);
            }
            m_timer.start(m_everyMs);
        });
    }

    LoadConnection m_connection;
    int m_everyMs;
    Totals &m_totals;
    QTimer m_timer;
};

// values is taken by value, so the sort leaves the caller's list alone. The index is floor(p·n)
// capped at the last element. With 100 values, p 0.5 picks index 50, p 0.99 picks index 99, and p
// 1.0 is capped to 99, the maximum.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype at = std::min<qsizetype>(values.size() - 1, static_cast<qsizetype>(p * values.size()));
    return values.at(at);
}

void report(const char *label, const QList<Sample> &samples, bool (*keep)(const Sample &))
{
    QList<double> ms;
    for (const Sample &s : samples) {
        if (keep(s))
            ms.append(s.ms);
    }
    std::printf("%-6s requests %6lld  p50 %7.1f ms  p99 %7.1f ms  max %7.1f ms\n", label,
                static_cast<long long>(ms.size()), percentile(ms, 0.50), percentile(ms, 0.99), percentile(ms, 1.0));
}

// A field of /proc/PID/status in MiB ("VmRSS", "VmHWM").
double memoryMiB(qint64 pid, const char *field)
{
    // Returns 0 when the status file cannot be read. A line such as "VmRSS: 20480 kB" gives 20480
    // / 1024 = 20.0 MiB.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field) + ':'))
            return line.mid(qsizetype(strlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Load driver for kovani-server (loopback only)."));
    parser.addHelpOption();
    parser.addOption({"clients", "Simulated clients (at most 500).", "n", "200"});
    parser.addOption({"rounds", "Sync rounds per client (at most 50).", "n", "10"});
    parser.addOption({"records", "Records pushed per round (at most 500).", "n", "20"});
    parser.addOption({"time-limit", "Seconds before the run is stopped.", "s", "300"});
    parser.addOption({"ramp", "Seconds over which the clients arrive (0: all at once).", "s", "30"});
    parser.addOption({"idle", "Idle keep-alive connections held during the run (at most 5000).", "n", "0"});
    parser.addOption({"server", "The kovani-server binary to run (to compare builds).", "path", KOVANI_SERVER_PATH});
    parser.process(app);
    // Every option is clamped, and a non-numeric value reads as 0 and is clamped up to the
    // minimum. For example, a clients value of "abc" gives 1, and a time-limit of "abc" gives 10
    // s.
    const int clients = std::clamp(parser.value("clients").toInt(), 1, 500);
    const int rounds = std::clamp(parser.value("rounds").toInt(), 1, 50);
    const int records = std::clamp(parser.value("records").toInt(), 1, 500);
    const int limitS = std::clamp(parser.value("time-limit").toInt(), 10, 1800);
    const int rampMs = std::clamp(parser.value("ramp").toInt(), 0, 600) * 1000;
    const int idle = std::clamp(parser.value("idle").toInt(), 0, 5000);

    QTemporaryDir dir;
    // Listening on port 0 lets the system pick a free loopback port. The probe is closed again so
    // that the server can take that port.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(parser.value("server"),
                 {"--dev", "--db", dir.filePath("load.sqlite"), "--listen", QStringLiteral("127.0.0.1:%1").arg(port)});
    // The server's first output on stdout is taken as the sign that it has started, with a wait of
    // at most 20 s.
    if (!server.waitForReadyRead(20000)) {
        std::fprintf(stderr, "kovani-server did not start\n");
        return 1;
    }
    // Keep the server's dev-mail lines out of the report.
    QObject::connect(&server, &QProcess::readyReadStandardOutput, [&] { server.readAllStandardOutput(); });
    // The pid gives access to the server's /proc status for the memory figures.
    const qint64 pid = server.processId();
    const double atRest = memoryMiB(pid, "VmRSS");

    Totals totals;
    std::vector<std::unique_ptr<IdleClient>> idlers;
    // Idle connections open over two seconds and then ask something every 20 s.
    for (int i = 0; i < idle; ++i) {
        idlers.push_back(std::make_unique<IdleClient>(i, port, 20000, totals));
        // Start times are spread evenly over two seconds. For example, with 1000 idle connections,
        // connection 500 starts at 1000 ms.
        idlers.back()->start(2000 * i / qMax(1, idle));
    }
    double withIdle = atRest;
    // The event loop runs for four seconds so that every idle connection has opened and sent its
    // first request before the memory is read. Without idle connections, the figure stays the
    // at-rest one.
    if (idle > 0) {
        QTimer::singleShot(4000, &app, [&] { app.quit(); });
        app.exec();
        withIdle = memoryMiB(pid, "VmRSS");
    }

    std::vector<std::unique_ptr<SimulatedClient>> all;
    QElapsedTimer wall;
    wall.start();
    bool running = true;
    // Each finishing client calls this, and only the last one stops the loop. running tells the
    // time-limit timer that the run already ended.
    auto done = [&] {
        if (totals.finishedClients == clients) {
            running = false;
            app.quit();
        }
    };
    for (int i = 0; i < clients; ++i)
        all.push_back(std::make_unique<SimulatedClient>(i, port, rounds, records, totals, done));
    // People arrive over a while rather than in one instant; each sign-up costs a password hash.
    for (int i = 0; i < clients; ++i)
        QTimer::singleShot(static_cast<int>(static_cast<qint64>(rampMs) * i / clients), &app, [&all, i] { all[i]->start(); });
    // Hitting the limit counts as an error, so the exit status is 1.
    QTimer::singleShot(limitS * 1000, &app, [&] {
        if (!running)
            return;
        std::fprintf(stderr, "time limit reached with %d of %d clients finished\n", totals.finishedClients, clients);
        ++totals.errors;
        app.quit();
    });
    app.exec();
    // The elapsed time includes the ramp, so requests per second are averaged over the whole
    // arrival period.
    const double seconds = wall.nsecsElapsed() / 1e9;
    // VmHWM is the kernel's high-water mark of resident memory, so it catches the peak even
    // between readings.
    const double peak = memoryMiB(pid, "VmHWM");
    const double after = memoryMiB(pid, "VmRSS");
    all.clear();
    idlers.clear();
    server.kill();
    server.waitForFinished();

    // Requests per second counts only the simulated clients' final answers. Retried 503s and idle
    // pings are left out.
    std::printf("clients %d arriving over %d s, rounds %d, records per round %d, idle connections %d, %.1f s, "
                "%.0f requests/s, errors %d, busy answers tried again %d\n",
                clients, rampMs / 1000, rounds, records, idle, seconds, totals.samples.size() / seconds, totals.errors,
                totals.busy);
    report("all", totals.samples, [](const Sample &) { return true; });
    report("auth", totals.samples, [](const Sample &s) { return s.auth; });
    report("sync", totals.samples, [](const Sample &s) { return !s.auth; });
    if (idle > 0)
        std::printf("idle   requests %6d  errors %d\n", totals.idleRequests, totals.idleErrors);
    std::printf("server memory: at rest %.1f MiB, with the idle connections %.1f MiB, peak %.1f MiB, after %.1f MiB\n",
                atRest, withIdle, peak, after);
    // The exit code is 0 only when no client and no idle connection saw an error.
    return totals.errors == 0 && totals.idleErrors == 0 ? 0 : 1;
}
