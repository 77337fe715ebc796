// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP front as a client on the internet meets it: framing, early refusals, timeouts,
// connection limits, a client that never reads, bounded worker queues and the answer fields.
#include "accounts/account_service.h"
#include "raw_client.h"
#include "server_harness.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QTest>

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Asks for a 404 and the end of the connection: its answer shows the connection was still
// usable after the bytes before it.
const QByteArray kLast = "GET /api/v1/nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
// A request that, if it were ever served, would show as a 401.
const QByteArray kHidden = "GET /api/v1/me HTTP/1.1\r\nHost: x\r\n\r\n";

QByteArray post(const QByteArray &path, const QByteArray &fields, const QByteArray &body)
{
    return "POST /api/v1" + path + " HTTP/1.1\r\nHost: x\r\n" + fields + "\r\n" + body;
}

QByteArray withLength(const QByteArray &body)
{
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
}

TEST(HttpFrontTest, FramingTable)
{
    ServerHarness h(QStringLiteral("sqlite"));
    struct Case {
        const char *name;
        QByteArray bytes;
        QList<int> statuses; // ending in 404 when the connection was still usable
    };
    const QByteArray hiddenLength = QByteArray::number(kHidden.size());
    const Case cases[] = {
        {"two different lengths", post("/auth/logout", "Content-Length: 0\r\nContent-Length: " + hiddenLength + "\r\n", kHidden), {400}},
        {"length and identity coding", post("/auth/logout", "Transfer-Encoding: identity\r\n" + withLength(kHidden), kHidden), {400}},
        {"codings on two lines", post("/auth/logout", "Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n" + kHidden), {400}},
        {"gzip coding", post("/auth/logout", "Transfer-Encoding: gzip\r\n", kHidden), {400}},
        {"chunked and a length", post("/auth/logout", "Transfer-Encoding: chunked\r\n" + withLength(kHidden), kHidden), {400}},
        {"chunked alone", post("/auth/logout", "Transfer-Encoding: chunked\r\n", "0\r\n\r\n" + kHidden), {411}},
        {"folded line", post("/auth/logout", "X-Note: a\r\n b\r\n" + withLength("{}"), "{}"), {400}},
        {"space before the colon", post("/auth/logout", "Content-Length : 2\r\n", "{}"), {400}},
        {"signed length", post("/auth/logout", "Content-Length: +" + hiddenLength + "\r\n", kHidden), {400}},
        {"NUL in a field name", post("/auth/logout", QByteArray("X-A\0b: 1\r\n", 10) + withLength("{}"), "{}"), {400}},
        {"no Host", "GET /api/v1/me HTTP/1.1\r\n\r\n", {400}},
        {"two Hosts", "GET /api/v1/me HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", {400}},
        {"bad Host", "GET /api/v1/me HTTP/1.1\r\nHost: x:8a\r\n\r\n", {400}},
        {"bare LF", "GET /api/v1/me HTTP/1.1\nHost: x\n\n", {400}},
        {"HTTP/2.0 as text", "GET /api/v1/me HTTP/2.0\r\nHost: x\r\n\r\n", {505}},
        {"head too large", "GET /api/v1/me HTTP/1.1\r\nHost: x\r\nX-Big: " + QByteArray(20000, 'a') + "\r\n\r\n", {431}},
        {"body over the route's limit", post("/auth/login", "Content-Length: 70000\r\n", ""), {413}},
        {"after a 404", "GET /api/v1/nothing HTTP/1.1\r\nHost: x\r\n\r\n" + kHidden, {404, 401, 404}},
        {"after a 405 with a body", "PUT /api/v1/sync HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}" + kHidden, {405, 401, 404}},
        {"401 without a token, small body read past", post("/sync", withLength("{}"), "{}") + kHidden, {401, 401, 404}},
        {"absolute target", "GET http://x/api/v1/me HTTP/1.1\r\nHost: x\r\n\r\n", {401, 404}},
        {"Connection token list", "GET /api/v1/me HTTP/1.1\r\nHost: x\r\nConnection: te, close\r\n\r\n", {401}},
        {"HTTP/1.0 closes", "GET /api/v1/me HTTP/1.0\r\n\r\n", {401}},
        {"HTTP/1.0 keep-alive", "GET /api/v1/me HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", {401, 404}},
        {"same length twice", post("/auth/logout", "Content-Length: 2\r\nContent-Length: 2\r\n", "{}"), {400, 404}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(h.port);
        client.send(c.bytes + kLast);
        EXPECT_TRUE(client.waitClosed());
        EXPECT_EQ(statusesIn(client.received()), c.statuses) << client.received().left(300).toStdString();
    }
}

TEST(HttpFrontTest, AnswersCarryTheirFields)
{
    ServerHarness h(QStringLiteral("sqlite"));
    const QString token = h.signUp("fields@example.com")["accessToken"].toString();
    const QByteArray jpeg = "\xFF\xD8\xFF\xE0" + QByteArray(1000, 'j');
    ASSERT_EQ(h.request("PUT", "/me/avatar", R"({"image":")" + jpeg.toBase64() + "\"}", token).status, 200);
    const QByteArray auth = "Authorization: Bearer " + token.toLatin1() + "\r\n";

    RawClient avatar(h.port);
    avatar.send("GET /api/v1/me/avatar HTTP/1.1\r\nHost: x\r\n" + auth + "Connection: close\r\n\r\n");
    ASSERT_TRUE(avatar.waitClosed());
    EXPECT_EQ(statusesIn(avatar.received()), QList<int>{200});
    EXPECT_EQ(fieldOfFirst(avatar.received(), "content-type"), "image/jpeg");
    EXPECT_EQ(fieldOfFirst(avatar.received(), "x-content-type-options"), "nosniff");
    EXPECT_EQ(fieldOfFirst(avatar.received(), "cache-control"), "no-store");
    EXPECT_TRUE(avatar.received().endsWith(jpeg));

    RawClient me(h.port);
    me.send("GET /api/v1/me HTTP/1.1\r\nHost: x\r\n" + auth + "Connection: close\r\n\r\n");
    ASSERT_TRUE(me.waitClosed());
    EXPECT_EQ(fieldOfFirst(me.received(), "cache-control"), "no-store");
    EXPECT_EQ(fieldOfFirst(me.received(), "x-content-type-options"), "nosniff");
    static const QRegularExpression httpDate(QStringLiteral("^[A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d GMT$"));
    EXPECT_TRUE(httpDate.match(QString::fromLatin1(fieldOfFirst(me.received(), "date"))).hasMatch());
    EXPECT_TRUE(fieldOfFirst(me.received(), "strict-transport-security").isEmpty()); // plain HTTP

    RawClient wrongMethod(h.port);
    wrongMethod.send("PUT /api/v1/me HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n" + kLast);
    ASSERT_TRUE(wrongMethod.waitClosed());
    EXPECT_EQ(fieldOfFirst(wrongMethod.received(), "allow"), "GET, HEAD, PATCH, DELETE");

    // HEAD: the fields of the answer GET would get, and no body: the next answer follows at once.
    RawClient head(h.port);
    head.send("HEAD /api/v1/me HTTP/1.1\r\nHost: x\r\n" + auth + "\r\n" + kLast);
    ASSERT_TRUE(head.waitClosed());
    const QByteArray &got = head.received();
    EXPECT_GT(fieldOfFirst(got, "content-length").toInt(), 0);
    EXPECT_TRUE(got.mid(got.indexOf("\r\n\r\n") + 4).startsWith("HTTP/1.1 404")) << got.toStdString();
}

