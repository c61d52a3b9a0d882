#pragma once

#include "platform/Failure.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace background {

using Task = std::function<void()>;
using FailureHandler = std::function<void(const Failure&)>;

/// Runs `work` off the screen's thread, then `done` or `failed` on it, unless `owner` is gone by
/// then. `work` must own everything it touches.
void run(QObject* owner, Task work, Task done, FailureHandler failed);

/// The same for work with a result, which is handed to `done`.
template <class Work, class Done>
void compute(QObject* owner, Work work, Done done, FailureHandler failed)
{
    const auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
    run(
        owner, [result, work = std::move(work)] { result->emplace(work()); },
        [result, done = std::move(done)] { done(std::move(**result)); }, std::move(failed));
}

} // namespace background
