// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/api_server.h"

#include "accounts/account_service.h"
#include "http/api_dispatch.h"
#include "http/http_listener.h"
#include "http/http_response.h"
#include "http/request_reader.h"

#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <QtConcurrent>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Acknowledges what arrived at once instead of after the usual delay. A client that writes a
// request's head and body apart (Qt's does) holds the body's last piece back until the head
// is acknowledged, so with delayed acknowledgements every request of a sync waited some 40 ms
// on an idle line. The kernel drops back to delaying, so this is renewed after every read.
void acknowledgeAtOnce(QTcpSocket *socket)
{
#ifdef TCP_QUICKACK
    const int on = 1;
    (void)::setsockopt(static_cast<int>(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    Q_UNUSED(socket);
#endif
}

// Bytes taken off a socket at a time (as much as a head may take); the socket's own buffer
// holds as much again, and beyond that the kernel's window closes, which is what slows a
// sender down.
constexpr qint64 kInputChunk = RequestReader::kDefaultHeaderLimit;
// A connection is not read while more than this of its answers is waiting to be sent.
constexpr qint64 kOutputHighWater = 64 * 1024;
// A refused request's body up to this size is read and dropped, so the connection can go on.
constexpr qsizetype kSkippableBody = 64 * 1024;
// How long a closing connection keeps reading (and dropping) what the client still sends, so
// that the answer is not lost to a reset.
constexpr qint64 kLingerMs = 2000;
constexpr int kRetryAfterSeconds = 5;
// Connections over the limits that are being told so, at most, and for how long.
constexpr int kMaxTurningAway = 256;
constexpr int kTurnAwayMs = 250;

QByteArray methodName(HttpMethod m)
{
    switch (m) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Patch: return "PATCH";
    case HttpMethod::Delete: return "DELETE";
    }
    return {};
}

} // namespace

// A worker pool with a bounded queue: a request that finds it full is answered 503.
struct ApiServer::Lane {
    QThreadPool pool;
    int queueLimit = 0;
    int taken = 0; // running and waiting

    bool admit()
    {
        if (taken >= pool.maxThreadCount() + queueLimit)
            return false;
        ++taken;
        return true;
    }
    void done() { --taken; }
};

struct ApiServer::Connection {
    enum class Phase { Reading, Authorizing, Handling, Closing };

    QTcpSocket *socket = nullptr;
    QSslSocket *tls = nullptr; // the same socket, when serving HTTPS
    QString address;
    RequestReader reader;
    Phase phase = Phase::Reading;
    bool gone = false;
    bool fresh = true; // no head read yet: the header deadline runs from the accept
    bool closeStarted = false;
    qint64 requestStart = 0;
    qint64 bodyProgress = 0;
    qint64 lastActivity = 0;
    qint64 writeProgress = 0;
    qint64 closingSince = 0;
    qint64 outputCharged = 0; // unsent answer bytes held in the budget
    qint64 reservation = 0;   // the current request's body and answer, held in the budget
    // The request being read or handled.
    const ApiRoute *route = nullptr;
    ApiCall call;
    bool keepAlive = true;
    bool headOnly = false;
};

ApiServer::ApiServer(QList<ApiRoute> routes, AccountService &accounts, QObject *parent)
    : QObject(parent), m_routes(std::move(routes)), m_accounts(accounts), m_workers(std::make_unique<Lane>()),
      m_hashWorkers(std::make_unique<Lane>())
{
    // Workers wait on the database and on password hashes more than they compute.
    m_workers->pool.setMaxThreadCount(qMax(8, 4 * QThread::idealThreadCount()));
    m_workers->pool.setExpiryTimeout(-1);
    m_hashWorkers->pool.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
    m_hashWorkers->pool.setExpiryTimeout(-1);
    m_clock.start();
    connect(&m_sweep, &QTimer::timeout, this, &ApiServer::sweep);
    setLimits(HttpLimits{});
}

ApiServer::~ApiServer()
{
    for (HttpListener *listener : std::as_const(m_listeners))
        listener->close();
    m_workers->pool.waitForDone();
    m_hashWorkers->pool.waitForDone();
}

void ApiServer::setLimits(const HttpLimits &limits)
{
    m_limits = limits;
    m_budget.setCapacity(limits.bufferBytes);
    m_workers->queueLimit = limits.workerQueue;
    m_hashWorkers->queueLimit = limits.hashQueue;
    const int shortest =
        std::min({limits.headerTimeoutMs, limits.bodyTimeoutMs, limits.idleTimeoutMs, limits.sendTimeoutMs});
    m_sweep.start(std::clamp(shortest / 4, 25, 1000));
}

void ApiServer::useTls(const QSslCertificate &certificate, const QSslKey &key)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_tls = tls;
}