// A route that needs a token, or limits its body, answers from the head alone: the body is
// never needed for the refusal.
TEST(HttpFrontTest, RefusalsComeBeforeTheBody)
{
    ServerHarness h(QStringLiteral("sqlite"));
    const QString token = h.signUp("early@example.com")["accessToken"].toString();
    const QByteArray huge = "Content-Length: 20000000\r\n";
    struct Case {
        const char *name;
        QByteArray fields;
        int status;
    };
    const Case cases[] = {
        {"no token", huge, 401},
        {"forged token", "Content-Length: 1000000\r\nAuthorization: Bearer forged\r\n", 401},
        {"token, body over the limit", huge + "Authorization: Bearer " + token.toLatin1() + "\r\n", 413},
        {"no token, small body the client waits to send", "Content-Length: 100\r\nExpect: 100-continue\r\n", 401},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(h.port);
        client.send(post("/sync", c.fields, {}));
        EXPECT_TRUE(client.waitClosed());
        EXPECT_EQ(statusesIn(client.received()), QList<int>{c.status});
        EXPECT_EQ(h.server->http().heldBytes(), 0);
    }

    // With a good token the client is told to go on, and the body is then read.
    RawClient client(h.port);
    const QByteArray body = R"({"since":null})";
    client.send(post("/sync", "Authorization: Bearer " + token.toLatin1() + "\r\nExpect: 100-continue\r\n" + withLength(body), {}));
    ASSERT_TRUE(client.waitFor("HTTP/1.1 100 Continue\r\n\r\n"));
    client.send(body + kLast);
    EXPECT_TRUE(client.waitClosed());
    EXPECT_EQ(statusesIn(client.received()), (QList<int>{100, 200, 404}));
}

