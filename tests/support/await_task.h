// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace AwaitDetail {

struct Outcome
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    void finish()
    {
        done = true;
        loop.quit();
    }
};

template<typename T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome &outcome, std::optional<T> &value)
{
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.finish();
}

inline QCoro::Task<> capture(QCoro::Task<> task, Outcome &outcome)
{
    try {
        co_await std::move(task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.finish();
}

inline void spin(Outcome &outcome)
{
    if (!outcome.done) {
        // A coroutine that never finishes fails its test instead of hanging the run.
        QTimer::singleShot(60000, &outcome.loop, &QEventLoop::quit);
        outcome.loop.exec();
    }
    if (!outcome.done) {
        ADD_FAILURE() << "the awaited coroutine did not finish";
        throw std::runtime_error("coroutine did not finish");
    }
    if (outcome.error)
        std::rethrow_exception(outcome.error);
}

} // namespace AwaitDetail

// Runs a coroutine to its end on a nested event loop; yields its result or rethrows what it threw.
template<typename T>
T awaitTask(QCoro::Task<T> task)
{
    AwaitDetail::Outcome outcome;
    if constexpr (std::is_void_v<T>) {
        auto runner = AwaitDetail::capture(std::move(task), outcome);
        AwaitDetail::spin(outcome);
    } else {
        std::optional<T> value;
        auto runner = AwaitDetail::capture(std::move(task), outcome, value);
        AwaitDetail::spin(outcome);
        return std::move(*value);
    }
}