quint16 ApiServer::listen(const QHostAddress &address, quint16 port)
{
    const bool tls = m_tls.has_value();
    auto *listener = new HttpListener([this, tls](qintptr descriptor) { accept(descriptor, tls); }, this);
    listener->setListenBacklogSize(m_limits.listenBacklog);
    if (!listener->listen(address, port)) {
        delete listener;
        return 0;
    }
    m_listeners.append(listener);
    // Connections stay below the descriptor limit, with room for the database and files.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
        const int threads = m_workers->pool.maxThreadCount() + m_hashWorkers->pool.maxThreadCount() + 2;
        m_descriptorCap = qMax(16, static_cast<int>(files.rlim_cur) - 64 - 4 * threads);
    }
    return listener->serverPort();
}

int ApiServer::connectionCap() const
{
    return m_descriptorCap > 0 ? qMin(m_limits.maxConnections, m_descriptorCap) : m_limits.maxConnections;
}

void ApiServer::accept(qintptr descriptor, bool tls)
{
    QSslSocket *ssl = tls ? new QSslSocket(this) : nullptr;
    QTcpSocket *socket = ssl ? ssl : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(static_cast<int>(descriptor));
        delete socket;
        return;
    }
    const QString address = socket->peerAddress().toString();
    if (m_connections.size() >= connectionCap() || m_perAddress.value(address) >= m_limits.maxConnectionsPerAddress) {
        turnAway(socket, ssl != nullptr);
        return;
    }
    socket->setReadBufferSize(kInputChunk);
    // An answer goes out whole as soon as it is written, its last piece not held back.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto c = std::make_shared<Connection>();
    c->socket = socket;
    c->tls = ssl;
    c->address = address;
    c->requestStart = c->lastActivity = now();
    m_connections.insert(socket, c);
    ++m_perAddress[address];

    const auto onWritten = [this, socket] {
        if (const auto keep = m_connections.value(socket)) {
            settleOutput(*keep);
            serve(*keep);
        }
    };
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        acknowledgeAtOnce(socket);
        if (const auto keep = m_connections.value(socket))
            serve(*keep);
    });
    connect(socket, &QTcpSocket::bytesWritten, this, onWritten);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        socket->abort();
        drop(socket);
    });
    if (ssl) {
        connect(ssl, &QSslSocket::encryptedBytesWritten, this, onWritten);
        ssl->setSslConfiguration(*m_tls);
        ssl->startServerEncryption();
    } else {
        serve(*c);
    }
}

void ApiServer::turnAway(QTcpSocket *socket, bool tls)
{
    // A plain connection is told to come back later; TLS would need a handshake first, and
    // under a flood of them there is no time for either.
    if (tls || m_turningAway >= kMaxTurningAway) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    const ApiResponse busy = ApiDispatch::envelope(ApiErrors::busy());
    HttpResponse::Options options;
    options.keepAlive = false;
    options.retryAfterSeconds = kRetryAfterSeconds;
    socket->write(HttpResponse::encode(busy.status, busy.contentType, busy.body, options));
    socket->flush();
    ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
    // Reading what the client sent keeps the close from turning into a reset that loses the answer.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { (void)socket->readAll(); });
    ++m_turningAway;
    QTimer::singleShot(kTurnAwayMs, socket, [this, socket] {
        --m_turningAway;
        socket->abort();
        socket->deleteLater();
    });
}

void ApiServer::drop(QTcpSocket *socket)
{
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    const std::shared_ptr<Connection> c = it.value();
    m_connections.erase(it);
    c->gone = true;
    m_budget.release(c->reservation + c->outputCharged);
    c->reservation = c->outputCharged = 0;
    if (--m_perAddress[c->address] <= 0)
        m_perAddress.remove(c->address);
    socket->disconnect(this);
    socket->deleteLater();
}

const ApiRoute *ApiServer::routeFor(const QByteArray &method, const QString &path, QByteArray *allow) const
{
    QByteArrayList methods;
    for (const ApiRoute &route : m_routes) {
        if (QString(kPrefix) + route.path != path)
            continue;
        if (methodName(route.method) == method)
            return &route;
        methods.append(methodName(route.method));
        if (route.method == HttpMethod::Get)
            methods.append("HEAD");
    }
    *allow = methods.join(", ");
    return nullptr;
}

void ApiServer::pull(Connection &c)
{
    const qint64 room = kInputChunk - c.reader.buffered();
    if (room <= 0 || c.socket->bytesAvailable() <= 0)
        return;
    const bool started = c.reader.startedRequest();
    const QByteArray bytes = c.socket->read(room);
    if (bytes.isEmpty())
        return;
    c.reader.append(bytes);
    c.lastActivity = now();
    if (!started && !c.fresh)
        c.requestStart = c.lastActivity;
    if (c.reader.readingBody())
        c.bodyProgress = c.lastActivity;
}