TEST(HttpFrontTest, SlowAndSilentClientsAreCutOff)
{
    ServerHarness h(QStringLiteral("sqlite"));
    HttpLimits limits;
    limits.headerTimeoutMs = 300;
    limits.bodyTimeoutMs = 300;
    limits.idleTimeoutMs = 300;
    h.server->http().setLimits(limits);
    struct Case {
        const char *name;
        QByteArray bytes;
        QList<int> statuses;
    };
    const Case cases[] = {
        {"says nothing", {}, {}},
        {"half a head", "GET /api/v1/me HTTP/1.1\r\nHo", {408}},
        {"a body that never comes", post("/auth/login", "Content-Length: 40\r\n", "{\"em"), {408}},
        {"idle after an answer", "GET /api/v1/me HTTP/1.1\r\nHost: x\r\n\r\n", {401}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(h.port);
        client.send(c.bytes);
        EXPECT_TRUE(client.waitClosed());
        EXPECT_EQ(statusesIn(client.received()), c.statuses);
    }

    // A head that keeps trickling in still has to be whole by the deadline.
    RawClient slow(h.port);
    const QByteArray head = "GET /api/v1/me HTTP/1.1\r\nHost: x\r\nX-Slow: " + QByteArray(40, 's') + "\r\n\r\n";
    bool closed = false;
    for (qsizetype i = 0; i < head.size() && !closed; ++i) {
        slow.send(head.mid(i, 1));
        closed = slow.waitClosed(50);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(statusesIn(slow.received()), QList<int>{408});
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.server->http().openConnections() == 0; }, 3000));
}

TEST(HttpFrontTest, ConnectionsAreLimitedInAllAndPerAddress)
{
    ServerHarness h(QStringLiteral("sqlite"));
    HttpLimits limits;
    limits.maxConnectionsPerAddress = 2;
    limits.maxConnections = 3;
    h.server->http().setLimits(limits);
    RawClient first(h.port);
    RawClient second(h.port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.server->http().openConnections() == 2; }, 3000));

    RawClient thirdFromTheSameAddress(h.port);
    ASSERT_TRUE(thirdFromTheSameAddress.waitClosed());
    EXPECT_EQ(statusesIn(thirdFromTheSameAddress.received()), QList<int>{503});
    EXPECT_EQ(fieldOfFirst(thirdFromTheSameAddress.received(), "retry-after"), "5");

    RawClient other(h.port, QHostAddress("127.0.0.2"));
    other.send(kHidden);
    ASSERT_TRUE(other.waitFor("HTTP/1.1 401"));

    RawClient overAll(h.port, QHostAddress("127.0.0.3"));
    ASSERT_TRUE(overAll.waitClosed());
    EXPECT_EQ(statusesIn(overAll.received()), QList<int>{503});
}

