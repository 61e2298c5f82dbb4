/*
 * Runs HTTP exchanges on one worker thread and brings each outcome back to a blocked caller or to
 * a callback on the event thread. Both forms build a shared State, queue its sending to the worker
 * and end in finish(), which stores the result under the mutex, wakes a waiter and calls `deliver`
 * if it is set. The queued steps own the State while a PendingExchange only refers to it, so
 * dropping the handle does not stop an exchange. `deliver` must be set before the send is queued,
 * since finish() reads it without the lock.
 */
#include "platform/http_helper.h"

#include "platform/network_reply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

struct PendingExchange::State {
    HttpRequest request;
    HttpLimits limits;
    QPointer<QObject> worker;
    std::atomic<bool> cancelled = false;
    /// Worker thread only.
    QPointer<QNetworkReply> reply;

    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    ExchangeResult result;
    /// The callback form: hands the result over to the event thread.
    std::function<void(std::shared_ptr<State>)> deliver;
    bool handed = false; ///< Event thread only.
};

namespace {

using State = PendingExchange::State;

QByteArray statusLine(const QNetworkReply& reply, int code)
{
    const QByteArray version =
        reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool() ? "HTTP/2" : "HTTP/1.1";
    const QByteArray reason =
        reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    // HTTP/2 has no reason phrase, so this gives "HTTP/2 200" without a trailing space.
    return version + ' ' + QByteArray::number(code) + (reason.isEmpty() ? "" : ' ' + reason);
}

ExchangeResult resultOf(QNetworkReply& reply, const HttpRequest& request)
{
    ExchangeResult result{.request = request};
    HelperReply got;
    got.code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : reply.rawHeaderPairs())
        got.headers[name.toLower()] = value;
    if (reply.isOpen())
        got.body = reply.readAll();
    // The body is read first because its size counts here: with an error set, 400 bytes under a
    // Content-Length of 1000 are a failure, while a whole 404 page is a reply.
    if (failedWithoutReply(reply, got.code, got.body)) {
        result.isError = true;
        // Asked before the error code, since the abort that ends an oversized reply also reports
        // OperationCanceledError; a stall or a missed deadline goes on to "timeout".
        if (endedBecause(reply) == tooLarge)
            result.errorMessage = QStringLiteral("reply too large");
        else if (reply.error() == QNetworkReply::OperationCanceledError)
            result.errorMessage = QStringLiteral("timeout");
        else
            result.errorMessage = reply.errorString();
        return result;
    }
    got.status = statusLine(reply, got.code);
    result.response = std::move(got);
    return result;
}

QNetworkReply* sendOn(QNetworkAccessManager& network, const HttpRequest& request,
                      const HttpLimits& limits)
{
    const QNetworkRequest outgoing =
        outgoingRequest(request, QNetworkRequest::ManualRedirectPolicy, limits.stallMilliseconds);

    QNetworkReply* reply = nullptr;
    // HEAD needs its own call: failedWithoutReply() excuses a missing body only for HeadOperation.
    // PUT and POST take the overload with a body even when it is empty.
    if (request.method == "GET")
        reply = network.get(outgoing);
    else if (request.method == "HEAD")
        reply = network.head(outgoing);
    else if (request.method == "DELETE")
        reply = network.deleteResource(outgoing);
    else if (request.method == "PUT" || request.method == "POST" || !request.body.isEmpty())
        reply = network.sendCustomRequest(outgoing, request.method, request.body);
    else
        reply = network.sendCustomRequest(outgoing, request.method);
    bound(*reply, limits, limits.replyBytes);
    return reply;
}

void finish(const std::shared_ptr<State>& state, ExchangeResult result)
{
    {
        const std::scoped_lock lock(state->mutex);
        state->result = std::move(result);
        state->done = true;
    }
    state->ended.notify_all();
    if (state->deliver)
        state->deliver(state);
}

} // namespace

void PendingExchange::cancel()
{
    auto state = state_.lock();
    if (!state || state->cancelled.exchange(true))
        return;
    // Runs on the worker behind the queued send: either the send saw the flag and left `reply`
    // null, or there is a reply to abort.
    if (QObject* worker = state->worker)
        QMetaObject::invokeMethod(
            worker,
            [state] {
                if (state->reply)
                    state->reply->abort();
            },
            Qt::QueuedConnection);
}