void ApiServer::serve(Connection &c)
{
    while (!c.gone) {
        if (c.phase == Connection::Phase::Closing) {
            (void)c.socket->readAll();
            return;
        }
        if (c.phase != Connection::Phase::Reading || c.outputCharged > kOutputHighWater)
            return;
        pull(c);
        switch (c.reader.next()) {
        case RequestReader::Step::NeedMore:
            if (c.socket->bytesAvailable() > 0 && c.reader.buffered() < kInputChunk)
                continue;
            return;
        case RequestReader::Step::Failed: {
            // Whatever follows a request that cannot be framed cannot be trusted either.
            const RequestReader::Failure &f = c.reader.failure();
            const ApiResponse r = ApiDispatch::envelope(ApiErrors::badHttp(f.status, f.message));
            c.headOnly = false;
            send(c, r.status, r.contentType, r.body, false);
            close(c);
            return;
        }
        case RequestReader::Step::Head:
            onHead(c);
            break;
        case RequestReader::Step::Request:
            onRequest(c);
            break;
        }
    }
}

void ApiServer::onHead(Connection &c)
{
    const RequestHead &head = c.reader.head();
    c.fresh = false;
    c.headOnly = head.method == "HEAD";
    c.keepAlive = head.keepAlive;
    QByteArray allow;
    const ApiRoute *route = routeFor(c.headOnly ? QByteArray("GET") : head.method, head.path, &allow);
    if (!route) {
        refuse(c, allow.isEmpty() ? ApiErrors::notFound() : ApiErrors::methodNotAllowed(), allow);
        return;
    }
    c.call = ApiDispatch::callFrom(head, c.address);
    if (route->authenticated && c.call.bearerToken.isEmpty()) {
        refuse(c, ApiErrors::unauthorized());
        return;
    }
    if (head.contentLength > route->maxBodyBytes) {
        refuse(c, ApiErrors::payloadTooLarge());
        return;
    }
    const qint64 reservation = head.contentLength + route->maxAnswerBytes;
    if (!m_budget.reserve(reservation)) {
        refuse(c, ApiErrors::busy());
        return;
    }
    c.reservation = reservation;
    c.route = route;
    // A body still on its way is read only for a token that holds.
    const bool bodyOnItsWay = c.reader.buffered() < head.contentLength || head.expectsContinue;
    if (route->authenticated && head.contentLength > 0 && bodyOnItsWay) {
        authorize(c, *m_workers);
        return;
    }
    if (head.expectsContinue && head.contentLength > 0)
        c.socket->write(HttpResponse::continueLine());
    c.reader.keepBody();
    c.bodyProgress = now();
}

void ApiServer::authorize(Connection &c, Lane &lane)
{
    if (!lane.admit()) {
        m_budget.release(std::exchange(c.reservation, 0));
        refuse(c, ApiErrors::busy());
        return;
    }
    c.phase = Connection::Phase::Authorizing;
    QPointer<QTcpSocket> socket(c.socket);
    QtConcurrent::run(&lane.pool, [&accounts = m_accounts, token = c.call.bearerToken] {
        return ApiDispatch::authenticate(accounts, token);
    }).then(this, [this, socket, &lane](const std::variant<qint64, ApiResponse> &result) {
        lane.done();
        const auto c = socket ? m_connections.value(socket.data()) : nullptr;
        if (!c || c->gone)
            return;
        c->phase = Connection::Phase::Reading;
        if (const auto *refusal = std::get_if<ApiResponse>(&result)) {
            m_budget.release(std::exchange(c->reservation, 0));
            refuse(*c, *refusal);
        } else {
            c->call.accountId = std::get<qint64>(result);
            if (c->reader.head().expectsContinue)
                c->socket->write(HttpResponse::continueLine());
            c->reader.keepBody();
            c->bodyProgress = now();
        }
        serve(*c);
    });
}

void ApiServer::onRequest(Connection &c)
{
    const QByteArray body = c.reader.takeBody();
    Lane &lane = c.route->hashesPassword ? *m_hashWorkers : *m_workers;
    if (!lane.admit()) {
        m_budget.release(std::exchange(c.reservation, 0));
        const ApiResponse busy = ApiDispatch::envelope(ApiErrors::busy());
        send(c, busy.status, busy.contentType, busy.body, c.keepAlive);
        if (!c.keepAlive)
            close(c);
        return;
    }
    c.phase = Connection::Phase::Handling;
    QPointer<QTcpSocket> socket(c.socket);
    QtConcurrent::run(&lane.pool, [this, route = *c.route, call = c.call, body] {
        return ApiDispatch::run(route, m_accounts, call, body);
    }).then(this, [this, socket, &lane](const ApiResponse &r) {
        lane.done();
        // The client may have gone away while the request was handled: then there is no one to tell.
        const auto c = socket ? m_connections.value(socket.data()) : nullptr;
        if (!c || c->gone)
            return;
        finish(*c, r);
    });
}