// Pipelined requests for a large answer from a client that never reads: the connection stops
// being read once answers wait, and is dropped when they wait too long.
TEST(HttpFrontTest, AClientThatNeverReadsHoldsLittle)
{
    ServerHarness h(QStringLiteral("sqlite"));
    HttpLimits limits;
    limits.sendTimeoutMs = 1500;
    h.server->http().setLimits(limits);
    const QString token = h.signUp("reader@example.com")["accessToken"].toString();
    const QByteArray jpeg = "\xFF\xD8\xFF\xE0" + QByteArray(1500 * 1024, 'j');
    ASSERT_EQ(h.request("PUT", "/me/avatar", R"({"image":")" + jpeg.toBase64() + "\"}", token).status, 200);

    const int before = h.server->http().openConnections(); // the harness's own client
    // A plain socket with a small receive buffer, so that the kernel holds little for it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(h.port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to), 0);
    QByteArray requests;
    for (int i = 0; i < 60; ++i)
        requests += "GET /api/v1/me/avatar HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token.toLatin1() + "\r\n\r\n";
    ASSERT_EQ(::send(fd, requests.constData(), size_t(requests.size()), 0), requests.size());

    qint64 most = 0;
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(20);
        most = qMax(most, h.server->http().heldBytes());
    }
    // One answer being written and one more reserved, not sixty (90 MB).
    EXPECT_LT(most, 6 * 1024 * 1024);
    EXPECT_GT(most, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.server->http().openConnections() == before; }, 5000));
    EXPECT_EQ(h.server->http().heldBytes(), 0);
    ::close(fd);
}

// Queues are bounded: once every worker is busy and the queue is full, requests get 503
// with Retry-After; the others are served when the workers free up.
TEST(HttpFrontTest, AFullWorkerQueueAnswersBusy)
{
    ServerHarness h(QStringLiteral("sqlite"));
    QSemaphore release;
    ApiRoute blocking{HttpMethod::Get, QStringLiteral("/wait"), false, 0, [&release](const ApiCall &) {
                          release.acquire();
                          return ApiResponse::json({});
                      }};
    ApiServer front({blocking}, h.server->accounts());
    // Whatever happens below, no worker is left waiting when the front shuts down.
    const auto releaseAll = qScopeGuard([&release] { release.release(1000); });
    HttpLimits limits;
    limits.workerQueue = 2;
    front.setLimits(limits);
    const quint16 port = front.listen(QHostAddress::LocalHost, 0);
    std::vector<std::unique_ptr<RawClient>> clients;
    int busyAt = -1;
    for (int i = 0; i < 64 && busyAt < 0; ++i) {
        clients.push_back(std::make_unique<RawClient>(port));
        clients.back()->send("GET /api/v1/wait HTTP/1.1\r\nHost: x\r\n\r\n");
        if (clients.back()->waitFor("HTTP/1.1 503", 200))
            busyAt = i;
    }
    ASSERT_GT(busyAt, 2);
    EXPECT_EQ(fieldOfFirst(clients.back()->received(), "retry-after"), "5");
    release.release(busyAt);
    for (int i = 0; i < busyAt; ++i)
        EXPECT_TRUE(clients[size_t(i)]->waitFor("HTTP/1.1 200")) << i;
}

double cpuSeconds()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
}

// With no descriptor left for a new connection, the service waits without burning a core and
// takes the connection once descriptors are free again.
TEST(HttpFrontTest, RunningOutOfDescriptorsNeitherSpinsNorStopsAccepting)
{
    ServerHarness h(QStringLiteral("sqlite"));
    // The client is another process, which connects once this one has no descriptor to spare.
    QProcess client;
    client.start(QStringLiteral("bash"),
                 {QStringLiteral("-c"), QStringLiteral("sleep 0.5; exec 3<>/dev/tcp/127.0.0.1/%1; printf 'GET /api/v1/me "
                                                       "HTTP/1.1\\r\\nHost: x\\r\\nConnection: close\\r\\n\\r\\n' >&3;"
                                                       " head -c 12 <&3")
                                            .arg(h.port)});
    ASSERT_TRUE(client.waitForStarted());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // A new descriptor takes the lowest free number: allowing no number from there on leaves none.
    QSet<int> open;
    for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        open.insert(name.toInt());
    int lowestFree = 0;
    while (open.contains(lowestFree))
        ++lowestFree;
    rlimit exhausted = saved;
    exhausted.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &exhausted), 0);
    QList<int> fillers; // any number freed since the listing
    for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY))
        fillers.append(fd);
    const double before = cpuSeconds();
    QTest::qWait(1500);
    const double spent = cpuSeconds() - before;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    for (const int fd : std::as_const(fillers))
        ::close(fd);
    EXPECT_LT(spent, 0.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(client.readAllStandardOutput(), "HTTP/1.1 401");
}

} // namespace