bool PendingExchange::isPending() const
{
    auto state = state_.lock();
    return state && !state->cancelled && !state->handed;
}

async_http::async_http(WhileHeld whileHeld, Limits limits)
    : whileHeld_(std::move(whileHeld)), limits_(limits), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("http helper"));
    // The worker has no parent because Qt cannot move a child object to another thread. Its
    // deferred deletion still runs when the thread's event loop has ended.
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

async_http::~async_http()
{
    thread_.quit();
    thread_.wait();
}

std::shared_ptr<PendingExchange::State> async_http::start(const HttpRequest& request, qint64 stall)
{
    auto state = std::make_shared<State>();
    state->request = request;
    state->limits = limits_.whole;
    // Replaces the stall in `whole`: by default 30,000 ms for the blocking form and 10,000 ms for
    // callbacks.
    state->limits.stallMilliseconds = stall;
    state->worker = worker_;
    return state;
}

void async_http::send(const std::shared_ptr<PendingExchange::State>& state)
{
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, state] {
            if (state->cancelled)
                return;
            // Created here on first use so that it belongs to the worker's thread; later exchanges
            // find it as the worker's child and share it.
            auto* network = worker->findChild<QNetworkAccessManager*>();
            if (!network)
                network = new QNetworkAccessManager(worker);
            QNetworkReply* reply = sendOn(*network, state->request, state->limits);
            state->reply = reply;
            QObject::connect(reply, &QNetworkReply::finished, worker, [state, reply] {
                reply->deleteLater();
                // abort() also emits finished, so a cancelled exchange passes here too and ends
                // without a result.
                if (!state->cancelled)
                    finish(state, resultOf(*reply, state->request));
            });
        },
        Qt::QueuedConnection);
}

ExchangeResult async_http::request(const HttpRequest& request)
{
    const auto state = start(request, limits_.heldStall);
    send(state);
    std::unique_lock lock(state->mutex);
    // Each wait lasts at most `frame` (16 ms); the predicate also catches an exchange that ended
    // before the wait began.
    while (!state->ended.wait_for(lock, std::chrono::milliseconds(frame),
                                  [&] { return state->done; })) {
        // Unlocked so that finish() can store the result while `whileHeld_` runs.
        lock.unlock();
        if (whileHeld_)
            whileHeld_();
        lock.lock();
    }
    return state->result;
}

PendingExchange async_http::request(const HttpRequest& request, const engine::Lifetime& owner,
                                    std::function<void(const ExchangeResult&)> callback)
{
    const auto state = start(request, limits_.idle);
    handOver(*state, owner, std::move(callback));
    send(state);
    return PendingExchange(state);
}

PendingExchange async_http::refuse(const HttpRequest& request, const QString& failure,
                                   const engine::Lifetime& owner,
                                   std::function<void(const ExchangeResult&)> callback)
{
    const auto state = start(request, limits_.idle);
    handOver(*state, owner, std::move(callback));
    // Nothing goes to the worker; `deliver` still queues the result, so the callback never runs
    // inside this call.
    finish(state, {.isError = true, .errorMessage = failure, .request = request});
    return PendingExchange(state);
}

// The State reaches `deliver` as an argument, not a capture: a State held by its own member would
// never be freed.
void async_http::handOver(PendingExchange::State& state, const engine::Lifetime& owner,
                          std::function<void(const ExchangeResult&)> callback)
{
    // Runs where the exchange ends; the callback itself on the event thread.
    state.deliver = [events = &events_,
                     guarded = owner.guard(std::move(callback))](std::shared_ptr<State> done) {
        QMetaObject::invokeMethod(
            events,
            [done = std::move(done), guarded]() mutable {
                // Checked just before the call, so a cancel() made after the result was queued
                // still holds the callback back.
                if (done->cancelled || std::exchange(done->handed, true))
                    return;
                guarded(done->result);
            },
            Qt::QueuedConnection);
    };
}

} // namespace platform