void ApiServer::finish(Connection &c, const ApiResponse &response)
{
    m_budget.release(std::exchange(c.reservation, 0));
    c.phase = Connection::Phase::Reading;
    c.route = nullptr;
    c.call = {};
    send(c, response.status, response.contentType, response.body, c.keepAlive);
    if (!c.keepAlive) {
        close(c);
        return;
    }
    c.requestStart = now();
    serve(c);
}

void ApiServer::refuse(Connection &c, const ApiResponse &answer, const QByteArray &allow)
{
    // Answered from the head alone. A small body is read past so the connection can carry the
    // next request; a large one, or one the client waits for permission to send, ends it.
    const RequestHead &head = c.reader.head();
    const bool skippable = head.contentLength == 0 || (head.contentLength <= kSkippableBody && !head.expectsContinue);
    const bool keepAlive = head.keepAlive && skippable;
    send(c, answer.status, answer.contentType, answer.body, keepAlive, allow);
    if (!keepAlive) {
        close(c);
        return;
    }
    c.reader.skipBody();
    c.bodyProgress = now();
}

void ApiServer::refuse(Connection &c, const ApiError &error, const QByteArray &allow)
{
    refuse(c, ApiDispatch::envelope(error), allow);
}

void ApiServer::send(Connection &c, int status, const QByteArray &contentType, const QByteArray &body,
                     bool keepAlive, const QByteArray &allow)
{
    HttpResponse::Options options;
    options.keepAlive = keepAlive;
    options.headOnly = c.headOnly;
    options.tls = c.tls != nullptr;
    options.allow = allow;
    options.retryAfterSeconds = status == 503 ? kRetryAfterSeconds : 0;
    const QByteArray bytes = HttpResponse::encode(status, contentType, body, options);
    if (c.outputCharged == 0)
        c.writeProgress = now();
    m_budget.charge(bytes.size());
    c.outputCharged += bytes.size();
    c.lastActivity = now();
    c.socket->write(bytes);
}

void ApiServer::settleOutput(Connection &c)
{
    const qint64 pending = c.socket->bytesToWrite() + (c.tls ? c.tls->encryptedBytesToWrite() : 0);
    if (pending < c.outputCharged) {
        m_budget.release(c.outputCharged - pending);
        c.outputCharged = pending;
        c.writeProgress = c.lastActivity = now();
    }
    if (c.phase != Connection::Phase::Closing || c.closeStarted || pending > 0)
        return;
    c.closeStarted = true;
    if (c.tls) {
        c.socket->disconnectFromHost();
    } else {
        // Half-close: the client reads the answer and the end; what it still sends is dropped.
        ::shutdown(static_cast<int>(c.socket->socketDescriptor()), SHUT_WR);
    }
}

void ApiServer::close(Connection &c)
{
    if (c.phase == Connection::Phase::Closing)
        return;
    c.phase = Connection::Phase::Closing;
    c.closingSince = now();
    settleOutput(c);
}

void ApiServer::sweep()
{
    const qint64 t = now();
    const QList<std::shared_ptr<Connection>> all = m_connections.values();
    for (const std::shared_ptr<Connection> &c : all) {
        if (c->gone)
            continue;
        if ((c->phase == Connection::Phase::Closing && t - c->closingSince > qMin<qint64>(kLingerMs, m_limits.idleTimeoutMs))
            || (c->outputCharged > 0 && t - c->writeProgress > m_limits.sendTimeoutMs)) {
            c->socket->abort();
            drop(c->socket);
            continue;
        }
        // While its answers wait for the client, a connection is not read: only the send
        // deadline applies.
        if (c->phase != Connection::Phase::Reading || c->outputCharged > kOutputHighWater)
            continue;
        const bool started = c->reader.startedRequest();
        const bool late = c->reader.readingBody() ? t - c->bodyProgress > m_limits.bodyTimeoutMs
            : (started || c->fresh)              ? t - c->requestStart > m_limits.headerTimeoutMs
                                                 : c->outputCharged == 0 && t - c->lastActivity > m_limits.idleTimeoutMs;
        if (!late)
            continue;
        if (started && (!c->tls || c->tls->isEncrypted())) {
            const ApiResponse r = ApiDispatch::envelope(ApiErrors::timedOut());
            c->headOnly = false;
            send(*c, r.status, r.contentType, r.body, false);
        }
        close(*c);
    }
}
